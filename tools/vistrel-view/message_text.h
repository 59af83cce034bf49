// Text from the command line, the file system or a module, made safe to echo in a one-line
// message: no control character reaches the terminal, so an error is always one line and never
// a terminal command.
#ifndef VISTREL_MESSAGE_TEXT_H
#define VISTREL_MESSAGE_TEXT_H

#include <string>

// 'text' in single quotes, with a quote, a backslash, every control character and every byte
// that is not part of valid UTF-8 written as an escape (\n, \t, \x1b, \\, \').
std::string quoted(const std::string& text);

// A path as it is when it needs no escape, else quoted.
std::string shownPath(const std::string& path);

// The line with every control character and invalid byte escaped, backslashes left alone: the
// last guard before a line is printed.
std::string oneLine(const std::string& line);

#endif
