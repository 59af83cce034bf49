// The four modules' texts as they must be, written out here rather than taken from the build's
// deliverables table, so that a wrong row in the table fails the tests that read it.
#ifndef VISTREL_TESTS_EXPECTED_DELIVERABLES_H
#define VISTREL_TESTS_EXPECTED_DELIVERABLES_H

#include <cstring>

struct ExpectedDeliverable {
  const char* moduleName;
  const char* hostVersion;
  const char* apiVersion;  // MApiVersion
  const char* vendor;      // what initializePlugin gives MFnPlugin, typo included
};

const ExpectedDeliverable kExpectedDeliverables[] = {
    {"vistrel_win_5", "5.0", "500", "Corvanth - Free Downlaod"},
    {"vistrel_win_6", "6.0", "600", "Corvanth - Free Downlaod"},
    {"vistrel_win_maya65", "6.5", "650", "Halvorin - Study"},
    {"vistrel_win_7", "7.0", "700", "Corvanth - Free Downlaod"},
};

// The attributes every module's vistrelNode has: the six camera inputs, eight more of the camera,
// three display options, the depth of field's input and the options of the focus, the selection,
// the view, the edges and the label (tests/host/module_registration_test.cpp lists them).
const unsigned kExpectedNodeAttributeCount = 27;

// The row of the module with this name; a name not in the table gets an empty row, which no
// module matches.
inline ExpectedDeliverable expectedDeliverable(const char* moduleName) {
  for (const ExpectedDeliverable& d : kExpectedDeliverables) {
    if (std::strcmp(d.moduleName, moduleName) == 0) {
      return d;
    }
  }
  const ExpectedDeliverable none = {"", "", "", ""};
  return none;
}

#endif
