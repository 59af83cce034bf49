// The host's choice of stream library: the standard one under REQUIRE_IOSTREAM, else the old
// one. From 6.0 the standard names are brought into the global namespace.
#ifndef _MIOStream
#define _MIOStream

#include <maya/MTypes.h>

#if defined(REQUIRE_IOSTREAM)
#include <iostream>
#define IOS_REF(x) std::x
#else
#include <iostream.h>
#define IOS_REF(x) x
#endif

#if MAYA_API_VERSION >= 600
#if defined(REQUIRE_IOSTREAM) || defined(AW_NEW_IOSTREAMS) || \
    (defined(_MSC_VER) && _MSC_VER >= 1300)
using std::cerr;
using std::cin;
using std::clog;
using std::cout;
using std::endl;
using std::flush;
using std::ios;
using std::iostream;
using std::istream;
using std::ostream;
using std::streampos;
using std::ws;
#endif
#endif

#endif
