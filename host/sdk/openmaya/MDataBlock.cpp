#include <maya/MDataBlock.h>

#include "sdk_internal.h"

// The stand-in's data block only counts what compute does with it.
MDataBlock::MDataBlock(void* accesses) : data(accesses) {}

MDataBlock::~MDataBlock() {}

MStatus MDataBlock::setClean(const MPlug&) {
  int* accesses = MHostInternal::accessCounter(*this);
  if (accesses == NULL) {
    return MStatus::kFailure;
  }
  ++*accesses;
  return MStatus::kSuccess;
}

MStatus MDataBlock::setClean(const MObject&) {
  int* accesses = MHostInternal::accessCounter(*this);
  if (accesses == NULL) {
    return MStatus::kFailure;
  }
  ++*accesses;
  return MStatus::kSuccess;
}
