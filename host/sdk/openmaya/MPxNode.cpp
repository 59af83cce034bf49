#include <maya/MDataBlock.h>
#include <maya/MPlug.h>
#include <maya/MPxNode.h>

#include "sdk_internal.h"

MPxNode::MPxNode() : instance(NULL) {}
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
void MPxNode::copyInternalData(MPxNode*) {}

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
  if (vh_fault(VH_OP_THIS_MOBJECT) != VH_SUCCESS) {
    return MObject();
  }
  return MHostInternal::wrap(MHostInternal::handle(*this));
}

MStatus MPxNode::addAttribute(const MObject& attr) {
  return MHostInternal::status(vh_add_attribute(MHostInternal::handle(attr)));
}

int MHostInternal::callEntryPoint(void* entryPoint, VhObject* plugin) {
  typedef MStatus (*EntryPoint)(MObject);
  const MStatus status = reinterpret_cast<EntryPoint>(entryPoint)(wrap(plugin));
  return status.statusCode();
}

void* MHostInternal::createNode(void* creator, VhObject* node) {
  MPxNode* created = static_cast<MPxNode*>(reinterpret_cast<MCreatorFunction>(creator)());
  if (created != NULL) {
    attach(*created, node);
    created->postConstructor();
  }
  return created;
}

void MHostInternal::destroyNode(void* instance) {
  delete static_cast<MPxNode*>(instance);
}

int MHostInternal::nodeType(void* instance) {
  return static_cast<MPxNode*>(instance)->type();
}

int MHostInternal::compute(void* instance, VhObject* plugHandle, int* dataBlockAccesses) {
  MPlug plug;
  vh_retain(plugHandle);
  adopt(plug, plugHandle);
  int accesses = 0;
  MDataBlock block(&accesses);
  const MStatus status = static_cast<MPxNode*>(instance)->compute(plug, block);
  *dataBlockAccesses = accesses;
  return status.statusCode();
}

namespace {

const VhNodeBridge kNodeBridge = {MHostInternal::callEntryPoint, MHostInternal::createNode,
                                  MHostInternal::destroyNode, MHostInternal::nodeType,
                                  MHostInternal::compute};

// Installed as the library loads, before any module can be.
struct NodeBridgeInstaller {
  NodeBridgeInstaller() { vh_install_node_bridge(MAYA_API_VERSION, &kNodeBridge); }
} nodeBridgeInstaller;

}  // namespace
