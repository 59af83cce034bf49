#include <maya/MFnAttribute.h>

#include "host_core.h"

using vistrel_host::AttributeObject;
using vistrel_host::HostCore;
using vistrel_host::HostOperation;

using vistrel_host::setStatus;

MFnAttribute::MFnAttribute() {}

MFnAttribute::MFnAttribute(const MObject& attribute, MStatus* ReturnStatus) {
  if (MHostInternal::objectAs<AttributeObject>(attribute) != nullptr) {
    fObject = attribute;
    setStatus(ReturnStatus, MStatus::kSuccess);
  } else {
    setStatus(ReturnStatus, MStatus::kInvalidParameter);
  }
}

MFnAttribute::~MFnAttribute() {}

MStatus MFnAttribute::setStorable(bool state) {
  if (std::optional<MStatus> failure = HostCore::instance().fault(HostOperation::SetStorable)) {
    return *failure;
  }
  AttributeObject* attribute = MHostInternal::objectAs<AttributeObject>(fObject);
  if (attribute == nullptr) {
    return MStatus::kInvalidParameter;
  }
  attribute->info.storable = state;
  return MStatus::kSuccess;
}

MStatus MFnAttribute::setConnectable(bool state) {
  if (std::optional<MStatus> failure = HostCore::instance().fault(HostOperation::SetConnectable)) {
    return *failure;
  }
  AttributeObject* attribute = MHostInternal::objectAs<AttributeObject>(fObject);
  if (attribute == nullptr) {
    return MStatus::kInvalidParameter;
  }
  attribute->info.connectable = state;
  return MStatus::kSuccess;
}

bool MFnAttribute::isStorable(MStatus* ReturnStatus) const {
  AttributeObject* attribute = MHostInternal::objectAs<AttributeObject>(fObject);
  setStatus(ReturnStatus, attribute != nullptr ? MStatus::kSuccess : MStatus::kInvalidParameter);
  return attribute != nullptr && attribute->info.storable;
}

bool MFnAttribute::isConnectable(MStatus* ReturnStatus) const {
  AttributeObject* attribute = MHostInternal::objectAs<AttributeObject>(fObject);
  setStatus(ReturnStatus, attribute != nullptr ? MStatus::kSuccess : MStatus::kInvalidParameter);
  return attribute != nullptr && attribute->info.connectable;
}
