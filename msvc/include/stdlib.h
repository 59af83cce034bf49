// The C heap, abort and strtod, imported from msvcrt.dll (which every Windows system has).
#ifndef VISTREL_MSVC_STDLIB_H
#define VISTREL_MSVC_STDLIB_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif
__declspec(dllimport) void* __cdecl malloc(size_t size);
__declspec(dllimport) void __cdecl free(void* block);
__declspec(dllimport) __declspec(noreturn) void __cdecl abort(void);
__declspec(dllimport) double __cdecl strtod(const char* text, char** end);
#ifdef __cplusplus
}
#endif

#endif
