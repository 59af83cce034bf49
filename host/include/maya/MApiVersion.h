// The API version text every plug-in module exports, so the host can check it before loading.
#ifndef _MApiVersion
#define _MApiVersion

#include <maya/MTypes.h>

#define MAYA_API_VERSION_TEXT_(v) #v
#define MAYA_API_VERSION_TEXT(v) MAYA_API_VERSION_TEXT_(v)

#ifndef MNoVersionString
extern "C" {
PLUGIN_EXPORT char MApiVersion[] = MAYA_API_VERSION_TEXT(MAYA_API_VERSION);
}
#endif

#endif
