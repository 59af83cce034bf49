// A module as a file: where the default one is, and which host version a module was built for,
// read from the file without loading it. Loading would run its code and bind it to whichever
// host libraries the process has, which for another version's module is the wrong set.
#ifndef VISTREL_MODULE_FILE_H
#define VISTREL_MODULE_FILE_H

#include <string>

// The running program's file, and the folder that holds it.
std::string programPath();
std::string programFolder();

// <programFolder()>/../modules/<name>.so: the module of the same build.
std::string defaultModulePath(const std::string& moduleName);

// A path the loader opens as given: "x.so" becomes "./x.so", which no library path can shadow.
std::string explicitModulePath(const std::string& path);

// The text of the MApiVersion the module exports ("700"). On failure, error is one line that
// starts with the path.
bool readModuleApiVersion(const std::string& path, std::string& version, std::string& error);

#endif
