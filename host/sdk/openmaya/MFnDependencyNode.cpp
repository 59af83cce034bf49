#include <maya/MFnDependencyNode.h>

#include "host_core.h"

using vistrel_host::HostCore;
using vistrel_host::HostOperation;
using vistrel_host::NodeId;

MFnDependencyNode::MFnDependencyNode() {}

MFnDependencyNode::MFnDependencyNode(MObject& object, MStatus* ReturnStatus) {
  const bool isNode = HostCore::instance().nodeOf(object) >= 0;
  if (isNode) {
    fObject = object;
  }
  vistrel_host::setStatus(ReturnStatus, isNode ? MStatus::kSuccess : MStatus::kInvalidParameter);
}

MFnDependencyNode::~MFnDependencyNode() {}

MPlug MFnDependencyNode::findPlug(const MString& attrName, MStatus* ReturnStatus) const {
  HostCore& core = HostCore::instance();
  MStatus status;
  MPlug plug;
  if (std::optional<MStatus> failure = core.fault(HostOperation::FindPlug)) {
    status = *failure;
  } else {
    const NodeId node = core.nodeOf(fObject);
    const int attribute = node >= 0 ? core.attributeIndex(node, attrName.asChar()) : -1;
    if (attribute < 0) {
      status = MStatus::kInvalidParameter;
    } else {
      plug = MPlug(fObject, core.attributeObject(node, attribute));
    }
  }
  vistrel_host::setStatus(ReturnStatus, status);
  return plug;
}
