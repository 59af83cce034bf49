// Forward declarations of the stream classes, for headers that only name them.
#ifndef _MIOStreamFwd
#define _MIOStreamFwd

#include <maya/MTypes.h>

#if defined(REQUIRE_IOSTREAM) || defined(AW_NEW_IOSTREAMS)
#include <iosfwd>
#define IOS_REF(x) std::x
#else
class ostream;
class istream;
#define IOS_REF(x) x
#endif

#endif
