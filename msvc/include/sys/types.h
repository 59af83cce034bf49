// The POSIX-style type names of the Windows C library (32-bit), for headers that include
// <sys/types.h>. Types only.
#ifndef VISTREL_MSVC_SYS_TYPES_H
#define VISTREL_MSVC_SYS_TYPES_H

#ifndef _TIME_T_DEFINED
#define _TIME_T_DEFINED
typedef long time_t;
#endif

typedef unsigned short _ino_t;
typedef unsigned short ino_t;
typedef unsigned int _dev_t;
typedef unsigned int dev_t;
typedef long _off_t;
typedef long off_t;

#endif
