#include <maya/MString.h>

#include "sdk_internal.h"

// A null api_data is the empty text, so a default string allocates nothing.
namespace {

char* textOf(void* data) {
  return static_cast<char*>(data);
}

}  // namespace

MString::MString() : api_data(NULL) {}

MString::MString(const char* charString) : api_data(vh_text_copy(charString, -1)) {}

MString::MString(const char* charString, int charLength)
    : api_data(vh_text_copy(charString, charLength < 0 ? 0 : charLength)) {}

MString::MString(const MString& other) : api_data(vh_text_copy(other.asChar(), -1)) {}

MString::~MString() {
  vh_text_free(textOf(api_data));
}

MString& MString::operator=(const MString& other) {
  return *this = other.asChar();
}

// The text may be this string's own, so it is copied before the old one goes.
MString& MString::operator=(const char* other) {
  char* copy = vh_text_copy(other, -1);
  vh_text_free(textOf(api_data));
  api_data = copy;
  return *this;
}

MString& MString::operator=(double value) {
  char* copy = vh_text_from_double(value);
  vh_text_free(textOf(api_data));
  api_data = copy;
  return *this;
}

bool MString::operator==(const MString& other) const {
  return vh_text_equal(asChar(), other.asChar()) != 0;
}

bool MString::operator==(const char* other) const {
  return vh_text_equal(asChar(), other) != 0;
}

bool MString::operator!=(const MString& other) const {
  return !(*this == other);
}

bool MString::operator!=(const char* other) const {
  return !(*this == other);
}

const char* MString::asChar() const {
  return api_data != NULL ? textOf(api_data) : "";
}

unsigned MString::length() const {
  return vh_text_length(asChar());
}
