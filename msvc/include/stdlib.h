// The C heap and abort, imported from msvcrt.dll (which every Windows system has).
#ifndef VISTREL_MSVC_STDLIB_H
#define VISTREL_MSVC_STDLIB_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif
__declspec(dllimport) void* __cdecl malloc(size_t size);
__declspec(dllimport) void __cdecl free(void* block);
__declspec(dllimport) __declspec(noreturn) void __cdecl abort(void);
#ifdef __cplusplus
}
#endif

#endif
