// A text owned by the host library.
#ifndef _MString
#define _MString

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MStringArray;

class OPENMAYA_EXPORT MString {
 public:
  MString();
  MString(const char* charString);
  MString(const char* charString, int charLength);
  MString(const MString& other);
  ~MString();

  MString& operator+=(const MString& other);
  MString& operator+=(const char* other);
  MString& operator+=(double other);
  MString& operator+=(int other);
#if MAYA_API_VERSION >= 650
  MString& operator+=(unsigned int other);
  MString& operator+=(float other);
#endif

  MString& operator=(const MString& other);
  MString& operator=(const char* other);
  MString& operator=(double value);

  bool operator==(const MString& other) const;
  bool operator==(const char* other) const;
  bool operator!=(const MString& other) const;
  bool operator!=(const char* other) const;

  MString operator+(const MString& other) const;
  MString operator+(const char* other) const;
  MString operator+(double other) const;

  MStatus set(const char* charString);
  MStatus set(const char* charString, int charLength);
  MStatus set(double value);
  MStatus set(double value, int precision);

  const char* asChar() const;
  unsigned length() const;
  void clear();

  // The position of the first (last) occurrence of the character, or -1.
  int index(char) const;
  int rindex(char) const;
  // The pieces between the separators, empty ones left out.
  MStatus split(char, MStringArray&) const;
  // The characters from start to end, both included.
  MString substring(int start, int end) const;

  // In place; they return this string.
  MString& toUpperCase();
  MString& toLowerCase();

  bool isShort() const;
  short asShort() const;
  bool isInt() const;
  int asInt() const;
  bool isUnsigned() const;
  unsigned asUnsigned() const;
  bool isFloat() const;
  float asFloat() const;
  bool isDouble() const;
  double asDouble() const;

#if MAYA_API_VERSION >= 600
  MString expandEnvironmentVariablesAndTilde(MStatus* ReturnStatus = NULL);
#endif

  friend OPENMAYA_EXPORT MString operator+(const char*, const MString&);

 private:
  void* api_data;
};

#endif
