// A module as a file: where the default one is, and which host version a module was built for,
// read from the file without loading it. Loading would run its code and bind it to whichever
// host libraries the process has, which for another version's module is the wrong set.
#ifndef VISTREL_MODULE_FILE_H
#define VISTREL_MODULE_FILE_H

#include <cstdint>
#include <string>
#include <vector>

// The running program's file, and the folder that holds it.
std::string programPath();
std::string programFolder();

// <programFolder()>/../modules/<name>.so: the module of the same build.
std::string defaultModulePath(const std::string& moduleName);

// A path the loader opens as given: "x.so" becomes "./x.so", which no library path can shadow.
std::string explicitModulePath(const std::string& path);

// The module file, opened once: the front end reads its version from this descriptor and hands
// the same descriptor to the engine, so what is loaded is what was checked, whatever the path
// names (/dev/stdin, /proc/self/fd/3, a link replaced in between). The descriptor is 10 or
// above, clear of the engine's standard ones and its report pipe, and closed on exec.
class ModuleFile {
 public:
  ModuleFile() = default;
  ModuleFile(const ModuleFile&) = delete;
  ModuleFile& operator=(const ModuleFile&) = delete;
  ~ModuleFile();

  // Refuses what is not a regular file, without blocking on a FIFO. On failure, error is one
  // line that starts with the path.
  bool open(const std::string& path, std::string& error);
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // The text of the MApiVersion the module exports ("700"). On failure, error is one line that
  // starts with the path.
  bool readApiVersion(std::string& version, std::string& error) const;

 private:
  bool read(std::uint64_t offset, std::uint64_t size, std::vector<unsigned char>& bytes,
            std::string& error) const;
  bool isWindowsModule(const std::vector<unsigned char>& start) const;

  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::string path_;
};

#endif
