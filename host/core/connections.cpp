// Connections: one source per destination attribute, between attributes of the same kind,
// both connectable and the destination writable, and never a cycle. Each end knows the other,
// so a node's connections go with it without a look at the rest of the scene.
//
// Units, as the host documents its unit conversion: a connection from a distance or an angle to
// a plain number (or back) gets a unitConversion between them, whose factor takes the value
// from the internal unit (centimetres, radians) to the working unit (currentUnit -linear; angles
// in degrees), fixed when the connection is made; between two unit attributes there is none.
// The stand-in keeps the factor on the connection rather than as a node of its own.
#include "core_internal.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace vistrel_host {

bool HostCore::connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
                       const std::string& destinationAttribute, std::string* error) {
  int fromElement = 0;
  const int fromIndex = attributeIndex(source, sourceAttribute.c_str(), &fromElement);
  const int toIndex = attributeIndex(destination, destinationAttribute);
  if (fromIndex < 0 || toIndex < 0) {
    setError(error, "no plug " + std::to_string(source) + "." + sourceAttribute + " or " +
                        std::to_string(destination) + "." + destinationAttribute);
    return false;
  }
  return connect(source, fromIndex, fromElement, destination, toIndex, error);
}

namespace {

// What the value is multiplied by on its way from the one attribute to the other.
double conversionFactor(const AttributeInfo& from, const AttributeInfo& to, int linearUnit) {
  const bool plainDestination = to.unitType == kNoUnit && to.numeric && !to.enumeration;
  const bool plainSource = from.unitType == kNoUnit && from.numeric && !from.enumeration;
  const double degrees = 180.0 / 3.14159265358979323846;
  if (from.unitType == kDistanceUnit && plainDestination) {
    return 1.0 / Units::centimetresPer(linearUnit);
  }
  if (from.unitType == kAngleUnit && plainDestination) {
    return degrees;
  }
  if (to.unitType == kDistanceUnit && plainSource) {
    return Units::centimetresPer(linearUnit);
  }
  if (to.unitType == kAngleUnit && plainSource) {
    return 1.0 / degrees;
  }
  return 1.0;
}

}  // namespace

bool HostCore::connect(NodeId source, int fromIndex, int fromElement, NodeId destination,
                       int toIndex, std::string* error) {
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
  to->incoming[toIndex].element = fromInfo.array ? fromElement : 0;
  to->incoming[toIndex].factor = conversionFactor(fromInfo, toInfo, units_.linear());
  from->outgoing.push_back({destination, toIndex});
  return true;
}

std::vector<std::pair<NodeId, int>> HostCore::connectionsOf(NodeId node, int attribute,
                                                            bool asDestination,
                                                            bool asSource) const {
  std::vector<std::pair<NodeId, int>> found;
  const Node* n = findNode(node);
  if (n == nullptr || attribute < 0 || attribute >= static_cast<int>(n->incoming.size())) {
    return found;
  }
  if (asDestination && n->incoming[attribute].node >= 0) {
    found.emplace_back(n->incoming[attribute].node, n->incoming[attribute].attribute);
  }
  if (asSource) {
    for (const Destination& d : n->outgoing) {
      // outgoing holds every connection out of the node; keep this attribute's.
      const Node* to = findNode(d.node);
      if (to != nullptr && to->incoming[d.attribute].node == node &&
          to->incoming[d.attribute].attribute == attribute) {
        found.emplace_back(d.node, d.attribute);
      }
    }
  }
  return found;
}

int HostCore::sourceElement(NodeId destination, int attribute) const {
  const Node* n = findNode(destination);
  if (n == nullptr || attribute < 0 || attribute >= static_cast<int>(n->incoming.size()) ||
      n->incoming[attribute].node < 0) {
    return -1;
  }
  return n->incoming[attribute].element;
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
    // A source may feed thousands (defaultResolution feeds every frustum). Undo takes the newest
    // connection back first and a teardown the oldest: looking from both ends finds either at
    // once, and the order of the others stays.
    const NodeId self = destination.id;
    auto& out = from->outgoing;
    const auto isLink = [&](const Destination& d) {
      return d.node == self && d.attribute == attribute;
    };
    std::size_t front = 0;
    std::size_t back = out.size();
    while (front < back) {
      if (isLink(out[--back])) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(back));
        break;
      }
      if (front < back && isLink(out[front])) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(front));
        break;
      }
      ++front;
    }
  }
  source = Source();
}

}  // namespace vistrel_host

int vh_plug_connections(const VhObject* plug, int asDestination, int asSource, VhObject* list) {
  auto* l = vistrel_host::objectAs<vistrel_host::SelectionListObject>(list);
  if (l == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  l->nodes.clear();
  if (const int failure = faultOf(vistrel_host::HostOperation::ConnectedTo)) {
    return failure;
  }
  const auto* p = vistrel_host::objectAs<vistrel_host::PlugObject>(plug);
  if (p == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  const int sourceElement = core().sourceElement(p->node, p->attribute);
  for (const auto& end :
       core().connectionsOf(p->node, p->attribute, asDestination != 0, asSource != 0)) {
    auto* connected = new vistrel_host::PlugObject;
    connected->node = end.first;
    connected->attribute = end.second;
    if (asDestination != 0 && l->nodes.empty() && sourceElement >= 0) {
      connected->element = sourceElement;  // the source comes first
    }
    l->nodes.emplace_back(connected);
  }
  return VH_SUCCESS;
}
