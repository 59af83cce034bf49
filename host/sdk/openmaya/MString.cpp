#include <maya/MString.h>
#include <maya/MStringArray.h>
#include <stdlib.h>
#include <string.h>

#include <new>

#include "sdk_internal.h"

// A null api_data is the empty text, so a default string allocates nothing. Texts are the
// host's (vh_text_copy, vh_text_free); a text is put together in a buffer of the SDK's own first.
namespace {

char* textOf(void* data) {
  return static_cast<char*>(data);
}

// The old text goes once the new one is in place, as the new one may be made from it.
void replace(void*& data, char* text) {
  char* old = textOf(data);
  data = text;
  vh_text_free(old);
}

// The text a followed by the first bLength characters of b, as a host text; null when there is
// no storage for it.
char* joined(const char* a, const char* b, unsigned bLength) {
  const unsigned aLength = vh_text_length(a);
  char* buffer = new (std::nothrow) char[aLength + bLength + 1];
  if (buffer == NULL) {
    return NULL;
  }
  memcpy(buffer, a, aLength);
  memcpy(buffer + aLength, b, bLength);
  buffer[aLength + bLength] = '\0';
  char* text = vh_text_copy(buffer, -1);
  delete[] buffer;
  return text;
}

// Appends; on failure the string keeps its text (the operators have no status to give).
void append(void*& data, const char* piece, unsigned pieceLength) {
  char* text = joined(data != NULL ? textOf(data) : "", piece, pieceLength);
  if (text != NULL) {
    replace(data, text);
  }
}

// Decimal digits of an unsigned value, most significant first, in the buffer's tail.
char* digitsOf(unsigned long value, char (&buffer)[24]) {
  char* end = buffer + sizeof(buffer) - 1;
  *end = '\0';
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return end;
}

// The text of an int: a minus sign and the magnitude's digits (INT_MIN included).
void appendInt(void*& data, int value) {
  char buffer[24];
  const unsigned long magnitude =
      value < 0 ? static_cast<unsigned long>(-(value + 1)) + 1 : static_cast<unsigned long>(value);
  char* digits = digitsOf(magnitude, buffer);
  if (value < 0) {
    *--digits = '-';
  }
  append(data, digits, vh_text_length(digits));
}

void appendDouble(void*& data, double value) {
  char* text = vh_text_from_double(value);
  if (text != NULL) {
    append(data, text, vh_text_length(text));
    vh_text_free(text);
  }
}

// The numbers the is*/as* members read: the whole text, with no space before or after, is an
// optional sign and decimal digits (integers), or also a fraction and an exponent (reals), as C
// writes them; anything else is no number and reads as 0. The host's documentation gives no rule
// of its own, so this is the simplest one, the same on every system.
bool digitsAt(const char*& p) {
  const char* start = p;
  while (*p >= '0' && *p <= '9') {
    ++p;
  }
  return p != start;
}

bool isIntegerText(const char* text, bool signAllowed) {
  const char* p = text;
  if (signAllowed && (*p == '+' || *p == '-')) {
    ++p;
  }
  return digitsAt(p) && *p == '\0';
}

bool isRealText(const char* text) {
  const char* p = text;
  if (*p == '+' || *p == '-') {
    ++p;
  }
  bool mantissa = digitsAt(p);
  if (*p == '.') {
    ++p;
    mantissa = digitsAt(p) || mantissa;
  }
  if (!mantissa) {
    return false;
  }
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') {
      ++p;
    }
    if (!digitsAt(p)) {
      return false;
    }
  }
  return *p == '\0';
}

// An integer text's value, if it lies within [low, high].
bool integerIn(const char* text, bool signAllowed, double low, double high, double& value) {
  if (!isIntegerText(text, signAllowed)) {
    return false;
  }
  value = strtod(text, NULL);
  return value >= low && value <= high;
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

MString& MString::operator+=(const MString& other) {
  append(api_data, other.asChar(), other.length());
  return *this;
}

MString& MString::operator+=(const char* other) {
  append(api_data, other != NULL ? other : "", vh_text_length(other));
  return *this;
}

// Numbers are written as operator=(double) writes them.
MString& MString::operator+=(double other) {
  appendDouble(api_data, other);
  return *this;
}

MString& MString::operator+=(int other) {
  appendInt(api_data, other);
  return *this;
}

#if MAYA_API_VERSION >= 650
MString& MString::operator+=(unsigned int other) {
  char buffer[24];
  const char* digits = digitsOf(other, buffer);
  append(api_data, digits, vh_text_length(digits));
  return *this;
}

// As the double of the same value, which is what a float binds to before 6.5.
MString& MString::operator+=(float other) {
  appendDouble(api_data, other);
  return *this;
}
#endif

MString& MString::operator=(const MString& other) {
  return *this = other.asChar();
}

// The text may be this string's own, so it is copied before the old one goes.
MString& MString::operator=(const char* other) {
  replace(api_data, vh_text_copy(other, -1));
  return *this;
}

MString& MString::operator=(double value) {
  replace(api_data, vh_text_from_double(value));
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

MString MString::operator+(const MString& other) const {
  MString sum(*this);
  return sum += other;
}

MString MString::operator+(const char* other) const {
  MString sum(*this);
  return sum += other;
}

MString MString::operator+(double other) const {
  MString sum(*this);
  return sum += other;
}

MString operator+(const char* left, const MString& right) {
  MString sum(left);
  return sum += right;
}

MStatus MString::set(const char* charString) {
  *this = charString;
  return MHostInternal::status(api_data != NULL ? VH_SUCCESS : VH_FAILURE);
}

MStatus MString::set(const char* charString, int charLength) {
  replace(api_data, vh_text_copy(charString, charLength < 0 ? 0 : charLength));
  return MHostInternal::status(api_data != NULL ? VH_SUCCESS : VH_FAILURE);
}

MStatus MString::set(double value) {
  *this = value;
  return MHostInternal::status(api_data != NULL ? VH_SUCCESS : VH_FAILURE);
}

const char* MString::asChar() const {
  return api_data != NULL ? textOf(api_data) : "";
}

unsigned MString::length() const {
  return vh_text_length(asChar());
}

void MString::clear() {
  replace(api_data, NULL);
}

int MString::index(char c) const {
  const char* text = asChar();
  for (int i = 0; text[i] != '\0'; ++i) {
    if (text[i] == c) {
      return i;
    }
  }
  return -1;
}

int MString::rindex(char c) const {
  const char* text = asChar();
  int found = -1;
  for (int i = 0; text[i] != '\0'; ++i) {
    if (text[i] == c) {
      found = i;
    }
  }
  return found;
}

// As the host documents it, the pieces between the separators, leaving out empty ones (two
// separators in a row, or one at either end); the array holds nothing else afterwards.
MStatus MString::split(char separator, MStringArray& pieces) const {
  pieces.clear();
  const char* text = asChar();
  unsigned start = 0;
  for (unsigned i = 0;; ++i) {
    if (text[i] != separator && text[i] != '\0') {
      continue;
    }
    if (i > start &&
        pieces.append(MString(text + start, static_cast<int>(i - start))) != MStatus::kSuccess) {
      return MHostInternal::status(MStatus::kInsufficientMemory);
    }
    start = i + 1;
    if (text[i] == '\0') {
      return MHostInternal::status(VH_SUCCESS);
    }
  }
}

// Both ends are included, as the host documents; ends outside the text are moved onto it, and a
// start after the end gives the empty text.
MString MString::substring(int start, int end) const {
  const int last = static_cast<int>(length()) - 1;
  if (start < 0) {
    start = 0;
  }
  if (end > last) {
    end = last;
  }
  if (start > end) {
    return MString();
  }
  return MString(asChar() + start, end - start + 1);
}

// Letters of the C locale's alphabet only, as the host's C library changes them.
MString& MString::toUpperCase() {
  for (char* p = textOf(api_data); p != NULL && *p != '\0'; ++p) {
    if (*p >= 'a' && *p <= 'z') {
      *p = static_cast<char>(*p - 'a' + 'A');
    }
  }
  return *this;
}

MString& MString::toLowerCase() {
  for (char* p = textOf(api_data); p != NULL && *p != '\0'; ++p) {
    if (*p >= 'A' && *p <= 'Z') {
      *p = static_cast<char>(*p - 'A' + 'a');
    }
  }
  return *this;
}

bool MString::isShort() const {
  double value;
  return integerIn(asChar(), true, -32768.0, 32767.0, value);
}

short MString::asShort() const {
  double value;
  return integerIn(asChar(), true, -32768.0, 32767.0, value) ? static_cast<short>(value) : 0;
}

bool MString::isInt() const {
  double value;
  return integerIn(asChar(), true, -2147483648.0, 2147483647.0, value);
}

int MString::asInt() const {
  double value;
  return integerIn(asChar(), true, -2147483648.0, 2147483647.0, value) ? static_cast<int>(value)
                                                                       : 0;
}

bool MString::isUnsigned() const {
  double value;
  return integerIn(asChar(), false, 0.0, 4294967295.0, value);
}

unsigned MString::asUnsigned() const {
  double value;
  return integerIn(asChar(), false, 0.0, 4294967295.0, value) ? static_cast<unsigned>(value) : 0;
}

// A real whose magnitude a float holds (the largest float is 3.4028234663852886e38).
bool MString::isFloat() const {
  if (!isRealText(asChar())) {
    return false;
  }
  const double value = strtod(asChar(), NULL);
  return value >= -3.4028234663852886e38 && value <= 3.4028234663852886e38;
}

float MString::asFloat() const {
  return isFloat() ? static_cast<float>(strtod(asChar(), NULL)) : 0.0f;
}

// A real that a double holds: one beyond its range is no double.
bool MString::isDouble() const {
  if (!isRealText(asChar())) {
    return false;
  }
  const double value = strtod(asChar(), NULL);
  return value == value && value - value == 0.0;
}

double MString::asDouble() const {
  return isDouble() ? strtod(asChar(), NULL) : 0.0;
}
