// A text owned by the host library.
#ifndef _MString
#define _MString

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MString {
 public:
  MString();
  MString(const char* charString);
  MString(const char* charString, int charLength);
  MString(const MString& other);
  ~MString();

  MString& operator=(const MString& other);
  MString& operator=(const char* other);
  MString& operator=(double value);

  bool operator==(const MString& other) const;
  bool operator==(const char* other) const;
  bool operator!=(const MString& other) const;
  bool operator!=(const char* other) const;

  const char* asChar() const;
  unsigned length() const;

 private:
  void* api_data;
};

#endif
