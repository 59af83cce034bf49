#include <maya/MObject.h>

#include "host_core.h"

namespace {

void release(void* p) {
  vistrel_host::HostObject* target = static_cast<vistrel_host::HostObject*>(p);
  if (target != nullptr && --target->refs == 0) {
    delete target;
  }
}

void retain(void* p) {
  if (p != nullptr) {
    ++static_cast<vistrel_host::HostObject*>(p)->refs;
  }
}

}  // namespace

const MObject MObject::kNullObj;

MObject::MObject() : fPtr(nullptr) {}
MObject::MObject(const MObject& other) : fPtr(other.fPtr) {
  retain(fPtr);
}
MObject::~MObject() {
  release(fPtr);
}

MObject& MObject::operator=(const MObject& other) {
  retain(other.fPtr);
  release(fPtr);
  fPtr = other.fPtr;
  return *this;
}

bool MObject::isNull() const {
  return fPtr == nullptr;
}
bool MObject::operator==(const MObject& other) const {
  return fPtr == other.fPtr;
}
bool MObject::operator!=(const MObject& other) const {
  return fPtr != other.fPtr;
}
