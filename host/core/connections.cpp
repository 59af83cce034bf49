// Connections: one source per destination attribute, between attributes of the same kind,
// both connectable and the destination writable, and never a cycle. Each end knows the other,
// so a node's connections go with it without a look at the rest of the scene.
#include "core_internal.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace vistrel_host {

bool HostCore::connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
                       const std::string& destinationAttribute, std::string* error) {
  const int fromIndex = attributeIndex(source, sourceAttribute);
  const int toIndex = attributeIndex(destination, destinationAttribute);
  if (fromIndex < 0 || toIndex < 0) {
    setError(error, "no plug " + std::to_string(source) + "." + sourceAttribute + " or " +
                        std::to_string(destination) + "." + destinationAttribute);
    return false;
  }
  return connect(source, fromIndex, destination, toIndex, error);
}

bool HostCore::connect(NodeId source, int fromIndex, NodeId destination, int toIndex,
                       std::string* error) {
  Node* from = findNode(source);
  Node* to = findNode(destination);
  if (from == nullptr || to == nullptr || attributeInfo(*from, fromIndex) == nullptr ||
      attributeInfo(*to, toIndex) == nullptr) {
    setError(error, "no such plug");
    return false;
  }
  const std::string sourceAttribute = attributeInfo(*from, fromIndex)->longName;
  const std::string destinationAttribute = attributeInfo(*to, toIndex)->longName;
  const AttributeInfo& fromInfo = *attributeInfo(*from, fromIndex);
  const AttributeInfo& toInfo = *attributeInfo(*to, toIndex);
  if (!fromInfo.connectable || !toInfo.connectable || !toInfo.writable) {
    setError(error,
             "\"" + sourceAttribute + "\" -> \"" + destinationAttribute + "\": not connectable");
    return false;
  }
  if (fromInfo.numeric != toInfo.numeric || fromInfo.components != toInfo.components) {
    setError(error,
             "\"" + sourceAttribute + "\" -> \"" + destinationAttribute + "\": incompatible types");
    return false;
  }
  if (to->incoming[toIndex].node >= 0) {
    setError(error, "\"" + destinationAttribute + "\" is already connected");
    return false;
  }
  // Refuse a cycle: the source must not already be fed by the destination.
  std::set<std::pair<NodeId, int>> seen;
  NodeId n = source;
  int a = fromIndex;
  while (n >= 0 && seen.insert({n, a}).second) {
    if (n == destination && a == toIndex) {
      setError(error, "connection would make a cycle");
      return false;
    }
    const Source next = findNode(n)->incoming[a];
    n = next.node;
    a = next.attribute;
  }
  to->incoming[toIndex].node = source;
  to->incoming[toIndex].attribute = fromIndex;
  from->outgoing.push_back({destination, toIndex});
  return true;
}

bool HostCore::disconnect(NodeId destination, const std::string& destinationAttribute) {
  return disconnect(destination, attributeIndex(destination, destinationAttribute));
}

bool HostCore::disconnect(NodeId destination, int index) {
  Node* to = findNode(destination);
  if (to == nullptr || attributeInfo(*to, index) == nullptr) {
    return false;
  }
  if (to->incoming[index].node < 0) {
    return false;
  }
  unlink(*to, index);
  return true;
}

// Forgets the connection into the destination's attribute, on both of its ends.
void HostCore::unlink(Node& destination, int attribute) {
  Source& source = destination.incoming[attribute];
  if (source.node < 0) {
    return;
  }
  if (Node* from = findNode(source.node)) {
    const NodeId self = nodeOf(destination.object.get());
    auto& out = from->outgoing;
    const auto link = std::find_if(out.begin(), out.end(), [&](const Destination& d) {
      return d.node == self && d.attribute == attribute;
    });
    if (link != out.end()) {
      out.erase(link);
    }
  }
  source = Source();
}

}  // namespace vistrel_host
