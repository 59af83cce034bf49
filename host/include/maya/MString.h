// A text owned by the host library.
#ifndef VISTREL_MAYA_MSTRING_H
#define VISTREL_MAYA_MSTRING_H

#include <maya/MTypes.h>

class FND_EXPORT MString {
 public:
  MString();
  MString(const char* text);
  MString(const MString& other);
  ~MString();
  MString& operator=(const MString& other);
  MString& operator=(const char* text);

  const char* asChar() const;
  unsigned int length() const;

  bool operator==(const MString& other) const;
  bool operator==(const char* text) const;
  bool operator!=(const MString& other) const;
  bool operator!=(const char* text) const;

 private:
  void assign(const char* text);

  // Short texts, attribute names among them, live inside the string itself.
  enum { kInlineSize = 32 };
  char* fText;
  char fInline[kInlineSize];
};

#endif
