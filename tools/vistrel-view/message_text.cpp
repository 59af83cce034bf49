#include "message_text.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence at text[i] that is no C1 control, or 0.
std::size_t printableSequence(const std::string& text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c >= 0x20 && c < 0x7f) {
    return 1;
  }
  std::size_t length = c >= 0xc2 && c <= 0xdf   ? 2
                       : c >= 0xe0 && c <= 0xef ? 3
                       : c >= 0xf0 && c <= 0xf4 ? 4
                                                : 0;
  if (length == 0 || i + length > text.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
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
  return length;
}

std::string escaped(const std::string& text, bool quoting) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (quoting && (c == '\'' || c == '\\')) {
      out += '\\';
      out += c;
      ++i;
      continue;
    }
    const std::size_t length = printableSequence(text, i);
    if (length > 0) {
      out.append(text, i, length);
      i += length;
      continue;
    }
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
      }
    }
    ++i;
  }
  return out;
}

}  // namespace

std::string quoted(const std::string& text) {
  return "'" + escaped(text, true) + "'";
}

std::string shownPath(const std::string& path) {
  return escaped(path, false) == path && path.find('\'') == std::string::npos ? path : quoted(path);
}

std::string oneLine(const std::string& line) {
  return escaped(line, false);
}
