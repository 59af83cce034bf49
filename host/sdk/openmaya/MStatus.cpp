#include <maya/MStatus.h>
#include <maya/MString.h>

#include "sdk_internal.h"

MStatus::MStatus() {
  set(true, kSuccess, 0);
}

MStatus::MStatus(MStatusCode code) {
  set(code == kSuccess, static_cast<unsigned char>(code), 0);
}

MStatus::MStatus(const MStatus& other)
    : fStatusCode(other.fStatusCode),
      fInternalStatusCode(other.fInternalStatusCode),
      fStatus(other.fStatus) {}

MStatus& MStatus::operator=(const MStatus& other) {
  set(other.fStatus, other.fStatusCode, other.fInternalStatusCode);
  return *this;
}

void MStatus::clear() {
  set(true, kSuccess, 0);
}

MString MStatus::errorString() const {
  return MString(vh_status_meaning(fStatusCode));
}

void MStatus::perror(const char* text) const {
  vh_print_error(text, fStatusCode);
}

void MStatus::perror(const MString& text) const {
  perror(text.asChar());
}
