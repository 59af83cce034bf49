// Added to an installed SDK tree by the tests that build against one, and included from its
// MTypes.h, so that every SDK header the plug-in includes brings it in: the standard headers the
// host's SDK headers include, and, as in the host's headers, code that is not free of warnings,
// which must not fail the build (an SDK root is a system include folder).
#ifndef VISTREL_TEST_SDK_STANDARD_HEADERS_H
#define VISTREL_TEST_SDK_STANDARD_HEADERS_H

#include <inttypes.h>
#include <iosfwd>
#include <iostream>
#include <stdarg.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
// The old stream names cannot share a translation unit with the standard ones that 6.0+'s
// MIOStream.h brings into the global namespace, as in the host's own headers.
#if MAYA_API_VERSION < 600 || !defined(REQUIRE_IOSTREAM)
#include <iostream.h>
#endif

inline int vistrel_sdk_unused_parameter(int unused) {
  return 0;
}

#endif
