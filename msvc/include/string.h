// The memory and string functions, imported from msvcrt.dll. clang also emits calls to memcpy,
// memset and memmove by itself, for copies and clears of objects.
#ifndef VISTREL_MSVC_STRING_H
#define VISTREL_MSVC_STRING_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif
void* __cdecl memcpy(void* to, const void* from, size_t size);
void* __cdecl memmove(void* to, const void* from, size_t size);
void* __cdecl memset(void* to, int value, size_t size);
int __cdecl memcmp(const void* a, const void* b, size_t size);
size_t __cdecl strlen(const char* text);
int __cdecl strcmp(const char* a, const char* b);
#ifdef __cplusplus
}
#endif

#endif
