#include <maya/MStatus.h>
#include <maya/MString.h>

#include "host_error_stream.h"

#include <iostream>

namespace {

const char* meaning(MStatus::MStatusCode code) {
  switch (code) {
    case MStatus::kSuccess:
      return "Success";
    case MStatus::kFailure:
      return "Failure";
    case MStatus::kInsufficientMemory:
      return "Insufficient memory";
    case MStatus::kInvalidParameter:
      return "Invalid parameter";
    case MStatus::kLicenseFailure:
      return "License failure";
    case MStatus::kUnknownParameter:
      return "Unknown parameter";
    case MStatus::kNotImplemented:
      return "Not implemented";
    case MStatus::kNotFound:
      return "Not found";
    case MStatus::kEndOfFile:
      return "End of file";
  }
  return "Unknown status";
}

std::ostream* errorStream = nullptr;

}  // namespace

namespace vistrel_host {

std::ostream& hostErrorStream() {
  return errorStream != nullptr ? *errorStream : std::cerr;
}
void setHostErrorStream(std::ostream* stream) {
  errorStream = stream;
}

}  // namespace vistrel_host

MStatus::MStatus() : fCode(kSuccess) {}
MStatus::MStatus(MStatusCode code) : fCode(code) {}

bool MStatus::error() const {
  return fCode != kSuccess;
}
MStatus::MStatusCode MStatus::statusCode() const {
  return fCode;
}
void MStatus::clear() {
  fCode = kSuccess;
}
MString MStatus::errorString() const {
  return MString(meaning(fCode));
}

void MStatus::perror(const char* text) const {
  std::ostream& out = vistrel_host::hostErrorStream();
  if (text != nullptr && *text != '\0') {
    out << text << ": ";
  }
  out << meaning(fCode) << '\n';
  out.flush();
}
void MStatus::perror(const MString& text) const {
  perror(text.asChar());
}

MStatus::operator bool() const {
  return fCode == kSuccess;
}
bool MStatus::operator==(const MStatus& other) const {
  return fCode == other.fCode;
}
bool MStatus::operator==(MStatusCode code) const {
  return fCode == code;
}
bool MStatus::operator!=(const MStatus& other) const {
  return fCode != other.fCode;
}
bool MStatus::operator!=(MStatusCode code) const {
  return fCode != code;
}
