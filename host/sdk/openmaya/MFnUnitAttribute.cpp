#include <maya/MDistance.h>
#include <maya/MFnUnitAttribute.h>

#include "sdk_internal.h"

VISTREL_DEFINE_MFN(MFnUnitAttribute, MFn::kUnitAttribute, VH_ATTRIBUTE)

// The default is in the internal unit, as every double value of a unit attribute is.
MObject MFnUnitAttribute::create(const MString& fullName, const MString& briefName,
                                 MFnUnitAttribute::Type unitType, double defaultValue,
                                 MStatus* ReturnStatus) {
  VhObject* created = NULL;
  const int status = vh_unit_attribute_create(fullName.asChar(), briefName.asChar(),
                                              static_cast<int>(unitType), defaultValue, &created);
  MObject attribute = MHostInternal::adopt(created);
  MHostInternal::attach(*this, created);
  MHostInternal::setStatus(ReturnStatus, status);
  return attribute;
}

MObject MFnUnitAttribute::create(const MString& fullName, const MString& briefName,
                                 const MDistance& defaultValue, MStatus* ReturnStatus) {
  return create(fullName, briefName, kDistance, defaultValue.as(MDistance::internalUnit()),
                ReturnStatus);
}

MFnUnitAttribute::Type MFnUnitAttribute::unitType(MStatus* ReturnStatus) const {
  const VhObject* attribute = MHostInternal::handle(*this);
  MHostInternal::setStatus(ReturnStatus,
                           vh_kind(attribute) == VH_ATTRIBUTE ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return static_cast<Type>(vh_attribute_unit_type(attribute));
}
