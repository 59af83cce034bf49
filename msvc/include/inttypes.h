// Fixed-width integers (clang's own stdint.h) and their printf and scanf formats, as msvcrt.dll
// reads them: 64-bit values take the I64 prefix. No function is declared.
#ifndef VISTREL_MSVC_INTTYPES_H
#define VISTREL_MSVC_INTTYPES_H

#include <stdint.h>

#define PRId8 "d"
#define PRId16 "hd"
#define PRId32 "d"
#define PRId64 "I64d"
#define PRIi8 "i"
#define PRIi16 "hi"
#define PRIi32 "i"
#define PRIi64 "I64i"
#define PRIu8 "u"
#define PRIu16 "hu"
#define PRIu32 "u"
#define PRIu64 "I64u"
#define PRIx8 "x"
#define PRIx16 "hx"
#define PRIx32 "x"
#define PRIx64 "I64x"
#define PRIX8 "X"
#define PRIX16 "hX"
#define PRIX32 "X"
#define PRIX64 "I64X"
#define PRIdPTR "d"
#define PRIuPTR "u"
#define PRIxPTR "x"
#define SCNd16 "hd"
#define SCNd32 "d"
#define SCNd64 "I64d"
#define SCNu16 "hu"
#define SCNu32 "u"
#define SCNu64 "I64u"

#endif
