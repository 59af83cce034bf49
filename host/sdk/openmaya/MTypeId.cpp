#include <maya/MTypeId.h>

#include "sdk_internal.h"

MTypeId::MTypeId() : fId(0) {}

MTypeId::~MTypeId() {}

MTypeId::MTypeId(unsigned id) : fId(id) {}

// The prefix is the high 16 bits.
MTypeId::MTypeId(unsigned prefix, unsigned id) : fId((prefix << 16) | (id & 0xffffu)) {}

MTypeId::MTypeId(const MTypeId& src) : fId(src.fId) {}

MTypeId& MTypeId::operator=(const MTypeId& rhs) {
  fId = rhs.fId;
  return *this;
}

bool MTypeId::operator==(const MTypeId& rhs) const {
  return fId == rhs.fId;
}

bool MTypeId::operator!=(const MTypeId& rhs) const {
  return fId != rhs.fId;
}

unsigned MTypeId::id(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return fId;
}

const char* MTypeId::className() {
  return "MTypeId";
}
