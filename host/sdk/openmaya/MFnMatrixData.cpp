#include <maya/MFnMatrixData.h>

#include "sdk_internal.h"

namespace {

void attachMatrixData(MFnBase& set, const MObject& object, MStatus* ReturnStatus) {
  if (const int failure = vh_fault(VH_OP_MATRIX_DATA)) {
    MHostInternal::attach(set, NULL);
    MHostInternal::setStatus(ReturnStatus, failure);
    return;
  }
  MHostInternal::attachIf(set, object, VH_MATRIX_DATA, ReturnStatus);
}

}  // namespace

VISTREL_DEFINE_MINIMAL_MFN(MFnMatrixData, MFn::kMatrixData)

MFnMatrixData::MFnMatrixData(MObject& object, MStatus* ret) {
  attachMatrixData(*this, object, ret);
}

MFnMatrixData::MFnMatrixData(const MObject& object, MStatus* ret) {
  attachMatrixData(*this, object, ret);
}

bool MFnMatrixData::isTransformation(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, f_ptr != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return false;
}

// The host's matrix data holds an MMatrix's sixteen doubles, row by row, so a reference into it
// is the held matrix itself.
const MMatrix& MFnMatrixData::matrix(MStatus* ReturnStatus) const {
  const double* values = vh_matrix_data_values(MHostInternal::handle(*this));
  MHostInternal::setStatus(ReturnStatus, values != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return values != NULL ? *reinterpret_cast<const MMatrix*>(values) : MMatrix::identity;
}
