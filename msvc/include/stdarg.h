// Variable argument lists, from the compiler's builtins (as clang's own stdarg.h does), so that
// the host's headers find <stdarg.h> in this folder as they find the rest of the C library.
#ifndef VISTREL_MSVC_STDARG_H
#define VISTREL_MSVC_STDARG_H

typedef __builtin_va_list va_list;
#define va_start(ap, param) __builtin_va_start(ap, param)
#define va_end(ap) __builtin_va_end(ap)
#define va_arg(ap, type) __builtin_va_arg(ap, type)
#define va_copy(dest, src) __builtin_va_copy(dest, src)

#endif
