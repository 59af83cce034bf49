#include <maya/MFnDagNode.h>

#include <maya/MBoundingBox.h>
#include <maya/MDagPath.h>
#include <maya/MPoint.h>

#include "sdk_internal.h"

// A DAG function set works on a node and, when it was given one, on a path to it (f_path, a
// reference to the host's path object); without one, what needs a path takes the node's first.
// It attaches only what its own type (MFnMesh: a mesh) says the node is, and anything else
// leaves it on nothing.

namespace {

VhObject* pathOf(VhObject* held, VhObject* node) {
  return held != NULL ? vh_dag_path_copy(held) : vh_dag_path_new(node);
}

}  // namespace

MFn::Type MFnDagNode::type() const {
  return MFn::kDagNode;
}

const char* MFnDagNode::className() const {
  return "MFnDagNode";
}

MFnDagNode::MFnDagNode() : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {}

MFnDagNode::MFnDagNode(MObject& object, MStatus* ReturnStatus)
    : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {
  MHostInternal::setStatus(ReturnStatus, MFnDagNode::setObject(object).statusCode());
}

MFnDagNode::MFnDagNode(const MObject& object, MStatus* ReturnStatus)
    : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {
  MHostInternal::setStatus(ReturnStatus, MFnDagNode::setObject(object).statusCode());
}

MFnDagNode::MFnDagNode(const MDagPath& object, MStatus* ReturnStatus)
    : f_path(NULL), f_xform(NULL), f_data1(NULL), f_data2(NULL) {
  MHostInternal::setStatus(ReturnStatus, MFnDagNode::setObject(object).statusCode());
}

MFnDagNode::~MFnDagNode() {
  vh_release(static_cast<VhObject*>(f_path));
}

MStatus MFnDagNode::setObject(const MObject& object) {
  vh_release(static_cast<VhObject*>(f_path));
  f_path = NULL;
  const bool fits =
      MHostInternal::categoryHasFn(vh_node_category(MHostInternal::handle(object)), type());
  MHostInternal::attach(*this, fits ? MHostInternal::handle(object) : NULL);
  return MHostInternal::status(fits ? VH_SUCCESS : VH_INVALID_PARAMETER);
}

MStatus MFnDagNode::setObject(MObject& object) {
  return setObject(static_cast<const MObject&>(object));
}

MStatus MFnDagNode::setObject(const MDagPath& path) {
  VhObject* handle = MHostInternal::handle(path);
  const unsigned size = vh_dag_path_size(handle);
  VhObject* node = size > 0 ? vh_dag_path_node_at(handle, size - 1) : NULL;
  MStatus status = setObject(MHostInternal::adopt(node));
  if (status) {
    f_path = vh_dag_path_copy(handle);
  }
  return status;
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

unsigned MFnDagNode::childCount(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, f_ptr != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return vh_node_child_count(MHostInternal::handle(*this));
}

MObject MFnDagNode::child(unsigned i, MStatus* ReturnStatus) const {
  MObject found = MHostInternal::adopt(vh_node_child(MHostInternal::handle(*this), i));
  MHostInternal::setStatus(ReturnStatus, found.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return found;
}

bool MFnDagNode::isInstanced(bool, MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, f_ptr != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return vh_node_path_count(MHostInternal::handle(*this)) > 1;
}

unsigned MFnDagNode::instanceCount(bool, MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, f_ptr != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return vh_node_path_count(MHostInternal::handle(*this));
}

MDagPath MFnDagNode::dagPath(MStatus* ReturnStatus) const {
  MDagPath path;
  VhObject* found = pathOf(static_cast<VhObject*>(f_path), MHostInternal::handle(*this));
  vh_release(MHostInternal::handle(path));
  MHostInternal::attach(path, found);
  MHostInternal::setStatus(ReturnStatus,
                           vh_dag_path_size(found) > 0 ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return path;
}

MStatus MFnDagNode::getPath(MDagPath& path) {
  MStatus status;
  path = dagPath(&status);
  return status;
}

MString MFnDagNode::fullPathName(MStatus* ReturnStatus) {
  return dagPath(ReturnStatus).fullPathName();
}

MString MFnDagNode::partialPathName(MStatus* ReturnStatus) {
  return dagPath(ReturnStatus).partialPathName();
}

// The shapes' flag; a node without one (a transform) is no intermediate object.
bool MFnDagNode::isIntermediateObject(MStatus* ReturnStatus) const {
  VhObject* plug = NULL;
  bool value = false;
  int status = f_ptr != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER;
  if (status == VH_SUCCESS &&
      vh_find_plug(MHostInternal::handle(*this), "intermediateObject", &plug) == VH_SUCCESS) {
    double number = 0;
    status = vh_plug_get_double(plug, &number);
    value = number != 0;
    vh_release(plug);
  }
  MHostInternal::setStatus(ReturnStatus, status);
  return value;
}

MBoundingBox MFnDagNode::boundingBox(MStatus* ReturnStatus) const {
  int empty = 1;
  double values[6] = {0, 0, 0, 0, 0, 0};
  const int status = vh_node_bounding_box(MHostInternal::handle(*this), &empty, values);
  MHostInternal::setStatus(ReturnStatus, status);
  if (status != VH_SUCCESS || empty != 0) {
    return MBoundingBox();
  }
  return MBoundingBox(MPoint(values[0], values[1], values[2]),
                      MPoint(values[3], values[4], values[5]));
}
