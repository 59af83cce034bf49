#include <maya/MDagPath.h>

MDagPath::MDagPath() {}

MObject MDagPath::node(MStatus* ReturnStatus) const {
  if (ReturnStatus != nullptr) {
    *ReturnStatus = fNode.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess;
  }
  return fNode;
}
