// C stream input and output, declared only: the host's headers include <stdio.h>, and code built
// in Microsoft mode has no C library's stdio behind it (the small msvcrt.dll import library here
// holds none of these names), so any use fails to link rather than reaching a library of another
// ABI.
#ifndef VISTREL_MSVC_STDIO_H
#define VISTREL_MSVC_STDIO_H

#include <stdarg.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _iobuf FILE;
typedef __int64 fpos_t;

#define EOF (-1)
#define BUFSIZ 512
#define FILENAME_MAX 260
#define SEEK_CUR 1
#define SEEK_END 2
#define SEEK_SET 0

__declspec(dllimport) FILE* __cdecl fopen(const char* name, const char* mode);
__declspec(dllimport) int __cdecl fclose(FILE* stream);
__declspec(dllimport) int __cdecl fflush(FILE* stream);
__declspec(dllimport) size_t __cdecl fread(void* buffer, size_t size, size_t count, FILE* stream);
__declspec(dllimport) size_t
    __cdecl fwrite(const void* buffer, size_t size, size_t count, FILE* stream);
__declspec(dllimport) int __cdecl fseek(FILE* stream, long offset, int origin);
__declspec(dllimport) long __cdecl ftell(FILE* stream);
__declspec(dllimport) int __cdecl fgetc(FILE* stream);
__declspec(dllimport) char* __cdecl fgets(char* text, int size, FILE* stream);
__declspec(dllimport) int __cdecl fputc(int c, FILE* stream);
__declspec(dllimport) int __cdecl fputs(const char* text, FILE* stream);
__declspec(dllimport) int __cdecl puts(const char* text);
__declspec(dllimport) int __cdecl printf(const char* format, ...);
__declspec(dllimport) int __cdecl fprintf(FILE* stream, const char* format, ...);
__declspec(dllimport) int __cdecl sprintf(char* text, const char* format, ...);
__declspec(dllimport) int __cdecl vprintf(const char* format, va_list args);
__declspec(dllimport) int __cdecl vfprintf(FILE* stream, const char* format, va_list args);
__declspec(dllimport) int __cdecl vsprintf(char* text, const char* format, va_list args);
__declspec(dllimport) int __cdecl sscanf(const char* text, const char* format, ...);

#ifdef __cplusplus
}
#endif

#endif
