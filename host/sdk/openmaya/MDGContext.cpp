#include <maya/MDGContext.h>

#include <maya/MTime.h>

#include "sdk_internal.h"

// A context is the time its reads evaluate at: the normal one (no data) reads at the current
// time, one made from a time at that time, which it holds as the host's context object.
MDGContext MDGContext::fsNormal;

MDGContext::MDGContext() : data(NULL), fOwn(false) {}

MDGContext::MDGContext(const MTime& when) : data(NULL), fOwn(false) {
  VhObject* context = vh_context_new(when.value(), when.unit());
  if (context == NULL) {
    // A unit the host core does not number (the frame rates of 6.0 on): the same time in seconds.
    context = vh_context_new(when.as(MTime::kSeconds), MTime::kSeconds);
  }
  data = context;
  fOwn = context != NULL;
}

MDGContext::MDGContext(const MDGContext& in) : data(in.data), fOwn(in.data != NULL) {
  vh_retain(static_cast<VhObject*>(const_cast<void*>(data)));
}

MDGContext::~MDGContext() {
  if (fOwn) {
    vh_release(static_cast<VhObject*>(const_cast<void*>(data)));
  }
}

bool MDGContext::isNormal(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_context_is_normal(static_cast<const VhObject*>(data)) != 0;
}

// In the UI time unit; the normal context's time is the current time.
MStatus MDGContext::getTime(MTime& result) {
  const MTime::Unit unit = MTime::uiUnit();
  double value = 0;
  const int status = vh_context_time(static_cast<const VhObject*>(data), unit, &value);
  if (status == VH_SUCCESS) {
    result = MTime(value, unit);
  }
  return MHostInternal::status(status);
}

MDGContext& MDGContext::operator=(const MDGContext& src) {
  if (&src != this) {
    VhObject* held = static_cast<VhObject*>(const_cast<void*>(src.data));
    vh_retain(held);
    if (fOwn) {
      vh_release(static_cast<VhObject*>(const_cast<void*>(data)));
    }
    data = held;
    fOwn = held != NULL;
  }
  return *this;
}

const char* MDGContext::className() const {
  return "MDGContext";
}
