// The active selection, as MGlobal and the select command keep it: items in the order they were
// added, each once; a DAG node is selected as one of its paths (an instanced node's paths are
// different items), a dependency node as itself. Only what is in the scene is selected: a path
// that is not one of its node's paths, or a node out of the scene, is left out when the selection
// is set, and what leaves the scene leaves the selection. The node forms speak of each path's
// last node, and of each node's first path. (Selection lists, MSelectionList, are objects of
// their own: selection.cpp.)
#ifndef VISTREL_HOST_SELECTION_H
#define VISTREL_HOST_SELECTION_H

#include "host_types.h"

#include <vector>

namespace vistrel_host {

class HostCore;

class VISTREL_CORE_EXPORT Selection {
 public:
  // The scene the paths are checked against.
  explicit Selection(const HostCore& scene) : scene_(scene) {}
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

  const std::vector<DagPath>& paths() const { return paths_; }
  void setPaths(const std::vector<DagPath>& paths);
  std::vector<NodeId> nodes() const;
  void setNodes(const std::vector<NodeId>& nodes);
  // The node leaves the scene: every path through it leaves the selection.
  void forget(NodeId node);
  void clear() { paths_.clear(); }

 private:
  const HostCore& scene_;
  std::vector<DagPath> paths_;
};

}  // namespace vistrel_host

#endif
