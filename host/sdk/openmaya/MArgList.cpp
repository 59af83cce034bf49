#include <maya/MArgList.h>

#include "sdk_internal.h"

// The words a command was run with, held by the host for the span of the call.
MArgList::MArgList() : fArgList(NULL), fOffset(0), fOwn(false) {}

MArgList::MArgList(const void* args, unsigned offset)
    : fArgList(args), fOffset(offset), fOwn(false) {}

MArgList::~MArgList() {}

unsigned MArgList::length(MStatus* ReturnStatus) const {
  const unsigned all = vh_arg_list_length(MHostInternal::handle(*this));
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return all > fOffset ? all - fOffset : 0;
}

MString MArgList::asString(unsigned index, MStatus* ret) const {
  const char* word = vh_arg_list_item(MHostInternal::handle(*this), fOffset + index);
  MHostInternal::setStatus(ret, word != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return MString(word != NULL ? word : "");
}
