#include <maya/MFnDagNode.h>

#include <maya/MDagPath.h>

#include "sdk_internal.h"

// A function set on a node of the scene hierarchy (a transform or a shape); of its members the
// stand-in has the constructors and the parents.
namespace {

bool isDagNode(const MObject& object) {
  return object.hasFn(MFn::kDagNode);
}

}  // namespace

VISTREL_DEFINE_MINIMAL_MFN(MFnDagNode, MFn::kDagNode)

MFnDagNode::MFnDagNode() : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {}

MFnDagNode::MFnDagNode(MObject& object, MStatus* ReturnStatus)
    : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {
  const MStatus status = setObject(object);
  if (ReturnStatus != NULL) {
    *ReturnStatus = status;
  }
}

MFnDagNode::MFnDagNode(const MObject& object, MStatus* ReturnStatus)
    : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {
  const MStatus status = setObject(object);
  if (ReturnStatus != NULL) {
    *ReturnStatus = status;
  }
}

MFnDagNode::MFnDagNode(const MDagPath& path, MStatus* ReturnStatus)
    : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {
  const MStatus status = setObject(path);
  if (ReturnStatus != NULL) {
    *ReturnStatus = status;
  }
}

// The path's last node.
MStatus MFnDagNode::setObject(const MDagPath& path) {
  return setObject(path.node());
}

MStatus MFnDagNode::setObject(MObject& object) {
  return setObject(const_cast<const MObject&>(object));
}

// Anything but a DAG node leaves the function set on nothing.
MStatus MFnDagNode::setObject(const MObject& object) {
  const bool fits = isDagNode(object);
  MHostInternal::attach(*this, fits ? MHostInternal::handle(object) : NULL);
  return fits ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

unsigned MFnDagNode::parentCount(MStatus* ReturnStatus) const {
  VhObject* node = MHostInternal::handle(*this);
  MHostInternal::setStatus(ReturnStatus, node != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return vh_node_parent_count(node);
}

MObject MFnDagNode::parent(unsigned i, MStatus* ReturnStatus) const {
  MObject found = MHostInternal::adopt(vh_node_parent_at(MHostInternal::handle(*this), i));
  MHostInternal::setStatus(ReturnStatus, found.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return found;
}
