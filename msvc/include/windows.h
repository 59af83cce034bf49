// The few Windows declarations that code built in Microsoft mode uses. No Microsoft header is
// available here, so these are written to give the same types, calling conventions and manglings.
#ifndef VISTREL_MSVC_WINDOWS_H
#define VISTREL_MSVC_WINDOWS_H

#include <basetsd.h>

typedef int BOOL;
typedef unsigned long DWORD;
typedef void* LPVOID;
typedef unsigned int UINT;

#define TRUE 1
#define FALSE 0

#define WINAPI __stdcall
#define APIENTRY WINAPI
#define WINGDIAPI __declspec(dllimport)

// Handles are pointers to distinct incomplete structs, so each mangles as its own type
// (HINSTANCE is PAUHINSTANCE__@@).
#define VISTREL_DECLARE_HANDLE(name) \
  struct name##__;                   \
  typedef struct name##__* name
VISTREL_DECLARE_HANDLE(HINSTANCE);
VISTREL_DECLARE_HANDLE(HDC);
VISTREL_DECLARE_HANDLE(HGLRC);
VISTREL_DECLARE_HANDLE(HWND);
#undef VISTREL_DECLARE_HANDLE
typedef HINSTANCE HMODULE;

// Declared with C linkage, so a DLL's DllMain is the one the module runtime calls even when its
// definition leaves out extern "C".
#ifdef __cplusplus
extern "C" {
#endif
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
#ifdef __cplusplus
}
#endif

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#endif
