// What the core's files share and nothing outside them sees: the host's numbering of the types
// it builds in, and the small steps every concern takes.
#ifndef VISTREL_HOST_CORE_INTERNAL_H
#define VISTREL_HOST_CORE_INTERNAL_H

#include "host_core.h"

#include <cmath>
#include <string>

namespace vistrel_host {

// MFnData::kMatrix and MFnNumericData's kBoolean, kShort, kFloat, k3Float and kDouble in the
// host's numbering.
constexpr int kMatrixDataType = 5;
constexpr int kBooleanNumericType = 1;
constexpr int kShortNumericType = 4;
constexpr int kFloatNumericType = 10;
constexpr int kThreeFloatNumericType = 12;
constexpr int kDoubleNumericType = 13;
// The built-in transform's first attributes, in this order: translate, rotate and scale, each x,
// y, z, then rotateOrder.
constexpr int kTranslateX = 0;
constexpr int kRotateX = 3;
constexpr int kScaleX = 6;
constexpr int kRotateOrder = 9;
constexpr int kTransformChannels = 10;
// MPxNode::kDependNode and kLocatorNode.
constexpr int kDependNodeKind = 0;
constexpr int kLocatorNodeKind = 1;

inline void setError(std::string* error, const std::string& text) {
  if (error != nullptr) {
    *error = text;
  }
}

// A value as the attribute's type holds it: a float's nearest float, a boolean's truth (not-a-
// number is true, as in C++), a short's (an enumeration's) integer truncated toward zero,
// saturated to the short range, and 0 for not-a-number.
inline double asStored(const AttributeInfo& info, double value) {
  if (info.type == kBooleanNumericType) {
    return value != 0 ? 1.0 : 0.0;
  }
  if (info.type == kShortNumericType) {
    if (std::isnan(value)) {
      return 0.0;
    }
    return value >= 32767.0 ? 32767.0 : value <= -32768.0 ? -32768.0 : std::trunc(value) + 0.0;
  }
  return info.singlePrecision ? static_cast<double>(static_cast<float>(value)) : value;
}

inline bool isShape(int category) {
  return category == VH_CAMERA_NODE || category == VH_PLUGIN_LOCATOR_NODE ||
         category == VH_MESH_NODE;
}

inline bool isDagCategory(int category) {
  return category == VH_TRANSFORM_NODE || isShape(category);
}

// For the attribute lists of registered types, which addAttribute lets only attribute objects
// into: no checked cast on every lookup.
inline const AttributeInfo& attributeInfoOf(const ObjectRef& attribute) {
  return static_cast<const AttributeObject*>(attribute.get())->info;
}

// What the host's DAG node types share (builtin_types.cpp): worldMatrix, one element per path,
// computed; visibility on every DAG node and intermediateObject on shapes, keyable booleans.
ObjectRef worldMatrixAttribute();
ObjectRef visibilityAttribute();
ObjectRef intermediateObjectAttribute();

// The inverse of a matrix; false when it has none.
bool invert(const Matrix4& matrix, Matrix4& inverse);

inline HostCore& core() {
  return HostCore::instance();
}

inline int faultOf(HostOperation op) {
  return core().faults().fault(op);
}

// Gives the caller of a C function its reference.
inline VhObject* handOut(VhObject* object) {
  vh_retain(object);
  return object;
}

}  // namespace vistrel_host

// The C functions, at global scope, take these steps by name.
using vistrel_host::core;
using vistrel_host::faultOf;
using vistrel_host::handOut;

#endif
