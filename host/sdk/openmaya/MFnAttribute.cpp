#include <maya/MFnAttribute.h>

#include "sdk_internal.h"

VISTREL_DEFINE_MFN(MFnAttribute, MFn::kAttribute, VH_ATTRIBUTE)

bool MFnAttribute::isStorable(MStatus* ReturnStatus) const {
  int value = 0;
  MHostInternal::setStatus(
      ReturnStatus, vh_attribute_flag(MHostInternal::handle(*this), VH_FLAG_STORABLE, &value));
  return value != 0;
}

bool MFnAttribute::isConnectable(MStatus* ReturnStatus) const {
  int value = 0;
  MHostInternal::setStatus(
      ReturnStatus, vh_attribute_flag(MHostInternal::handle(*this), VH_FLAG_CONNECTABLE, &value));
  return value != 0;
}

MStatus MFnAttribute::setStorable(bool state) {
  return MHostInternal::status(
      vh_attribute_set_flag(MHostInternal::handle(*this), VH_FLAG_STORABLE, state ? 1 : 0));
}

MStatus MFnAttribute::setConnectable(bool state) {
  return MHostInternal::status(
      vh_attribute_set_flag(MHostInternal::handle(*this), VH_FLAG_CONNECTABLE, state ? 1 : 0));
}

bool MFnAttribute::isKeyable(MStatus* ReturnStatus) const {
  int value = 0;
  MHostInternal::setStatus(
      ReturnStatus, vh_attribute_flag(MHostInternal::handle(*this), VH_FLAG_KEYABLE, &value));
  return value != 0;
}

MStatus MFnAttribute::setKeyable(bool state) {
  return MHostInternal::status(
      vh_attribute_set_flag(MHostInternal::handle(*this), VH_FLAG_KEYABLE, state ? 1 : 0));
}

void MFnAttribute::setPtr(MPtrBase* ptr) {
  MFnBase::setPtr(ptr);
}

bool MFnAttribute::objectChanged(MFn::Type, MStatus* ReturnStatus) {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return true;
}
