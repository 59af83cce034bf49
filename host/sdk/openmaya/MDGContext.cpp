#include <maya/MDGContext.h>

#include "sdk_internal.h"

// The stand-in evaluates at the current time only: every context is the normal one.
MDGContext MDGContext::fsNormal;

MDGContext::MDGContext() : data(NULL), fOwn(false) {}

MDGContext::MDGContext(const MDGContext& in) : data(in.data), fOwn(false) {}

MDGContext::~MDGContext() {}

bool MDGContext::isNormal(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return true;
}

MDGContext& MDGContext::operator=(const MDGContext& src) {
  data = src.data;
  fOwn = false;
  return *this;
}

const char* MDGContext::className() const {
  return "MDGContext";
}
