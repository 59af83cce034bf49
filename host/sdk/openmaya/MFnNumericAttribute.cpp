#include <maya/MFnNumericAttribute.h>

#include "host_core.h"

using vistrel_host::AttributeObject;
using vistrel_host::HostCore;
using vistrel_host::HostOperation;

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

MFnNumericAttribute::MFnNumericAttribute() {}
MFnNumericAttribute::~MFnNumericAttribute() {}

MObject MFnNumericAttribute::create(const MString& fullName, const MString& briefName,
                                    MFnNumericData::Type unitType, double defaultValue,
                                    MStatus* ReturnStatus) {
  fObject = MObject();
  MStatus status;
  if (std::optional<MStatus> failure =
          HostCore::instance().fault(HostOperation::NumericAttributeCreate)) {
    status = *failure;
  } else if (fullName.length() == 0 || briefName.length() == 0 || !isScalar(unitType)) {
    status = MStatus::kInvalidParameter;
  } else {
    AttributeObject* attribute = new AttributeObject;
    attribute->info.longName = fullName.asChar();
    attribute->info.shortName = briefName.asChar();
    attribute->info.numeric = true;
    attribute->info.type = unitType;
    attribute->info.numericDefault = unitType == MFnNumericData::kFloat
                                         ? static_cast<double>(static_cast<float>(defaultValue))
                                         : defaultValue;
    fObject = MHostInternal::wrap(attribute);
  }
  vistrel_host::setStatus(ReturnStatus, status);
  return fObject;
}
