#include <maya/MObject.h>

#include "sdk_internal.h"

MObject MObject::kNullObj;

MObject::MObject() : ptr(NULL) {
#if MAYA_API_VERSION >= 650
  flags = 0;
#elif MAYA_API_VERSION >= 600
  tp = MFn::kInvalid;
  flags = 0;
#else
  tp = MFn::kInvalid;
#endif
}

MObject::MObject(const MObject& other) : ptr(other.ptr) {
#if MAYA_API_VERSION >= 600
  flags = other.flags;
#endif
#if MAYA_API_VERSION < 650
  tp = other.tp;
#endif
  vh_retain(MHostInternal::handle(*this));
}

MObject::~MObject() {
  vh_release(MHostInternal::handle(*this));
}

MObject& MObject::operator=(const MObject& other) {
  vh_retain(MHostInternal::handle(other));
  vh_release(MHostInternal::handle(*this));
  ptr = other.ptr;
  return *this;
}

// A node's own types (as the path's last node answers them); any other object is none of them.
bool MObject::hasFn(MFn::Type fs) const {
  return MHostInternal::categoryHasFn(vh_node_category(MHostInternal::handle(*this)), fs);
}

MFn::Type MObject::apiType() const {
  return MHostInternal::apiTypeOf(vh_node_category(MHostInternal::handle(*this)));
}

bool MObject::isNull() const {
  return ptr == NULL;
}

bool MObject::operator==(const MObject& other) const {
  return ptr == other.ptr;
}

bool MObject::operator!=(const MObject& other) const {
  return ptr != other.ptr;
}
