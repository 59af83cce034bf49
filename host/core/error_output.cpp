// The host's error output: what MStatus::perror and a command's messages print, on standard
// error unless a test redirects it. Messages carry the host's prefix for their severity.
#include "core_internal.h"

#include <iostream>
#include <ostream>
#include <string>

namespace vistrel_host {

std::ostream& HostCore::errorStream() {
  return errors_ != nullptr ? *errors_ : std::cerr;
}

void HostCore::setErrorStream(std::ostream* stream) {
  errors_ = stream;
}

void HostCore::display(int severity, const std::string& text) {
  static const char* const kPrefixes[] = {"", "Warning: ", "Error: "};
  errorStream() << kPrefixes[severity >= VH_INFO && severity <= VH_ERROR ? severity : VH_INFO]
                << text << '\n';
  errorStream().flush();
}

}  // namespace vistrel_host

const char* vh_status_meaning(int status) {
  switch (status) {
    case 0:
      return "Success";
    case 1:
      return "Failure";
    case 2:
      return "Insufficient memory";
    case 3:
      return "Invalid parameter";
    case 4:
      return "License failure";
    case 5:
      return "Unknown parameter";
    case 6:
      return "Not implemented";
    case 7:
      return "Not found";
    case 8:
      return "End of file";
  }
  return "Unknown status";
}

void vh_print_error(const char* text, int status) {
  std::ostream& out = core().errorStream();
  if (text != nullptr && *text != '\0') {
    out << text << ": ";
  }
  out << vh_status_meaning(status) << '\n';
  out.flush();
}

void vh_display(int severity, const char* text) {
  core().display(severity, text != nullptr ? text : "");
}
