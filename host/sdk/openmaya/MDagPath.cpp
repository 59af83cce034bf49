#include <maya/MDagPath.h>

#include "host_core.h"

MDagPath::MDagPath() {}

MObject MDagPath::node(MStatus* ReturnStatus) const {
  vistrel_host::setStatus(ReturnStatus,
                          fNode.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
  return fNode;
}
