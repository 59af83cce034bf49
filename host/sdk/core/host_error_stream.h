// Where MStatus::perror writes: the host's error output, std::cerr unless redirected.
#ifndef VISTREL_HOST_ERROR_STREAM_H
#define VISTREL_HOST_ERROR_STREAM_H

#include <maya/MTypes.h>

#include <ostream>

namespace vistrel_host {

FND_EXPORT std::ostream& hostErrorStream();
// nullptr restores std::cerr.
FND_EXPORT void setHostErrorStream(std::ostream* stream);

}  // namespace vistrel_host

#endif
