#include <maya/MDagPath.h>

#include "sdk_internal.h"

// A placeholder path: it knows the node it leads to, and no more.
MDagPath::MDagPath() : data(NULL) {}

MDagPath::MDagPath(const MDagPath& src) : data(src.data) {}

MDagPath::~MDagPath() {}

MObject MDagPath::node(MStatus* ReturnStatus) const {
  MObject node = MHostInternal::wrap(MHostInternal::handle(*this));
  MHostInternal::setStatus(ReturnStatus, node.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return node;
}
