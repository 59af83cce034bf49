#include "message_text.h"

#include "printable_text.h"

namespace {

// The modules show typed text by the same rule (printable_text.h).
std::string escaped(const std::string& text, bool quoting) {
  std::string out(printable_text::escape(text.data(), text.size(), quoting, nullptr), '\0');
  printable_text::escape(text.data(), text.size(), quoting, &out[0]);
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
