#include <maya/MPlug.h>

#include "host_core.h"

using vistrel_host::HostCore;
using vistrel_host::HostOperation;
using vistrel_host::MatrixDataObject;
using vistrel_host::NodeId;
using vistrel_host::setStatus;

namespace {

// What every read does first: the injected fault, then the plug's node and attribute index.
MStatus locateForRead(const MObject& nodeObject, const MObject& attributeObject, NodeId& node,
                      int& attribute) {
  HostCore& core = HostCore::instance();
  if (std::optional<MStatus> failure = core.fault(HostOperation::GetValue)) {
    return *failure;
  }
  node = core.nodeOf(nodeObject);
  attribute = node >= 0 ? core.attributeIndexOf(node, attributeObject) : -1;
  return attribute < 0 ? MStatus::kInvalidParameter : MStatus::kSuccess;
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
  NodeId node = -1;
  int attribute = -1;
  MStatus status = locateForRead(fNode, fAttribute, node, attribute);
  if (!status) {
    return status;
  }
  MMatrix matrix;
  status = HostCore::instance().readMatrix(node, attribute, matrix);
  if (!status) {
    return status;
  }
  MatrixDataObject* data = new MatrixDataObject;
  data->matrix = matrix;
  val = MHostInternal::wrap(data);
  return MStatus::kSuccess;
}

MStatus MPlug::getValue(double& val, MDGContext&) const {
  NodeId node = -1;
  int attribute = -1;
  const MStatus status = locateForRead(fNode, fAttribute, node, attribute);
  if (!status) {
    return status;
  }
  return HostCore::instance().readDouble(node, attribute, val);
}
