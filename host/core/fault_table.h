// Injected faults. Every host operation a plug-in can see fail is counted and looks here first:
// a rule makes the nth call from now fail with its code, once, a given number of times, or every
// time from then on. One rule per operation; a new one replaces the old. The counts run from the
// table's reset, whatever the rules.
#ifndef VISTREL_HOST_FAULT_TABLE_H
#define VISTREL_HOST_FAULT_TABLE_H

#include "host_types.h"

#include <array>
#include <optional>

namespace vistrel_host {

class VISTREL_CORE_EXPORT FaultTable {
 public:
  // Counts a call of the operation; VH_SUCCESS, or the code it is to fail with.
  int fault(HostOperation op);
  // Counting from now, the nth call and the times - 1 after it fail with code (times -1: every
  // call from the nth on; nth below 1 is the next call).
  void inject(HostOperation op, int nth = 1, int times = 1, int code = VH_FAILURE);
  void clear();  // every rule, not the counts
  int calls(HostOperation op) const;
  void reset();  // no rule and no count

 private:
  struct Rule {
    int skip = 0;
    int times = 1;  // -1: every call from then on
    int code = VH_FAILURE;
  };
  // Indexed by HostOperation.
  std::array<std::optional<Rule>, kHostOperationCount> rules_;
  std::array<int, kHostOperationCount> calls_{};
};

}  // namespace vistrel_host

#endif
