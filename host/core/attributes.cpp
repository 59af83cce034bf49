// Attributes as the function sets make them (MFnNumericAttribute, MFnTypedAttribute,
// MFnEnumAttribute): the host's default flags (readable, writable, storable, connectable, not
// keyable), names that must not be empty, a single-precision default held as its float, and an
// enumeration's field names and indices each given once.
#include "core_internal.h"

#include <string>

using vistrel_host::AttributeInfo;
using vistrel_host::AttributeObject;
using vistrel_host::HostOperation;
using vistrel_host::kShortNumericType;
using vistrel_host::kThreeFloatNumericType;
using vistrel_host::MatrixDataObject;
using vistrel_host::objectAs;

namespace {

// What both create operations do first: the injected fault, then the names. Null with the
// status when the attribute is not to be made.
AttributeObject* newAttribute(HostOperation op, const char* longName, const char* shortName,
                              bool validDefault, int* status) {
  *status = faultOf(op);
  if (*status == VH_SUCCESS &&
      (vh_text_length(longName) == 0 || vh_text_length(shortName) == 0 || !validDefault)) {
    *status = VH_INVALID_PARAMETER;
  }
  if (*status != VH_SUCCESS) {
    return nullptr;
  }
  auto* created = new AttributeObject;
  created->info.longName = longName;
  created->info.shortName = shortName;
  return created;
}

}  // namespace

int vh_numeric_attribute_create(const char* longName, const char* shortName, int numericType,
                                int singlePrecision, double defaultValue, VhObject** attribute) {
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::NumericAttributeCreate, longName, shortName, true, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.numeric = true;
    info.type = numericType;
    info.singlePrecision = singlePrecision != 0;
    info.numericDefault =
        info.singlePrecision ? static_cast<double>(static_cast<float>(defaultValue)) : defaultValue;
  }
  *attribute = handOut(created);
  return status;
}

int vh_matrix_attribute_create(const char* longName, const char* shortName, int dataType,
                               VhObject* defaultData, VhObject** attribute) {
  const MatrixDataObject* matrixDefault = objectAs<MatrixDataObject>(defaultData);
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::TypedAttributeCreate, longName, shortName,
                   defaultData == nullptr || matrixDefault != nullptr, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.type = dataType;
    info.hasMatrixDefault = matrixDefault != nullptr;
    if (matrixDefault != nullptr) {
      info.matrixDefault = matrixDefault->matrix;
    }
  }
  *attribute = handOut(created);
  return status;
}

int vh_color_attribute_create(const char* longName, const char* shortName, VhObject** attribute) {
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::NumericAttributeCreate, longName, shortName, true, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.numeric = true;
    info.type = kThreeFloatNumericType;
    info.singlePrecision = true;
    info.components = 3;
    info.usedAsColor = true;
  }
  *attribute = handOut(created);
  return status;
}

int vh_unit_attribute_create(const char* longName, const char* shortName, int unitType,
                             double defaultValue, VhObject** attribute) {
  int status = VH_SUCCESS;
  AttributeObject* created = newAttribute(
      HostOperation::UnitAttributeCreate, longName, shortName,
      unitType == vistrel_host::kAngleUnit || unitType == vistrel_host::kDistanceUnit, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.numeric = true;
    info.type = vistrel_host::kDoubleNumericType;
    info.unitType = unitType;
    info.numericDefault = defaultValue;
  }
  *attribute = handOut(created);
  return status;
}

int vh_attribute_unit_type(const VhObject* attribute) {
  const AttributeObject* target = objectAs<AttributeObject>(attribute);
  return target != nullptr ? target->info.unitType : vistrel_host::kNoUnit;
}

int vh_attribute_set_default3(VhObject* attribute, double a, double b, double c) {
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  if (target == nullptr || target->info.components != 3) {
    return VH_INVALID_PARAMETER;
  }
  const double values[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    target->info.componentDefaults[i] = static_cast<double>(static_cast<float>(values[i]));
  }
  return VH_SUCCESS;
}

int vh_enum_attribute_create(const char* longName, const char* shortName, int defaultIndex,
                             VhObject** attribute) {
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::EnumAttributeCreate, longName, shortName, true, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.numeric = true;
    info.type = kShortNumericType;
    info.enumeration = true;
    info.numericDefault = defaultIndex;
  }
  *attribute = handOut(created);
  return status;
}

int vh_enum_attribute_add_field(VhObject* attribute, const char* field, int index) {
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  if (target == nullptr || !target->info.enumeration || vh_text_length(field) == 0) {
    return VH_INVALID_PARAMETER;
  }
  for (const auto& existing : target->info.enumFields) {
    if (existing.first == field || existing.second == index) {
      return VH_INVALID_PARAMETER;  // the host refuses a name or index given twice
    }
  }
  target->info.enumFields.emplace_back(field, index);
  return VH_SUCCESS;
}

namespace {

bool* flagOf(AttributeInfo& info, int flag) {
  switch (flag) {
    case VH_FLAG_STORABLE:
      return &info.storable;
    case VH_FLAG_CONNECTABLE:
      return &info.connectable;
    case VH_FLAG_KEYABLE:
      return &info.keyable;
  }
  return nullptr;
}

}  // namespace

int vh_attribute_set_flag(VhObject* attribute, int flag, int value) {
  if (flag == VH_FLAG_STORABLE || flag == VH_FLAG_CONNECTABLE) {
    const HostOperation op =
        flag == VH_FLAG_STORABLE ? HostOperation::SetStorable : HostOperation::SetConnectable;
    if (const int failure = faultOf(op)) {
      return failure;
    }
  }
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  bool* slot = target != nullptr ? flagOf(target->info, flag) : nullptr;
  if (slot == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  *slot = value != 0;
  return VH_SUCCESS;
}

int vh_attribute_flag(const VhObject* attribute, int flag, int* value) {
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  const bool* slot = target != nullptr ? flagOf(target->info, flag) : nullptr;
  *value = 0;
  if (slot == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  *value = *slot;
  return VH_SUCCESS;
}
