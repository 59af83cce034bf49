// Animation curves and keying (anim_curves.h has the rules): the curves' values at a time, the
// curve node types, and setKeyframe, which connects a curve to the attribute it keys.
#include "core_internal.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace vistrel_host {

void AnimCurves::setKey(NodeId curve, bool stepped, double ticks, double value) {
  auto made = curves_.emplace(curve, Curve());
  Curve& c = made.first->second;
  if (made.second) {
    c.stepped = stepped;
  }
  const auto at = std::lower_bound(c.keys.begin(), c.keys.end(), ticks,
                                   [](const Key& key, double t) { return key.ticks < t; });
  if (at != c.keys.end() && at->ticks == ticks) {
    at->value = value;
  } else {
    c.keys.insert(at, Key{ticks, value});
  }
}

std::vector<AnimCurves::Key> AnimCurves::keys(NodeId curve) const {
  const auto found = curves_.find(curve);
  return found != curves_.end() ? found->second.keys : std::vector<Key>();
}

double AnimCurves::evaluate(NodeId curve, double ticks) const {
  const auto found = curves_.find(curve);
  if (found == curves_.end() || found->second.keys.empty()) {
    return 0;
  }
  const std::vector<Key>& keys = found->second.keys;
  if (!(ticks > keys.front().ticks)) {
    return keys.front().value;
  }
  if (!(ticks < keys.back().ticks)) {
    return keys.back().value;
  }
  // The first key after the time, and the one before it.
  const auto after = std::upper_bound(keys.begin(), keys.end(), ticks,
                                      [](double t, const Key& key) { return t < key.ticks; });
  const Key& a = *(after - 1);
  const Key& b = *after;
  if (found->second.stepped || ticks == a.ticks) {
    return a.value;
  }
  const double f = (ticks - a.ticks) / (b.ticks - a.ticks);
  return a.value + (b.value - a.value) * f;
}

namespace {

// The curve node's one attribute: its value at the time of the read, computed, so not writable.
ObjectRef curveOutput(int unitType) {
  auto* attribute = new AttributeObject;
  attribute->info.longName = "output";
  attribute->info.shortName = "o";
  attribute->info.numeric = true;
  attribute->info.type = kDoubleNumericType;
  attribute->info.unitType = unitType;
  attribute->info.writable = false;
  attribute->info.curveOutput = true;
  return ObjectRef(attribute);
}

// The curve type that keys an attribute of the unit type.
const char* curveTypeFor(int unitType) {
  return unitType == kDistanceUnit ? "animCurveTL"
         : unitType == kAngleUnit  ? "animCurveTA"
                                   : "animCurveTU";
}

}  // namespace

void HostCore::addCurveTypes() {
  const int unitTypes[] = {kDistanceUnit, kAngleUnit, kNoUnit};
  const unsigned ids[] = {0x50435456, 0x50435457, 0x50435458};
  for (int i = 0; i < 3; ++i) {
    auto type = std::make_unique<NodeType>();
    type->info.name = curveTypeFor(unitTypes[i]);
    type->info.id = ids[i];
    type->info.kind = kDependNodeKind;
    type->info.category = VH_DEPENDENCY_NODE;
    type->attributes.push_back(curveOutput(unitTypes[i]));
    types_.push_back(std::move(type));
  }
}

bool HostCore::setKeyframe(NodeId node, const std::string& attribute, double ticks, double value,
                           std::string* error) {
  Node* target = findNode(node);
  const int index = target != nullptr && target->inScene ? attributeIndex(node, attribute) : -1;
  const AttributeInfo* info = index >= 0 ? attributeInfo(*target, index) : nullptr;
  if (info == nullptr) {
    setError(error, "No attribute \"" + attribute + "\" on \"" + nameOf(node) + "\"");
    return false;
  }
  const std::string plug = target->name + "." + info->longName;
  if (!info->numeric || info->components != 1 || info->array || !info->writable) {
    setError(error, "\"" + plug + "\" is not a number that can be keyed");
    return false;
  }
  const Source& source = target->incoming[index];
  NodeId curve = source.node;
  if (curve >= 0 && !attributeInfo(*findNode(curve), source.attribute)->curveOutput) {
    setError(error, "\"" + plug + "\" has an incoming connection and cannot be keyed");
    return false;
  }
  if (curve < 0) {
    curve = makeNode(curveTypeFor(info->unitType), 0, false, error);
    if (curve < 0) {
      return false;
    }
    placeNode(curve, -1, target->name + "_" + info->longName);
    if (!connect(curve, 0, 0, node, index, error)) {
      destroyNode(curve);
      return false;
    }
  }
  curves_.setKey(curve, info->type == kBooleanNumericType || info->enumeration, ticks, value);
  return true;
}

NodeId HostCore::curveOf(NodeId node, int attribute) const {
  const Node* target = findNode(node);
  if (target == nullptr || attribute < 0 ||
      attribute >= static_cast<int>(target->incoming.size())) {
    return -1;
  }
  const Source& source = target->incoming[attribute];
  const Node* from = findNode(source.node);
  return from != nullptr && attributeInfo(*from, source.attribute)->curveOutput ? source.node : -1;
}

}  // namespace vistrel_host
