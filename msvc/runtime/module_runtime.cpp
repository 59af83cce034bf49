// What the Microsoft C runtime would give each DLL we build in Microsoft mode, which links no
// Microsoft library: the entry point that constructs static objects at load and destroys them at
// unload, atexit, _fltused, the global allocation functions over msvcrt.dll's heap, std::nothrow.
#include <stdlib.h>
#include <windows.h>
#include <new>

extern "C" {

// The linker refers to this whenever an object uses floating point.
int _fltused = 0;

// The DLL's own DllMain when it defines one (the host SDK's MFnPlugin.h does, under NT_PLUGIN);
// otherwise the linker takes the default below.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
BOOL WINAPI vistrel_default_DllMain(HINSTANCE, DWORD, LPVOID) {
  return TRUE;
}
#pragma comment(linker, "/alternatename:_DllMain@12=_vistrel_default_DllMain@12")

typedef void(__cdecl* vistrel_initializer)(void);

// The compiler puts a pointer to each dynamic initializer in .CRT$XCU; the linker sorts the
// .CRT$XC* sections by name, so these two bracket them all.
#pragma section(".CRT$XCA", read)
#pragma section(".CRT$XCZ", read)
__declspec(allocate(".CRT$XCA")) static const vistrel_initializer first_initializer = 0;
__declspec(allocate(".CRT$XCZ")) static const vistrel_initializer last_initializer = 0;

// Destructors of static objects, registered by their initializers, run in reverse at unload.
// A DLL of ours has a handful; running out of room is a build fault, so it stops the process.
enum { kMaxExitFunctions = 256 };
static vistrel_initializer exit_functions[kMaxExitFunctions];
static int exit_function_count;

int __cdecl atexit(vistrel_initializer function) {
  if (exit_function_count == kMaxExitFunctions) {
    abort();
  }
  exit_functions[exit_function_count++] = function;
  return 0;
}

BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    // Read through a volatile pointer: the optimizer may not assume these arrays of one are
    // unrelated and drop the loop.
    const vistrel_initializer* volatile end = &last_initializer;
    for (const vistrel_initializer* p = &first_initializer + 1; p < end; ++p) {
      if (*p) {
        (*p)();
      }
    }
  }
  DllMain(instance, reason, reserved);
  if (reason == DLL_PROCESS_DETACH) {
    while (exit_function_count > 0) {
      exit_functions[--exit_function_count]();
    }
  }
  return TRUE;
}

}  // extern "C"

namespace std {
const nothrow_t nothrow = nothrow_t();
}

// No exceptions here: an allocation that fails returns null, which the callers check.
void* operator new(std::size_t size) {
  return malloc(size ? size : 1);
}
void* operator new[](std::size_t size) {
  return malloc(size ? size : 1);
}
void* operator new(std::size_t size, const std::nothrow_t&) VISTREL_MSVC_NOEXCEPT {
  return malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) VISTREL_MSVC_NOEXCEPT {
  return malloc(size ? size : 1);
}
void operator delete(void* block) VISTREL_MSVC_NOEXCEPT {
  free(block);
}
void operator delete[](void* block) VISTREL_MSVC_NOEXCEPT {
  free(block);
}
void operator delete(void* block, const std::nothrow_t&) VISTREL_MSVC_NOEXCEPT {
  free(block);
}
void operator delete[](void* block, const std::nothrow_t&) VISTREL_MSVC_NOEXCEPT {
  free(block);
}
