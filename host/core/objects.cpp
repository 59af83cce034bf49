// Reference counts and texts: an object goes when its last reference does, and a text the host
// hands out is a copy the caller frees with vh_text_free.
#include "core_internal.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

void vh_retain(VhObject* object) {
  if (object != nullptr) {
    ++object->refs;
  }
}

void vh_release(VhObject* object) {
  if (object != nullptr && --object->refs == 0) {
    delete object;
  }
}

int vh_kind(const VhObject* object) {
  return object != nullptr ? object->kind : VH_NO_OBJECT;
}

char* vh_text_copy(const char* text, int length) {
  const char* source = text != nullptr ? text : "";
  // With a length, the host takes that many characters (or up to a NUL): the text need not be
  // terminated, so nothing past the length is read.
  std::size_t size = 0;
  if (length < 0) {
    size = std::strlen(source);
  } else {
    const void* end = std::memchr(source, '\0', static_cast<std::size_t>(length));
    size = end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - source)
                          : static_cast<std::size_t>(length);
  }
  char* copy = static_cast<char*>(std::malloc(size + 1));
  if (copy != nullptr) {
    std::memcpy(copy, source, size);
    copy[size] = '\0';
  }
  return copy;
}

char* vh_text_from_double(double value) {
  std::ostringstream text;
  text.precision(17);
  text << value;
  return vh_text_copy(text.str().c_str(), -1);
}

int vh_text_to_double(const char* text, double* value) {
  if (text == nullptr || *text == '\0' || std::isspace(static_cast<unsigned char>(*text))) {
    return 0;
  }
  char* end = nullptr;
  const double number = std::strtod(text, &end);
  if (*end != '\0') {
    return 0;
  }
  *value = number;
  return 1;
}

void vh_text_free(char* text) {
  std::free(text);
}

unsigned vh_text_length(const char* text) {
  return text != nullptr ? static_cast<unsigned>(std::strlen(text)) : 0;
}

int vh_text_equal(const char* a, const char* b) {
  return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") == 0;
}
