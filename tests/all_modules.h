// The four deliverables as a test program receives them: VISTREL_ALL_MODULES is
// "api=path;api=path;...", written from the deliverables table by the test's CMakeLists.
#ifndef VISTREL_TESTS_ALL_MODULES_H
#define VISTREL_TESTS_ALL_MODULES_H

#include <string>
#include <vector>

struct Deliverable {
  std::string api;
  std::string path;
};

inline std::vector<Deliverable> allModules() {
  std::vector<Deliverable> modules;
  const std::string text = VISTREL_ALL_MODULES;
  for (std::string::size_type start = 0; start < text.size();) {
    std::string::size_type end = text.find(';', start);
    if (end == std::string::npos)
      end = text.size();
    const std::string row = text.substr(start, end - start);
    const std::string::size_type equals = row.find('=');
    modules.push_back({row.substr(0, equals), row.substr(equals + 1)});
    start = end + 1;
  }
  return modules;
}

#endif
