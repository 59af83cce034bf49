#include <maya/MFnTypedAttribute.h>

#include "host_core.h"

using vistrel_host::AttributeObject;
using vistrel_host::HostCore;
using vistrel_host::HostOperation;
using vistrel_host::MatrixDataObject;

MFnTypedAttribute::MFnTypedAttribute() {}
MFnTypedAttribute::~MFnTypedAttribute() {}

MObject MFnTypedAttribute::create(const MString& fullName, const MString& briefName,
                                  MFnData::Type type, MObject defaultData, MStatus* ReturnStatus) {
  fObject = MObject();
  MStatus status;
  const MatrixDataObject* matrixDefault = MHostInternal::objectAs<MatrixDataObject>(defaultData);
  if (std::optional<MStatus> failure =
          HostCore::instance().fault(HostOperation::TypedAttributeCreate)) {
    status = *failure;
  } else if (fullName.length() == 0 || briefName.length() == 0 || type != MFnData::kMatrix ||
             (!defaultData.isNull() && matrixDefault == nullptr)) {
    // Matrix data is the only typed data modelled.
    status = MStatus::kInvalidParameter;
  } else {
    AttributeObject* attribute = new AttributeObject;
    attribute->info.longName = fullName.asChar();
    attribute->info.shortName = briefName.asChar();
    attribute->info.numeric = false;
    attribute->info.type = type;
    attribute->info.hasMatrixDefault = matrixDefault != nullptr;
    if (matrixDefault != nullptr) {
      attribute->info.matrixDefault = matrixDefault->matrix;
    }
    fObject = MHostInternal::wrap(attribute);
  }
  vistrel_host::setStatus(ReturnStatus, status);
  return fObject;
}
