#include <maya/MFnBase.h>

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>

#include "host_core.h"

MFnBase::MFnBase() {}
MFnBase::~MFnBase() {}

MObject MFnBase::object(MStatus* ReturnStatus) const {
  vistrel_host::setStatus(ReturnStatus,
                          fObject.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
  return fObject;
}

MFnData::MFnData() {}
MFnData::~MFnData() {}

MFnNumericData::MFnNumericData() {}
MFnNumericData::~MFnNumericData() {}
