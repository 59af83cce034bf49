#include <maya/MFnDependencyNode.h>

#include "sdk_internal.h"

namespace {

MPlug plugOf(VhObject* found) {
  MPlug plug;
  MHostInternal::adopt(plug, found);
  return plug;
}

}  // namespace

VISTREL_DEFINE_MFN(MFnDependencyNode, MFn::kDependencyNode, VH_NODE)

MPlug MFnDependencyNode::findPlug(const MObject& attr, MStatus* ReturnStatus) const {
  MPlug plug = plugOf(vh_plug_new(MHostInternal::handle(*this), MHostInternal::handle(attr)));
  MHostInternal::setStatus(ReturnStatus, plug.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return plug;
}

MPlug MFnDependencyNode::findPlug(const MString& attrName, MStatus* ReturnStatus) const {
  VhObject* found = NULL;
  const int status = vh_find_plug(MHostInternal::handle(*this), attrName.asChar(), &found);
  MHostInternal::setStatus(ReturnStatus, status);
  return plugOf(found);
}

#if MAYA_API_VERSION >= 600
MPlug MFnDependencyNode::findPlug(const MObject& attr, bool, MStatus* ReturnStatus) const {
  return findPlug(attr, ReturnStatus);
}

MPlug MFnDependencyNode::findPlug(const MString& attrName, bool, MStatus* ReturnStatus) const {
  return findPlug(attrName, ReturnStatus);
}
#endif

#if MAYA_API_VERSION >= 650
bool MFnDependencyNode::hasAttribute(const MString& name, MStatus* ReturnStatus) const {
  VhObject* found = NULL;
  const int status = vh_find_plug(MHostInternal::handle(*this), name.asChar(), &found);
  vh_release(found);
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return status == VH_SUCCESS;
}
#endif

MString MFnDependencyNode::name(MStatus* ReturnStatus) const {
  VhObject* node = MHostInternal::handle(*this);
  MHostInternal::setStatus(ReturnStatus, node != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return MHostInternal::takeText(vh_node_name(node));
}
