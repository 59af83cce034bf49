#include <maya/MFnNumericAttribute.h>

#include "sdk_internal.h"

namespace {

// Only single-valued numbers are modelled.
bool isScalar(MFnNumericData::Type type) {
  switch (type) {
    case MFnNumericData::kBoolean:
    case MFnNumericData::kByte:
    case MFnNumericData::kChar:
    case MFnNumericData::kShort:
    case MFnNumericData::kLong:
    case MFnNumericData::kFloat:
    case MFnNumericData::kDouble:
      return true;
    default:
      return false;
  }
}

}  // namespace

VISTREL_DEFINE_MFN(MFnNumericAttribute, MFn::kNumericAttribute, VH_ATTRIBUTE)

MObject MFnNumericAttribute::create(const MString& fullName, const MString& briefName,
                                    MFnNumericData::Type unitType, double defaultValue,
                                    MStatus* ReturnStatus) {
  VhObject* created = NULL;
  int status = VH_INVALID_PARAMETER;
  if (isScalar(unitType)) {
    status =
        vh_numeric_attribute_create(fullName.asChar(), briefName.asChar(), unitType,
                                    unitType == MFnNumericData::kFloat, defaultValue, &created);
  }
  MObject attribute = MHostInternal::adopt(created);
  MHostInternal::attach(*this, created);
  MHostInternal::setStatus(ReturnStatus, status);
  return attribute;
}

bool MFnNumericAttribute::objectChanged(MFn::Type, MStatus* ReturnStatus) {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return true;
}

MObject MFnNumericAttribute::createColor(const MString& fullName, const MString& briefName,
                                         MStatus* ReturnStatus) {
  VhObject* created = NULL;
  const int status = vh_color_attribute_create(fullName.asChar(), briefName.asChar(), &created);
  MObject attribute = MHostInternal::adopt(created);
  MHostInternal::attach(*this, created);
  MHostInternal::setStatus(ReturnStatus, status);
  return attribute;
}

MStatus MFnNumericAttribute::setDefault(float def1, float def2, float def3) {
  return MHostInternal::status(
      vh_attribute_set_default3(MHostInternal::handle(*this), def1, def2, def3));
}
