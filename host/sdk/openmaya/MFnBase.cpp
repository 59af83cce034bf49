#include <maya/MFnBase.h>
#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>

#include "sdk_internal.h"

MFnBase::MFnBase() : f_ptr(NULL), f_constptr(NULL), fIsReferenceCounted(false) {}

MFnBase::~MFnBase() {
  setPtrNull();
}

MFn::Type MFnBase::type() const {
  return MFn::kBase;
}

bool MFnBase::hasObj(MFn::Type) const {
  return f_ptr != NULL;
}

bool MFnBase::hasObj(const MObject& object) const {
  return !object.isNull();
}

MObject MFnBase::object(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, f_ptr != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return MHostInternal::wrap(MHostInternal::handle(*this));
}

MStatus MFnBase::setObject(MObject& object) {
  return setObject(const_cast<const MObject&>(object));
}

MStatus MFnBase::setObject(const MObject& object) {
  MHostInternal::attach(*this, MHostInternal::handle(object));
  return MStatus::kSuccess;
}

const char* MFnBase::className() const {
  return "MFnBase";
}

bool MFnBase::objectChanged(MFn::Type, MStatus* ReturnStatus) {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return true;
}

void MFnBase::setPtr(MPtrBase* ptr) {
  MHostInternal::attach(*this, reinterpret_cast<VhObject*>(ptr));
}

void MFnBase::setPtr(const MPtrBase* ptr) {
  setPtr(const_cast<MPtrBase*>(ptr));
}

void MFnBase::setPtrNull() {
  MHostInternal::attach(*this, NULL);
}

// MFnData attaches matrix data; numeric data (a colour) has its own function set.
VISTREL_DEFINE_MFN(MFnData, MFn::kData, VH_MATRIX_DATA)
MFnData::MFnData() {}
