// Transforms, instances and the matrices of paths, as the host documents them. A transform's
// local matrix is scale, then rotation in its rotate order, then translation (row vectors:
// S x R x T, the pivots at the origin; MTransformationMatrix's composition), rotation angles in
// radians, the internal unit; rotate order xyz turns about x first (R = Rx Ry Rz). A transform
// given a whole matrix (xform -matrix) uses it in place of those. A node has one path per chain
// of parents from the world, in the order of its parents (and theirs); the i-th path is instance
// number i. A path's inclusive matrix is the product of its transforms' local matrices, the
// lowest first; the exclusive one leaves out the last node's own. A shape's worldMatrix[i] is the
// inclusive matrix of its i-th path. Each is computed at the time of the read that asks for it,
// from the transforms' values at that time (keyed ones through their curves).
//
// Deleting one instance renumbers the ones after it, and a connection from a per-instance element
// (worldMatrix[i]) stays with its instance: it moves to the instance's new number, and goes with
// a deleted instance. So the host documents instanced attributes, and so a shading assignment
// through instObjGroups[i] follows its instance when another is deleted.
#include "core_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vistrel_host {

namespace {

Matrix4 product(const Matrix4& a, const Matrix4& b) {
  Matrix4 c;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      c.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] +
                  a.m[i][3] * b.m[3][j];
    }
  }
  return c;
}

const std::vector<NodeId> kNoNodes;

// About one axis (0 x, 1 y, 2 z), for row vectors.
Matrix4 rotation(int axis, double angle) {
  Matrix4 r;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const int a = (axis + 1) % 3;
  const int b = (axis + 2) % 3;
  r.m[a][a] = c;
  r.m[a][b] = s;
  r.m[b][a] = -s;
  r.m[b][b] = c;
  return r;
}

// The axes in the order each rotate order (xyz, yzx, zxy, xzy, yxz, zyx) turns about them.
const int kRotateOrders[6][3] = {{0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {2, 1, 0}};

}  // namespace

// Walked with a stack of its own, not the call stack: a hierarchy is as deep as a user makes it.
std::vector<DagPath> HostCore::pathsTo(NodeId id) const {
  std::vector<DagPath> paths;
  if (!inScene(id)) {
    return paths;
  }
  // The chain from the node up, each with the index of the next of its parents to follow.
  std::vector<std::pair<const Node*, std::size_t>> chain{{findNode(id), 0}};
  while (!chain.empty()) {
    const Node& node = *chain.back().first;
    const std::size_t next = chain.back().second++;
    if (next == 0 && node.parents.empty()) {
      DagPath& path = paths.emplace_back();
      path.reserve(chain.size());
      for (auto at = chain.rbegin(); at != chain.rend(); ++at) {
        path.push_back(at->first->id);
      }
    }
    const Node* above = next < node.parents.size() ? findNode(node.parents[next]) : nullptr;
    if (above != nullptr) {
      chain.emplace_back(above, 0);
    } else if (next >= node.parents.size()) {
      chain.pop_back();
    }
  }
  return paths;
}

// The paths through a node's first parent come first, then those through its second, and so
// on; the ancestors are indexed before the node, by a stack of its own.
const HostCore::InstanceIndex& HostCore::instanceIndexOf(NodeId id) const {
  if (const auto found = instanceIndex_.find(id); found != instanceIndex_.end()) {
    return found->second;
  }
  std::vector<NodeId> pending{id};
  while (!pending.empty()) {
    const NodeId at = pending.back();
    if (instanceIndex_.count(at) != 0) {
      pending.pop_back();
      continue;
    }
    const Node* node = findNode(at);
    bool ready = true;
    for (const NodeId parent : node != nullptr ? node->parents : kNoNodes) {
      if (instanceIndex_.count(parent) == 0) {
        pending.push_back(parent);
        ready = false;
      }
    }
    if (!ready) {
      continue;
    }
    InstanceIndex index;
    if (node != nullptr) {
      for (const NodeId parent : node->parents) {
        index.firstThrough.emplace(parent, index.paths);
        index.paths += instanceIndex_.at(parent).paths;
      }
      if (node->parents.empty()) {
        index.paths = 1;
      }
    }
    instanceIndex_.emplace(at, std::move(index));
    pending.pop_back();
  }
  return instanceIndex_.at(id);
}

// From the world down, each step adds where the paths through the step's parent begin: the
// path's length, not the number of the node's paths.
int HostCore::instanceNumber(const DagPath& path) const {
  if (path.empty() || !inScene(path.back())) {
    return -1;
  }
  const Node* top = findNode(path.front());
  if (top == nullptr || !top->parents.empty()) {
    return -1;
  }
  std::size_t number = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    // The paths through a node's first parent come first: no index for most nodes.
    const Node* node = findNode(path[i]);
    if (node != nullptr && !node->parents.empty() && node->parents.front() == path[i - 1]) {
      continue;
    }
    const InstanceIndex& index = instanceIndexOf(path[i]);
    const auto through = index.firstThrough.find(path[i - 1]);
    if (through == index.firstThrough.end()) {
      return -1;
    }
    number += through->second;
  }
  return number <= static_cast<std::size_t>(std::numeric_limits<int>::max())
             ? static_cast<int>(number)
             : -1;
}

void HostCore::forgetInstanceParent(Node& node, NodeId parent) {
  struct Held {
    NodeId destination;
    int attribute;
    DagPath path;  // the instance it is fed from
  };
  std::vector<Held> held;
  // The node and everything under it lose paths; each once, however many paths lead to it.
  std::vector<NodeId> below(1, node.id);
  std::unordered_set<NodeId> seen(below.begin(), below.end());
  for (std::size_t next = 0; next < below.size(); ++next) {
    const Node& n = *findNode(below[next]);
    for (const NodeId child : n.children) {
      if (seen.insert(child).second) {
        below.push_back(child);
      }
    }
    std::vector<DagPath> paths;
    for (const Destination& d : n.outgoing) {
      const Node* reader = findNode(d.node);
      const Source& source = reader->incoming[d.attribute];
      if (source.node != n.id || !attributeInfo(n, source.attribute)->worldMatrix) {
        continue;
      }
      if (paths.empty()) {
        paths = pathsTo(n.id);
      }
      if (source.element >= 0 && source.element < static_cast<int>(paths.size())) {
        held.push_back({d.node, d.attribute, paths[source.element]});
      }
    }
  }
  forgetParent(node, parent);
  for (const Held& h : held) {
    Node& reader = *findNode(h.destination);
    const std::vector<DagPath> paths = pathsTo(h.path.back());
    const auto found = std::find(paths.begin(), paths.end(), h.path);
    if (found != paths.end()) {
      reader.incoming[h.attribute].element = static_cast<int>(found - paths.begin());
    } else {
      unlink(reader, h.attribute);
    }
  }
}

Matrix4 HostCore::localMatrix(NodeId id, const EvalContext& context) const {
  const Node* node = findNode(id);
  if (node == nullptr || node->type->info.category != VH_TRANSFORM_NODE) {
    return Matrix4();
  }
  if (node->localMatrix != nullptr) {
    return *node->localMatrix;
  }
  double v[kTransformChannels];
  for (int i = 0; i < kTransformChannels; ++i) {
    readDouble(id, i, v[i], context);
  }
  Matrix4 local;
  for (int axis = 0; axis < 3; ++axis) {
    local.m[axis][axis] = v[kScaleX + axis];
  }
  const int order = static_cast<int>(v[kRotateOrder]);
  for (const int axis : kRotateOrders[order >= 0 && order < 6 ? order : 0]) {
    if (v[kRotateX + axis] != 0) {
      local = product(local, rotation(axis, v[kRotateX + axis]));
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    local.m[3][axis] = v[kTranslateX + axis];
  }
  return local;
}

// Nodes whose local matrix is the identity, bit for bit, are left out of the product, so that a
// path with one transform has that transform's matrix bit for bit (its signed zeros included,
// which compare equal to the identity's).
Matrix4 HostCore::pathMatrix(const DagPath& path, bool inclusive,
                             const EvalContext& context) const {
  static const Matrix4 kIdentity;
  Matrix4 matrix;
  bool any = false;
  const std::size_t count = inclusive || path.empty() ? path.size() : path.size() - 1;
  for (std::size_t i = count; i > 0; --i) {
    const Matrix4 local = localMatrix(path[i - 1], context);
    if (std::memcmp(&local, &kIdentity, sizeof local) == 0) {
      continue;
    }
    matrix = any ? product(matrix, local) : local;
    any = true;
  }
  return matrix;
}

bool HostCore::setTransformMatrix(NodeId id, const Matrix4& matrix, std::string* error) {
  Node* node = findNode(id);
  if (node == nullptr || node->type->info.category != VH_TRANSFORM_NODE) {
    setError(error, "\"" + nameOf(id) + "\" is not a transform");
    return false;
  }
  node->localMatrix = std::make_shared<const Matrix4>(matrix);
  return true;
}

bool HostCore::addParent(NodeId childId, NodeId parentId, std::string* error) {
  Node* child = findNode(childId);
  Node* parent = findNode(parentId);
  if (child == nullptr || parent == nullptr || !child->inScene || !parent->inScene ||
      parent->type->info.category != VH_TRANSFORM_NODE || child->parents.empty()) {
    setError(error,
             "\"" + nameOf(childId) + "\" cannot be instanced under \"" + nameOf(parentId) + "\"");
    return false;
  }
  if (isAbove(childId, parentId)) {
    setError(error, "\"" + nameOf(parentId) + "\" is below \"" + nameOf(childId) + "\"");
    return false;
  }
  // Looked for in the shorter list: a new transform over a much-instanced shape has no children.
  const bool under = child->parents.size() <= parent->children.size()
                         ? std::find(child->parents.begin(), child->parents.end(), parentId) !=
                               child->parents.end()
                         : std::find(parent->children.begin(), parent->children.end(), childId) !=
                               parent->children.end();
  if (under) {
    setError(error, "\"" + nameOf(childId) + "\" is under \"" + nameOf(parentId) + "\" already");
    return false;
  }
  child->parents.push_back(parentId);
  parent->children.push_back(childId);
  dagChanged();
  return true;
}

NodeId HostCore::instanceTransform(NodeId id, std::string* error) {
  const Node* original = findNode(id);
  if (original == nullptr || !original->inScene ||
      original->type->info.category != VH_TRANSFORM_NODE) {
    setError(error, "\"" + nameOf(id) + "\" is not a transform");
    return -1;
  }
  const NodeId copy = makeNode("transform", 0, false, error);
  placeNode(copy, -1, original->name);
  Node& made = *findNode(copy);
  for (int i = 0; i < kTransformChannels; ++i) {
    made.values[i] = original->values[i];
  }
  made.localMatrix = original->localMatrix;
  for (const NodeId child : original->children) {
    addParent(child, copy, nullptr);
  }
  return copy;
}

// The node is on a path to the other (or is it). Searched up from the one and down from the other
// by turns, so that the cost is the smaller side's: a new node placed under a deep hierarchy, or a
// deep hierarchy placed under a new node, costs the same at any depth.
bool HostCore::isAbove(NodeId node, NodeId below) const {
  if (node == below) {
    return true;
  }
  std::vector<NodeId> up{below};
  std::vector<NodeId> down{node};
  std::unordered_set<NodeId> seenUp{below};
  std::unordered_set<NodeId> seenDown{node};
  std::size_t nextUp = 0;
  std::size_t nextDown = 0;
  while (nextUp < up.size() && nextDown < down.size()) {
    const Node* upper = findNode(up[nextUp++]);
    for (const NodeId parent : upper != nullptr ? upper->parents : kNoNodes) {
      if (parent == node || seenDown.count(parent) != 0) {
        return true;
      }
      if (seenUp.insert(parent).second) {
        up.push_back(parent);
      }
    }
    const Node* lower = findNode(down[nextDown++]);
    for (const NodeId child : lower != nullptr ? lower->children : kNoNodes) {
      if (child == below || seenUp.count(child) != 0) {
        return true;
      }
      if (seenDown.insert(child).second) {
        down.push_back(child);
      }
    }
  }
  return false;
}

// Each node before the nodes below it, children in their order, from a stack of its own: a
// hierarchy is as deep as a user makes it.
NodeId HostCore::copyBelow(NodeId originalId, NodeId parentId, std::string* error) {
  std::vector<std::pair<NodeId, NodeId>> pending{
      {originalId, parentId}};  // original, its copy's parent
  NodeId top = -1;
  while (!pending.empty()) {
    const auto [from, under] = pending.back();
    pending.pop_back();
    const Node* original = findNode(from);
    const NodeId copyId = makeNode(original->type->info.name, original->type->info.id, true, error);
    if (copyId < 0) {
      return -1;
    }
    Node& copy = *findNode(copyId);
    copy.values = original->values;
    if (const Mesh* mesh = meshes_.find(from)) {
      meshes_.set(copyId, *mesh);
    }
    copy.localMatrix = original->localMatrix;
    if (under < 0) {
      placeNode(copyId, -1, original->name);
    } else {
      copy.inScene = true;
      copy.parents.assign(1, under);
      findNode(under)->children.push_back(copyId);
      dagChanged();
      copy.name = freeNameBeside(copyId, original->name);
      names_.claim(copy.name, copyId);
    }
    if (top < 0) {
      top = copyId;
    }
    for (auto child = original->children.rbegin(); child != original->children.rend(); ++child) {
      pending.emplace_back(*child, copyId);
    }
  }
  return top;
}

NodeId HostCore::duplicateTransform(NodeId id, std::string* error) {
  const Node* original = findNode(id);
  if (original == nullptr || !original->inScene ||
      original->type->info.category != VH_TRANSFORM_NODE) {
    setError(error, "\"" + nameOf(id) + "\" is not a transform");
    return -1;
  }
  return copyBelow(id, -1, error);
}

bool HostCore::reparent(NodeId childId, NodeId parentId, std::string* error) {
  Node* child = findNode(childId);
  Node* parent = findNode(parentId);
  if (child == nullptr || !child->inScene || (parentId >= 0 && parent == nullptr) ||
      (parent != nullptr && parent->type->info.category != VH_TRANSFORM_NODE)) {
    setError(error, "cannot parent \"" + nameOf(childId) + "\" to \"" + nameOf(parentId) + "\"");
    return false;
  }
  if (parent != nullptr && isAbove(childId, parentId)) {
    setError(error, "\"" + nameOf(parentId) + "\" is below \"" + nameOf(childId) + "\"");
    return false;
  }
  if (isShape(child->type->info.category) && parent == nullptr) {
    setError(error, "a shape needs a transform above it");
    return false;
  }
  for (const NodeId above : std::vector<NodeId>(child->parents)) {
    forgetParent(*child, above);
  }
  if (parent != nullptr) {
    child->parents.push_back(parentId);
    parent->children.push_back(childId);
    dagChanged();
  }
  const std::string free = freeNameBeside(childId, child->name);  // a sibling may have it
  if (free != child->name) {
    names_.release(child->name, childId);
    child->name = free;
    names_.claim(free, childId);
  }
  return true;
}

}  // namespace vistrel_host
