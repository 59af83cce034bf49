// Nodes and the DAG. A node is made out of the scene (makeNode, for a modifier) and placed in it
// under a parent with a name; createNode does both, and a shape type (a camera, a locator) comes
// with a transform above it. Destroying a node destroys what is below it (an instanced child only
// loses that parent), its connections at both ends, and each transform above it that nothing
// else is below then; it costs the same at any scene size.
#include "core_internal.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vistrel_host {

NodeId HostCore::makeNode(const std::string& typeName, unsigned typeId, bool byId,
                          std::string* error) {
  NodeType* type = nullptr;
  for (const auto& known : types_) {
    if (byId ? known->info.id == typeId : known->info.name == typeName) {
      type = known.get();
    }
  }
  const std::string label = byId ? "type id " + std::to_string(typeId) : "\"" + typeName + "\"";
  if (type == nullptr) {
    setError(error, "unknown node type " + label);
    return -1;
  }
  if (type->creator != nullptr && nodeBridge_ == nullptr) {
    setError(error, "no host SDK is loaded to create " + label);
    return -1;
  }
  const NodeId id = nextNode_;
  auto* object = new NodeObject;
  object->node = id;
  ObjectRef objectRef(object);
  void* created = nullptr;
  if (type->creator != nullptr) {
    created = nodeBridge_->createNode(type->creator, object);
    if (created == nullptr) {
      setError(error, "the creator of " + label + " returned no node");
      object->node = -1;
      return -1;
    }
  }
  ++nextNode_;
  auto node = std::make_unique<Node>();
  node->type = type;
  node->id = id;
  node->instance = created;
  node->object = objectRef;
  node->values.reserve(type->attributes.size());
  for (const ObjectRef& attribute : type->attributes) {
    const AttributeInfo& info = attributeInfoOf(attribute);
    Value value;
    value.number = info.numericDefault;
    value.components = info.componentDefaults;
    node->values.push_back(value);
  }
  node->incoming.resize(type->attributes.size());
  ++type->liveNodes;
  nodes_[id] = std::move(node);
  return id;
}

void HostCore::placeNode(NodeId id, NodeId parent, const std::string& name) {
  Node* node = findNode(id);
  if (node == nullptr || node->inScene) {
    return;
  }
  node->inScene = true;
  if (Node* above = findNode(parent)) {
    node->parents.assign(1, parent);
    above->children.push_back(id);
    dagChanged();
  }
  node->name = names_.free(name.empty() ? node->type->info.name + "1" : name);
  names_.claim(node->name, id);
}

void HostCore::forgetParent(Node& node, NodeId parent) {
  node.parents.erase(std::remove(node.parents.begin(), node.parents.end(), parent),
                     node.parents.end());
  if (Node* above = findNode(parent)) {
    auto& siblings = above->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), node.id), siblings.end());
  }
  dagChanged();
}

void HostCore::unplaceNode(NodeId id) {
  Node* node = findNode(id);
  if (node == nullptr || !node->inScene) {
    return;
  }
  selection_.forget(id);
  // Its own list of parents goes at once: a shape with many instances leaves in linear time.
  for (const NodeId parent : node->parents) {
    if (Node* above = findNode(parent)) {
      auto& siblings = above->children;
      siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
    }
  }
  node->parents.clear();
  dagChanged();
  names_.release(node->name, id);
  node->name.clear();
  node->inScene = false;
}

bool HostCore::inScene(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr && node->inScene;
}

NodeId HostCore::parentOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr && !node->parents.empty() ? node->parents.front() : -1;
}

std::vector<NodeId> HostCore::parentsOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr ? node->parents : std::vector<NodeId>();
}

std::vector<NodeId> HostCore::childrenOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr ? node->children : std::vector<NodeId>();
}

int HostCore::categoryOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr ? node->type->info.category : VH_NOT_A_NODE;
}

NodeId HostCore::createNode(const std::string& typeName, std::string* error) {
  const NodeId id = makeNode(typeName, 0, false, error);
  if (id < 0) {
    return id;
  }
  if (!isShape(categoryOf(id))) {
    placeNode(id, -1, "");
    return id;
  }
  std::string transformName = "transform1";
  std::string shapeName = typeName + "1";
  if (typeName == "camera") {
    // As the host's camera command names them: one number for both.
    const int n = names_.sharedFreeNumber("camera", "cameraShape");
    transformName = "camera" + std::to_string(n);
    shapeName = "cameraShape" + std::to_string(n);
  }
  const NodeId transform = makeNode("transform", 0, false, error);
  placeNode(transform, -1, transformName);
  placeNode(id, transform, shapeName);
  return id;
}

std::vector<std::string> HostCore::describeScene() const {
  std::vector<std::string> lines;
  std::vector<std::string> links;
  for (const NodeId id : nodes()) {
    const Node& node = *findNode(id);
    std::string line = node.name + " " + node.type->info.name;
    for (std::size_t p = 0; p < node.parents.size(); ++p) {
      line += (p == 0 ? " under " : ", ") + nameOf(node.parents[p]);
    }
    lines.push_back(line);
    for (int i = 0; i < static_cast<int>(node.incoming.size()); ++i) {
      const Source& source = node.incoming[i];
      if (source.node < 0) {
        continue;
      }
      const Node& from = *findNode(source.node);
      const AttributeInfo& fromInfo = *attributeInfo(from, source.attribute);
      std::string link = from.name + "." + fromInfo.longName +
                         (fromInfo.array ? "[" + std::to_string(source.element) + "]" : "") +
                         " -> " + node.name + "." + attributeInfo(node, i)->longName;
      if (source.factor != 1) {
        std::ostringstream factor;
        factor << source.factor;
        link += " (unit conversion " + factor.str() + ")";
      }
      links.push_back(link);
    }
  }
  std::sort(lines.begin(), lines.end());
  std::sort(links.begin(), links.end());
  lines.insert(lines.end(), links.begin(), links.end());
  return lines;
}

// The nodes below are found with a stack of their own, not the call stack (a hierarchy is as deep
// as a user makes it), and removed children first; then each transform above that nothing is
// below any more, upward.
bool HostCore::destroyNode(NodeId id) {
  if (findNode(id) == nullptr) {
    return false;
  }
  std::vector<NodeId> doomed;  // each after every node below it
  std::vector<std::pair<NodeId, std::size_t>> walk{{id, 0}};
  while (!walk.empty()) {
    const NodeId at = walk.back().first;
    const std::size_t next = walk.back().second;
    Node& node = *findNode(at);
    if (next == node.children.size()) {
      doomed.push_back(at);
      walk.pop_back();
      continue;
    }
    Node* below = findNode(node.children[next]);
    if (below != nullptr && below->parents.size() > 1) {
      // An instance: its other paths stay, and it leaves children.
      forgetInstanceParent(*below, at);
    } else {
      ++walk.back().second;
      if (below != nullptr) {
        walk.emplace_back(below->id, 0);
      }
    }
  }
  // Taken from the back: each node's parents in their order.
  std::vector<NodeId> above(findNode(id)->parents.rbegin(), findNode(id)->parents.rend());
  for (const NodeId gone : doomed) {
    destroyAlone(*findNode(gone));
  }
  while (!above.empty()) {
    const NodeId parent = above.back();
    above.pop_back();
    Node* node = findNode(parent);
    if (node != nullptr && node->children.empty() &&
        node->type->info.category == VH_TRANSFORM_NODE) {
      above.insert(above.end(), node->parents.rbegin(), node->parents.rend());
      destroyAlone(*node);
    }
  }
  return true;
}

void HostCore::destroyAlone(Node& node) {
  const NodeId id = node.id;
  unplaceNode(id);
  for (int i = 0; i < static_cast<int>(node.incoming.size()); ++i) {
    unlink(node, i);
  }
  for (const Destination& d : node.outgoing) {
    if (Node* reader = findNode(d.node)) {
      reader->incoming[d.attribute] = Source();
    }
  }
  // Freed by the module's own deleting destructor.
  if (node.instance != nullptr && nodeBridge_ != nullptr) {
    nodeBridge_->destroyNode(node.instance);
  }
  node.object.as<NodeObject>()->node = -1;
  curves_.forget(id);
  meshes_.forget(id);
  --node.type->liveNodes;
  nodes_.erase(id);
  dagChanged();
}

std::vector<NodeId> HostCore::nodes() const {
  std::vector<NodeId> ids;
  ids.reserve(nodes_.size());
  for (const auto& entry : nodes_) {
    if (entry.second->inScene) {
      ids.push_back(entry.first);
    }
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

HostCore::Node* HostCore::findNode(NodeId node) const {
  auto found = nodes_.find(node);
  return found != nodes_.end() ? found->second.get() : nullptr;
}

void* HostCore::instance(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->instance : nullptr;
}

VhObject* HostCore::nodeObject(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->object.get() : nullptr;
}

std::string HostCore::typeNameOf(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->type->info.name : std::string();
}

}  // namespace vistrel_host

using vistrel_host::NodeId;

int vh_node_category(const VhObject* node) {
  const NodeId id = core().nodeOf(node);
  return id >= 0 ? core().categoryOf(id) : VH_NOT_A_NODE;
}

VhObject* vh_node_parent(const VhObject* node) {
  return handOut(core().nodeObject(core().parentOf(core().nodeOf(node))));
}

unsigned vh_node_parent_count(const VhObject* node) {
  return static_cast<unsigned>(core().parentsOf(core().nodeOf(node)).size());
}

VhObject* vh_node_parent_at(const VhObject* node, unsigned index) {
  const std::vector<NodeId> parents = core().parentsOf(core().nodeOf(node));
  return handOut(index < parents.size() ? core().nodeObject(parents[index]) : nullptr);
}

unsigned vh_node_child_count(const VhObject* node) {
  return static_cast<unsigned>(core().childrenOf(core().nodeOf(node)).size());
}

VhObject* vh_node_child(const VhObject* node, unsigned index) {
  const std::vector<NodeId> children = core().childrenOf(core().nodeOf(node));
  return handOut(index < children.size() ? core().nodeObject(children[index]) : nullptr);
}
