// Names as the host makes them. A node made or renamed gets the name it asks for when no node
// has it, and otherwise the name's stem (the name without its trailing digits) with the first
// number that no node has; a transform and its shape made together take one number for both
// ("camera1" over "cameraShape1"). The host's documentation of DAG names has a name unique among
// the children of one parent, not in the whole scene, so one name may have several nodes; which
// nodes stand beside each other is the DAG's to say (HostCore::freeNameBeside). Per stem the
// first free number is kept, so that naming the n-th node of a kind costs the same as naming the
// first, and lowered when a name is given up.
#ifndef VISTREL_HOST_NAMES_H
#define VISTREL_HOST_NAMES_H

#include "host_types.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace vistrel_host {

class VISTREL_CORE_EXPORT Names {
 public:
  // The first of wanted, wanted1, wanted2, ... (after the wanted name's own trailing digits) that
  // no node has.
  std::string free(const std::string& wanted) const;
  // The first n for which stem + n names no node.
  int firstFreeNumber(const std::string& stem) const;
  // The first n for which neither stem + n nor shapeStem + n names a node.
  int sharedFreeNumber(const std::string& stem, const std::string& shapeStem) const;
  bool taken(const std::string& name) const { return nodes_.count(name) != 0; }
  // The nodes that have the name, in the order they took it; empty for a free name.
  const std::vector<NodeId>& holders(const std::string& name) const;
  // Every name with its nodes, in no order.
  const std::unordered_map<std::string, std::vector<NodeId>>& all() const { return nodes_; }

  void claim(const std::string& name, NodeId node);
  void release(const std::string& name, NodeId node);

 private:
  std::unordered_map<std::string, std::vector<NodeId>> nodes_;
  // Per stem ("camera"), the first n for which stem + n names no node.
  std::unordered_map<std::string, int> firstFree_;
};

}  // namespace vistrel_host

#endif
