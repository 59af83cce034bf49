#include <maya/MDataBlock.h>
#include <maya/MPlug.h>

#include "host_core.h"

MDataBlock::MDataBlock() : fData(nullptr) {}
MDataBlock::~MDataBlock() {}

MStatus MDataBlock::setClean(const MPlug&) {
  vistrel_host::DataBlockState* state = MHostInternal::dataBlockState(*this);
  if (state == nullptr) {
    return MStatus::kFailure;
  }
  ++state->accesses;
  return MStatus::kSuccess;
}
