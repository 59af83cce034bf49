// The outcome of a host call: a status code in the host's numbering and a success flag.
#ifndef _MStatus
#define _MStatus

#include <maya/MTypes.h>
#if MAYA_API_VERSION >= 650 && !defined(REQUIRE_IOSTREAM)
#include <maya/MIOStreamFwd.h>
#else
#include <maya/MIOStream.h>
#endif

class MString;

class OPENMAYA_EXPORT MStatus {
 public:
  enum MStatusCode {
    kSuccess = 0,
    kFailure,
    kInsufficientMemory,
    kInvalidParameter,
    kLicenseFailure,
    kUnknownParameter,
    kNotImplemented,
    kNotFound,
    kEndOfFile
  };

  MStatus();
  MStatus(MStatusCode);
  MStatus(const MStatus&);
  MStatus& operator=(const MStatus&);

  bool operator==(const MStatus& d) const { return fStatusCode == d.fStatusCode; }
  bool operator==(const MStatusCode code) const { return fStatusCode == code; }
  bool operator!=(const MStatus& d) const { return fStatusCode != d.fStatusCode; }
  bool operator!=(const MStatusCode code) const { return fStatusCode != code; }
  operator bool() const { return fStatus; }
  bool error() const { return !fStatus; }
  void clear();
  MStatusCode statusCode() const { return static_cast<MStatusCode>(fStatusCode); }
  // The code's meaning, for instance "Unknown parameter".
  MString errorString() const;
  // Prints "<text>: <meaning>" on a line of the host's error output.
  void perror(const char*) const;
  void perror(const MString&) const;
  void set(bool status, unsigned char statusCode, unsigned char internalStatusCode) {
    fStatus = status;
    fStatusCode = statusCode;
    fInternalStatusCode = internalStatusCode;
  }
#if MAYA_API_VERSION >= 650
  void setSuccess() {
    fStatus = true;
    fStatusCode = kSuccess;
    fInternalStatusCode = 0xff;
  }
#endif

  friend OPENMAYA_EXPORT IOS_REF(ostream) & operator<<(IOS_REF(ostream) & os, MStatus& s);
  friend inline bool operator==(const MStatus::MStatusCode c, const MStatus& s) {
    return s.fStatusCode == c;
  }
  friend inline bool operator!=(const MStatus::MStatusCode c, const MStatus& s) {
    return s.fStatusCode != c;
  }

 private:
  unsigned char fStatusCode;
  unsigned char fInternalStatusCode;
  bool fStatus;
};

typedef MStatus MS;

#define MFAIL(x) ((x) != MS::kSuccess)

#define CHECK_MSTATUS_AND_RETURN(_status, _retVal) \
  {                                                \
    MStatus _maya_status = (_status);              \
    if (MStatus::kSuccess != _maya_status) {       \
      _maya_status.perror(__FILE__);               \
      return (_retVal);                            \
    }                                              \
  }

#define CHECK_MSTATUS_AND_RETURN_IT(_status) CHECK_MSTATUS_AND_RETURN((_status), (_status))

#define CHECK_MSTATUS(_status)               \
  {                                          \
    MStatus _maya_status = (_status);        \
    if (MStatus::kSuccess != _maya_status) { \
      _maya_status.perror(__FILE__);         \
    }                                        \
  }

#endif
