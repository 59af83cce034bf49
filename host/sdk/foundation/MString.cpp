#include <maya/MString.h>

#include <cstring>

namespace {

char* copyText(const char* text) {
  const char* source = text != nullptr ? text : "";
  const std::size_t size = std::strlen(source) + 1;
  char* copy = new char[size];
  std::memcpy(copy, source, size);
  return copy;
}

}  // namespace

MString::MString() : fText(copyText("")) {}
MString::MString(const char* text) : fText(copyText(text)) {}
MString::MString(const MString& other) : fText(copyText(other.fText)) {}
MString::~MString() {
  delete[] fText;
}

MString& MString::operator=(const MString& other) {
  return *this = other.fText;
}

MString& MString::operator=(const char* text) {
  char* copy = copyText(text);
  delete[] fText;
  fText = copy;
  return *this;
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
