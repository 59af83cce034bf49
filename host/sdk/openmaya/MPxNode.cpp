#include <maya/MPxNode.h>

#include "host_core.h"

MPxNode::MPxNode() : instance(nullptr) {}
MPxNode::~MPxNode() {}

void MPxNode::postConstructor() {}
MStatus MPxNode::compute(const MPlug&, MDataBlock&) {
  return MStatus::kUnknownParameter;
}
#if MAYA_API_VERSION >= 600
bool MPxNode::getInternalValueInContext(const MPlug&, MDataHandle&, MDGContext&) {
  return false;
}
bool MPxNode::setInternalValueInContext(const MPlug&, const MDataHandle&, MDGContext&) {
  return false;
}
#endif
bool MPxNode::getInternalValue(const MPlug&, MDataHandle&) {
  return false;
}
bool MPxNode::setInternalValue(const MPlug&, const MDataHandle&) {
  return false;
}
MStatus MPxNode::copyInternalData(MPxNode*) {
  return MStatus::kSuccess;
}
MStatus MPxNode::legalConnection(const MPlug&, const MPlug&, bool, bool&) const {
  return MStatus::kUnknownParameter;
}
MStatus MPxNode::legalDisconnection(const MPlug&, const MPlug&, bool, bool&) const {
  return MStatus::kUnknownParameter;
}
#if MAYA_API_VERSION >= 600
MStatus MPxNode::setDependentsDirty(const MPlug&, MPlugArray&) {
  return MStatus::kSuccess;
}
#endif
MStatus MPxNode::connectionMade(const MPlug&, const MPlug&, bool) {
  return MStatus::kUnknownParameter;
}
MStatus MPxNode::connectionBroken(const MPlug&, const MPlug&, bool) {
  return MStatus::kUnknownParameter;
}
MStatus MPxNode::shouldSave(const MPlug&, bool&) {
  return MStatus::kUnknownParameter;
}
MPxNode::Type MPxNode::type() const {
  return kDependNode;
}
bool MPxNode::isAbstractClass() const {
  return false;
}

MObject MPxNode::thisMObject() const {
  if (vistrel_host::HostCore::instance().fault(vistrel_host::HostOperation::ThisMObject)) {
    return MObject();
  }
  return MHostInternal::wrap(MHostInternal::instanceObject(*this));
}

MStatus MPxNode::addAttribute(const MObject& attr) {
  return vistrel_host::HostCore::instance().addAttribute(attr);
}
