// Pointer-sized integers, as the 32-bit Windows headers define them.
#ifndef VISTREL_MSVC_BASETSD_H
#define VISTREL_MSVC_BASETSD_H

#if defined(_WIN64)
typedef __int64 INT_PTR;
typedef unsigned __int64 UINT_PTR;
#else
typedef int INT_PTR;
typedef unsigned int UINT_PTR;
#endif

#endif
