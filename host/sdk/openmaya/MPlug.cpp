#include <maya/MPlug.h>

#include "host_core.h"

using vistrel_host::HostCore;
using vistrel_host::HostOperation;
using vistrel_host::MatrixDataObject;
using vistrel_host::NodeId;

namespace {

void setStatus(MStatus* out, MStatus status) {
  if (out != nullptr) {
    *out = status;
  }
}

}  // namespace

MPlug::MPlug() {}
MPlug::MPlug(const MObject& node, const MObject& attribute) : fNode(node), fAttribute(attribute) {}

bool MPlug::isNull(MStatus* ReturnStatus) const {
  setStatus(ReturnStatus, MStatus::kSuccess);
  return fNode.isNull() || fAttribute.isNull();
}

MObject MPlug::node(MStatus* ReturnStatus) const {
  setStatus(ReturnStatus, fNode.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
  return fNode;
}

MObject MPlug::attribute(MStatus* ReturnStatus) const {
  setStatus(ReturnStatus, fAttribute.isNull() ? MStatus::kInvalidParameter : MStatus::kSuccess);
  return fAttribute;
}

MStatus MPlug::getValue(MObject& val, MDGContext&) const {
  HostCore& core = HostCore::instance();
  if (std::optional<MStatus> failure = core.fault(HostOperation::GetValue)) {
    return *failure;
  }
  const NodeId node = core.nodeOf(fNode);
  const int attribute = node >= 0 ? core.attributeIndexOf(node, fAttribute) : -1;
  if (attribute < 0) {
    return MStatus::kInvalidParameter;
  }
  MMatrix matrix;
  const MStatus status = core.readMatrix(node, attribute, matrix);
  if (!status) {
    return status;
  }
  MatrixDataObject* data = new MatrixDataObject;
  data->matrix = matrix;
  val = MHostInternal::wrap(data);
  return MStatus::kSuccess;
}

MStatus MPlug::getValue(double& val, MDGContext&) const {
  HostCore& core = HostCore::instance();
  if (std::optional<MStatus> failure = core.fault(HostOperation::GetValue)) {
    return *failure;
  }
  const NodeId node = core.nodeOf(fNode);
  const int attribute = node >= 0 ? core.attributeIndexOf(node, fAttribute) : -1;
  if (attribute < 0) {
    return MStatus::kInvalidParameter;
  }
  return core.readDouble(node, attribute, val);
}
