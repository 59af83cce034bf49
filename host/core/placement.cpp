// A node's place in the DAG as the undo of the host's parent, group and rename commands puts it
// back: its parents in their order (which numbers its instances), its place among each parent's
// children (which the host's child(i) and a transform's first shape follow), and its name, which
// may be one another node has under another parent. The undo queue takes edits back last first,
// so each parent is in the scene again when a placement is restored; one that is not (deleted
// outside the queue) makes the restore fail and change nothing.
#include "core_internal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vistrel_host {

HostCore::Placement HostCore::placementOf(NodeId id) const {
  Placement placement;
  const Node* node = findNode(id);
  if (node == nullptr) {
    return placement;
  }
  placement.parents = node->parents;
  for (const NodeId parent : node->parents) {
    const std::vector<NodeId>& siblings = findNode(parent)->children;
    placement.positions.push_back(static_cast<std::size_t>(
        std::find(siblings.begin(), siblings.end(), id) - siblings.begin()));
  }
  placement.name = node->name;
  return placement;
}

bool HostCore::setPlacement(NodeId id, const Placement& placement) {
  Node* node = findNode(id);
  if (node == nullptr || !node->inScene || placement.name.empty() ||
      placement.positions.size() != placement.parents.size()) {
    return false;
  }
  for (const NodeId parent : placement.parents) {
    const Node* above = findNode(parent);
    if (above == nullptr || !above->inScene || above->type->info.category != VH_TRANSFORM_NODE ||
        parent == id) {
      return false;
    }
  }
  for (const NodeId parent : std::vector<NodeId>(node->parents)) {
    forgetParent(*node, parent);
  }
  node->parents = placement.parents;
  for (std::size_t i = 0; i < placement.parents.size(); ++i) {
    std::vector<NodeId>& siblings = findNode(placement.parents[i])->children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(
                                           std::min(placement.positions[i], siblings.size())),
                    id);
  }
  if (placement.name != node->name) {
    names_.release(node->name, id);
    node->name = placement.name;
    names_.claim(node->name, id);
  }
  return true;
}

}  // namespace vistrel_host
