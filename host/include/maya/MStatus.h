// The outcome of a host call: a status code in the host's numbering, true exactly on success.
#ifndef VISTREL_MAYA_MSTATUS_H
#define VISTREL_MAYA_MSTATUS_H

#include <maya/MTypes.h>

class MString;

class FND_EXPORT MStatus {
 public:
  enum MStatusCode {
    kSuccess = 0,
    kFailure = 1,
    kInsufficientMemory = 2,
    kInvalidParameter = 3,
    kLicenseFailure = 4,
    kUnknownParameter = 5,
    kNotImplemented = 6,
    kNotFound = 7,
    kEndOfFile = 8
  };

  MStatus();
  MStatus(MStatusCode code);

  bool error() const;
  MStatusCode statusCode() const;
  void clear();

  // The code's meaning, for instance "Unknown parameter".
  MString errorString() const;

  // Prints "<text>: <meaning>" on a line of the host's error output.
  void perror(const char* text = NULL) const;
  void perror(const MString& text) const;

  operator bool() const;
  bool operator==(const MStatus& other) const;
  bool operator==(MStatusCode code) const;
  bool operator!=(const MStatus& other) const;
  bool operator!=(MStatusCode code) const;

 private:
  MStatusCode fCode;
};

#endif
