// Attribute values. A value is set only on a writable, unconnected attribute of its kind, and is
// held as the attribute's type holds it (asStored). A plug reads through its connections the
// value of the attribute that holds it, times the connection's unit conversion and converted to
// the reading attribute's type at each step; a matrix never given a value reads as the identity,
// and a worldMatrix element is its path's inclusive matrix. Every read is at the time of its
// evaluation context (scene_time.h), which it passes along each connection; an animation
// curve's output is the curve's value at that time (anim_curves.h).
#include "core_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace vistrel_host {

bool Matrix4::operator==(const Matrix4& other) const {
  return std::equal(&m[0][0], &m[0][0] + 16, &other.m[0][0]);
}

int HostCore::attributeIndex(NodeId node, const char* name, int* element) const {
  const Node* found = findNode(node);
  if (found == nullptr || name == nullptr) {
    return -1;
  }
  if (element != nullptr) {
    *element = 0;
  }
  // An array attribute's element, as a user names it ("worldMatrix[1]").
  const std::size_t length = std::strlen(name);
  const char* open = std::strchr(name, '[');
  if (open != nullptr && length > 2 && name[length - 1] == ']') {
    char* end = nullptr;
    const long index = std::strtol(open + 1, &end, 10);
    if (end != name + length - 1 || end == open + 1 || index < 0 || index > 1000000) {
      return -1;
    }
    const int array = attributeIndex(node, std::string(name, open).c_str(), nullptr);
    if (array < 0 || !attributeInfo(*found, array)->array) {
      return -1;
    }
    if (element != nullptr) {
      *element = static_cast<int>(index);
    }
    return array;
  }
  const auto& attributes = found->type->attributes;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributeInfoOf(attributes[i]).longName == name) {
      return static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributeInfoOf(attributes[i]).shortName == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

VhObject* HostCore::attributeObject(NodeId node, int attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr || attribute < 0 ||
      attribute >= static_cast<int>(found->type->attributes.size())) {
    return nullptr;
  }
  return found->type->attributes[attribute].get();
}

const AttributeInfo* HostCore::attributeInfo(const Node& node, int attribute) const {
  if (attribute < 0 || attribute >= static_cast<int>(node.type->attributes.size())) {
    return nullptr;
  }
  return &attributeInfoOf(node.type->attributes[attribute]);
}

HostCore::Value* HostCore::settableValue(NodeId node, const std::string& attribute, bool numeric,
                                         int components, const AttributeInfo** info,
                                         std::string* error) {
  Node* found = findNode(node);
  const int index = attributeIndex(node, attribute);
  if (found == nullptr || index < 0) {
    setError(error, "no attribute \"" + attribute + "\" on node " + std::to_string(node));
    return nullptr;
  }
  *info = attributeInfo(*found, index);
  if ((*info)->numeric != numeric || (*info)->components != components || !(*info)->writable ||
      found->incoming[index].node >= 0) {
    setError(error, "\"" + attribute + "\" is not a writable, unconnected " +
                        (!numeric          ? "matrix"
                         : components == 1 ? "number"
                                           : "colour"));
    return nullptr;
  }
  return &found->values[index];
}

bool HostCore::setDouble(NodeId node, const std::string& attribute, double value,
                         std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, true, 1, &info, error);
  if (slot == nullptr) {
    return false;
  }
  slot->number = asStored(*info, value);
  return true;
}

bool HostCore::setComponents(NodeId node, const std::string& attribute,
                             const std::array<double, 3>& value, std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, true, 3, &info, error);
  if (slot == nullptr) {
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    slot->components[i] = asStored(*info, value[i]);
  }
  return true;
}

bool HostCore::setMatrix(NodeId node, const std::string& attribute, const Matrix4& value,
                         std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, false, 1, &info, error);
  if (slot == nullptr) {
    return false;
  }
  slot->matrix = std::make_shared<const Matrix4>(value);
  return true;
}

bool HostCore::setMatrix(NodeId node, const std::string& attribute, const double (&value)[4][4],
                         std::string* error) {
  Matrix4 matrix;
  std::copy(&value[0][0], &value[0][0] + 16, &matrix.m[0][0]);
  return setMatrix(node, attribute, matrix, error);
}

// The value a plug reads: through its connections to the attribute that holds it.
const HostCore::Value* HostCore::resolve(NodeId node, int attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr || attributeInfo(*found, attribute) == nullptr) {
    return nullptr;
  }
  const Source& source = found->incoming[attribute];
  if (source.node >= 0) {
    return resolve(source.node, source.attribute);
  }
  return &found->values[attribute];
}

int HostCore::readDouble(NodeId node, int attribute, double& value,
                         const EvalContext& context) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || !info->numeric || info->components != 1) {
    return VH_INVALID_PARAMETER;
  }
  const Source& source = found->incoming[attribute];
  if (source.node < 0) {
    value = info->curveOutput ? curves_.evaluate(node, time_.ticksOf(context))
                              : found->values[attribute].number;
    return VH_SUCCESS;
  }
  double upstream = 0;
  const int status = readDouble(source.node, source.attribute, upstream, context);
  if (status == VH_SUCCESS) {
    value = asStored(*info, source.factor != 1 ? upstream * source.factor : upstream);
  }
  return status;
}

int HostCore::readMatrix(NodeId node, int attribute, int element, Matrix4& value,
                         const EvalContext& context) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || info->numeric) {
    return VH_INVALID_PARAMETER;
  }
  if (info->worldMatrix) {
    const std::vector<DagPath> paths = pathsTo(node);
    if (element < 0 || element >= static_cast<int>(paths.size())) {
      return VH_INVALID_PARAMETER;  // no such instance
    }
    value = pathMatrix(paths[element], true, context);
    return VH_SUCCESS;
  }
  const Source& source = found->incoming[attribute];
  if (source.node >= 0) {
    return readMatrix(source.node, source.attribute, source.element, value, context);
  }
  // A matrix attribute that was never given a value reads as the identity.
  const Value& held = found->values[attribute];
  value = held.matrix != nullptr   ? *held.matrix
          : info->hasMatrixDefault ? info->matrixDefault
                                   : Matrix4();
  return VH_SUCCESS;
}

int HostCore::readComponents(NodeId node, int attribute, std::array<double, 3>& value) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || !info->numeric || info->components != 3) {
    return VH_INVALID_PARAMETER;
  }
  value = resolve(node, attribute)->components;
  return VH_SUCCESS;
}

NodeId HostCore::nodeOf(const VhObject* object) const {
  const NodeObject* node = objectAs<NodeObject>(object);
  return node != nullptr ? node->node : -1;
}

int HostCore::attributeIndexOf(NodeId node, const VhObject* attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr) {
    return -1;
  }
  const auto& attributes = found->type->attributes;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributes[i].get() == attribute) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace vistrel_host
