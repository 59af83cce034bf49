#include <maya/MString.h>

#include <cstring>

MString::MString() : fText(fInline) {
  fInline[0] = '\0';
}
MString::MString(const char* text) : fText(fInline) {
  assign(text);
}
MString::MString(const MString& other) : fText(fInline) {
  assign(other.fText);
}
MString::~MString() {
  if (fText != fInline) {
    delete[] fText;
  }
}

MString& MString::operator=(const MString& other) {
  assign(other.fText);
  return *this;
}

MString& MString::operator=(const char* text) {
  assign(text);
  return *this;
}

// The text may be this string's own, so it is copied before the old storage goes.
void MString::assign(const char* text) {
  const char* source = text != nullptr ? text : "";
  const std::size_t size = std::strlen(source) + 1;
  char* storage = size <= kInlineSize ? fInline : new char[size];
  std::memmove(storage, source, size);
  if (fText != fInline && fText != storage) {
    delete[] fText;
  }
  fText = storage;
}

const char* MString::asChar() const {
  return fText;
}
unsigned int MString::length() const {
  return static_cast<unsigned int>(std::strlen(fText));
}

bool MString::operator==(const MString& other) const {
  return *this == other.fText;
}
bool MString::operator==(const char* text) const {
  return std::strcmp(fText, text != nullptr ? text : "") == 0;
}
bool MString::operator!=(const MString& other) const {
  return !(*this == other);
}
bool MString::operator!=(const char* text) const {
  return !(*this == text);
}
