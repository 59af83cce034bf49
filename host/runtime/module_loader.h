// Opening a host module and finding its exports: the one place that knows the platform's loader.
#ifndef VISTREL_HOST_MODULE_LOADER_H
#define VISTREL_HOST_MODULE_LOADER_H

#include <string>

namespace vistrel_host {

// Null on failure, with the loader's reason in *error. A global library's symbols are seen by
// what is loaded after it (on Windows every library's are).
void* openModule(const std::string& path, std::string* error, bool global = false);
// Null when the module has no such export.
void* moduleSymbol(void* module, const char* name);
void closeModule(void* module);

}  // namespace vistrel_host

#endif
