// How a message shows text that a user typed (a name, a flag): printable ASCII and valid UTF-8
// outside the C1 controls stay as they are; newline, tab and carriage return become \n, \t and
// \r, and every other byte \xNN (lower-case hex). So a name can neither send the terminal a
// control sequence nor forge a second message line. With quoting, ' and \ also get a backslash,
// for text shown between single quotes. Header only and C++98, so that the modules and
// vistrel-view show text by the one rule without either linking the other.
#ifndef VISTREL_PRINTABLE_TEXT_H
#define VISTREL_PRINTABLE_TEXT_H

#include <cstddef>

namespace printable_text {

// The length of the valid UTF-8 sequence at text[i] (of length bytes) that is no control, or 0.
inline std::size_t printableSequence(const char* text, std::size_t length, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c >= 0x20 && c < 0x7f) {
    return 1;
  }
  const std::size_t size = c >= 0xc2 && c <= 0xdf   ? 2
                           : c >= 0xe0 && c <= 0xef ? 3
                           : c >= 0xf0 && c <= 0xf4 ? 4
                                                    : 0;
  if (size == 0 || size > length - i) {
    return 0;
  }
  for (std::size_t k = 1; k < size; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xc0) != 0x80) {
      return 0;
    }
  }
  const unsigned char next = static_cast<unsigned char>(text[i + 1]);
  // U+0080 to U+009F are controls; overlong and surrogate forms are not valid.
  if ((c == 0xc2 && next < 0xa0) || (c == 0xe0 && next < 0xa0) || (c == 0xed && next >= 0xa0) ||
      (c == 0xf0 && next < 0x90) || (c == 0xf4 && next >= 0x90)) {
    return 0;
  }
  return size;
}

// Writes text[0, length) as shown into out, when out is not null, and returns the number of
// bytes that takes (at most 4 per byte of text); no terminating NUL is written.
inline std::size_t escape(const char* text, std::size_t length, bool quoting, char* out) {
  static const char kHex[] = "0123456789abcdef";
  std::size_t written = 0;
  for (std::size_t i = 0; i < length;) {
    const char c = text[i];
    char shown[4];
    std::size_t count = 0;
    if (quoting && (c == '\'' || c == '\\')) {
      shown[count++] = '\\';
      shown[count++] = c;
      ++i;
    } else if (const std::size_t size = printableSequence(text, length, i)) {
      for (std::size_t k = 0; k < size; ++k) {
        shown[count++] = text[i + k];
      }
      i += size;
    } else {
      const unsigned char byte = static_cast<unsigned char>(c);
      shown[count++] = '\\';
      if (c == '\n' || c == '\t' || c == '\r') {
        shown[count++] = c == '\n' ? 'n' : c == '\t' ? 't' : 'r';
      } else {
        shown[count++] = 'x';
        shown[count++] = kHex[byte >> 4];
        shown[count++] = kHex[byte & 0xf];
      }
      ++i;
    }
    for (std::size_t k = 0; k < count; ++k) {
      if (out != NULL) {
        out[written] = shown[k];
      }
      ++written;
    }
  }
  return written;
}

}  // namespace printable_text

#endif
