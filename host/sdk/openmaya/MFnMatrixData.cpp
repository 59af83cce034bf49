#include <maya/MFnMatrixData.h>

#include "host_core.h"

using vistrel_host::MatrixDataObject;

MFnMatrixData::MFnMatrixData() {}

MFnMatrixData::MFnMatrixData(const MObject& object, MStatus* ReturnStatus) {
  const std::optional<MStatus> failure =
      vistrel_host::HostCore::instance().fault(vistrel_host::HostOperation::MatrixData);
  const bool isMatrix = MHostInternal::objectAs<MatrixDataObject>(object) != nullptr;
  if (isMatrix && !failure) {
    fObject = object;
  }
  vistrel_host::setStatus(ReturnStatus, failure    ? *failure
                                        : isMatrix ? MStatus::kSuccess
                                                   : MStatus::kInvalidParameter);
}

MFnMatrixData::~MFnMatrixData() {}

const MMatrix& MFnMatrixData::matrix(MStatus* ReturnStatus) const {
  const MatrixDataObject* data = MHostInternal::objectAs<MatrixDataObject>(fObject);
  vistrel_host::setStatus(ReturnStatus,
                          data != nullptr ? MStatus::kSuccess : MStatus::kInvalidParameter);
  return data != nullptr ? data->matrix : fIdentity;
}
