// What the plug-in's commands say: a message built piece by piece, the command's own words as they
// are and names the user typed or gave the scene escaped (printable_text.h), so that a message
// stays one line; shown through the host as the command's error or warning. The module has no
// string library of its own. Header only; compiles as C++98.
#ifndef VISTREL_COMMAND_MESSAGE_H
#define VISTREL_COMMAND_MESSAGE_H

#include "printable_text.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MPxCommand.h>
#include <maya/MString.h>

#include <cstddef>
#include <cstdlib>

// A name between double quotes in a message, or the plug "name.attribute".
struct Quoted {
  explicit Quoted(const MString& n, const char* a = NULL) : name(n), attribute(a) {}
  const MString& name;
  const char* attribute;
};

class Message {
 public:
  Message() : text_(NULL), size_(0), capacity_(0) {}
  ~Message() { std::free(text_); }
  Message& operator<<(const char* words) {
    std::size_t length = 0;
    while (words[length] != '\0') {
      ++length;
    }
    char* at = reserve(length);
    if (at != NULL) {
      for (std::size_t i = 0; i < length; ++i) {
        at[i] = words[i];
      }
      size_ += length;
    }
    return *this;
  }
  Message& operator<<(const Quoted& name) {
    *this << "\"";
    escaped(name.name);
    if (name.attribute != NULL) {
      *this << "." << name.attribute;
    }
    return *this << "\"";
  }
  // A count, in decimal.
  Message& operator<<(unsigned long number) {
    char digits[24];
    int count = 0;
    do {
      digits[count++] = static_cast<char>('0' + number % 10);
      number /= 10;
    } while (number != 0);
    char text[24];
    for (int i = 0; i < count; ++i) {
      text[i] = digits[count - 1 - i];
    }
    text[count] = '\0';
    return *this << static_cast<const char*>(text);
  }
  MString text() const { return text_ != NULL ? MString(text_, static_cast<int>(size_)) : ""; }

 private:
  Message(const Message&);
  Message& operator=(const Message&);
  // Room for more bytes at the end; null (and the message cut short) when memory runs out.
  char* reserve(std::size_t more) {
    if (size_ + more > capacity_) {
      const std::size_t capacity = (size_ + more) * 2 + 16;
      char* grown = static_cast<char*>(std::malloc(capacity));
      if (grown == NULL) {
        return NULL;
      }
      for (std::size_t i = 0; i < size_; ++i) {
        grown[i] = text_[i];
      }
      std::free(text_);
      text_ = grown;
      capacity_ = capacity;
    }
    return text_ + size_;
  }
  void escaped(const MString& name) {
    const std::size_t length = name.length();
    char* at = reserve(printable_text::escape(name.asChar(), length, false, NULL));
    if (at != NULL) {
      size_ += printable_text::escape(name.asChar(), length, false, at);
    }
  }
  char* text_;
  std::size_t size_;
  std::size_t capacity_;
};

inline void reportError(const Message& message) {
  MPxCommand::displayError(message.text());
}

inline void reportWarning(const Message& message) {
  MPxCommand::displayWarning(message.text());
}

inline MString nameOf(const MObject& node) {
  MFnDependencyNode fn(node);
  return fn.name();
}

#endif
