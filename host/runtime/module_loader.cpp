#include "module_loader.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace vistrel_host {

#ifdef _WIN32

void* openModule(const std::string& path, std::string* error, bool) {
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr && error != nullptr) {
    *error = "LoadLibrary failed with error " + std::to_string(GetLastError());
  }
  return reinterpret_cast<void*>(module);
}

void* moduleSymbol(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void closeModule(void* module) {
  FreeLibrary(static_cast<HMODULE>(module));
}

#else

void* openModule(const std::string& path, std::string* error, bool global) {
  // Local scope for modules: their GL calls bind to whatever GL the process itself was linked
  // with.
  void* module = dlopen(path.c_str(), RTLD_NOW | (global ? RTLD_GLOBAL : RTLD_LOCAL));
  if (module == nullptr && error != nullptr) {
    const char* reason = dlerror();
    *error = reason != nullptr ? reason : "dlopen failed";
  }
  return module;
}

void* moduleSymbol(void* module, const char* name) {
  return dlsym(module, name);
}

void closeModule(void* module) {
  dlclose(module);
}

#endif

}  // namespace vistrel_host
