#include <maya/MDagPath.h>

#include "sdk_internal.h"

// A path is the host's path object (VH_DAG_PATH): the nodes from the world down to one instance.
namespace {

VhObject* lastNode(const MDagPath& path) {
  const VhObject* p = MHostInternal::handle(path);
  const unsigned size = vh_dag_path_size(p);
  return size > 0 ? vh_dag_path_node_at(p, size - 1) : NULL;
}

MMatrix pathMatrix(const MDagPath& path, int inclusive, int inverse, MStatus* ReturnStatus) {
  double values[16];
  const int status = vh_dag_path_matrix(MHostInternal::handle(path), inclusive, inverse, values);
  MHostInternal::setStatus(ReturnStatus, status);
  if (status != VH_SUCCESS) {
    return MMatrix();
  }
  double rows[4][4];
  for (int i = 0; i < 16; ++i) {
    rows[i / 4][i % 4] = values[i];
  }
  return MMatrix(rows);
}

}  // namespace

MDagPath::MDagPath() : data(vh_dag_path_new(NULL)) {}

MDagPath::MDagPath(const MDagPath& src) : data(vh_dag_path_copy(MHostInternal::handle(src))) {}

MDagPath::~MDagPath() {
  vh_release(MHostInternal::handle(*this));
}

MDagPath& MDagPath::operator=(const MDagPath& other) {
  if (&other != this) {
    VhObject* copy = vh_dag_path_copy(MHostInternal::handle(other));
    vh_release(MHostInternal::handle(*this));
    data = copy;
  }
  return *this;
}

MStatus MDagPath::set(const MDagPath& src) {
  *this = src;
  return MStatus::kSuccess;
}

bool MDagPath::operator==(const MDagPath& other) const {
  return vh_dag_path_equal(MHostInternal::handle(*this), MHostInternal::handle(other)) != 0;
}

MStatus MDagPath::getAPathTo(const MObject& entity, MDagPath& path) {
  VhObject* found = vh_dag_path_new(MHostInternal::handle(entity));
  vh_release(MHostInternal::handle(path));
  path.data = found;
  return vh_dag_path_size(found) > 0 ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

MDagPath MDagPath::getAPathTo(const MObject& entity, MStatus* ReturnStatus) {
  MDagPath path;
  const MStatus status = getAPathTo(entity, path);
  if (ReturnStatus != NULL) {
    *ReturnStatus = status;
  }
  return path;
}

// A path stays valid while it is one of its node's paths: a node on it deleted or moved away
// leaves it invalid, and it has no instance number then.
bool MDagPath::isValid(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_dag_path_is_valid(MHostInternal::handle(*this)) != 0;
}

MObject MDagPath::node(MStatus* ReturnStatus) const {
  MObject node = MHostInternal::adopt(lastNode(*this));
  MHostInternal::setStatus(ReturnStatus, node.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return node;
}

// The lowest transform on the path: the node itself, or the transform above a shape.
MObject MDagPath::transform(MStatus* ReturnStatus) const {
  const VhObject* p = MHostInternal::handle(*this);
  const unsigned size = vh_dag_path_size(p);
  MObject found;
  for (unsigned i = size; i > 0 && found.isNull(); --i) {
    VhObject* node = vh_dag_path_node_at(p, i - 1);
    if (vh_node_category(node) == VH_TRANSFORM_NODE) {
      found = MHostInternal::adopt(node);
    } else {
      vh_release(node);
    }
  }
  MHostInternal::setStatus(ReturnStatus, found.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return found;
}

unsigned MDagPath::length(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_dag_path_size(MHostInternal::handle(*this));
}

// As the host's: the last node's types, and for a transform also those of each shape directly
// below it, while apiType and node().hasFn stay the transform's. The host's documentation has a
// path's function set reach the shape below a transform (MFnCamera on a camera's transform path),
// and public plug-in code relies on it, testing path.hasFn(MFn::kShape) before
// path.node().hasFn(...) to tell a transform above a shape from the shape itself.
bool MDagPath::hasFn(MFn::Type type, MStatus* ReturnStatus) const {
  VhObject* node = lastNode(*this);
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  const int category = vh_node_category(node);
  bool has = MHostInternal::categoryHasFn(category, type);
  if (category == VH_TRANSFORM_NODE) {
    for (unsigned i = 0; !has && i < vh_node_child_count(node); ++i) {
      VhObject* child = vh_node_child(node, i);
      const int below = vh_node_category(child);
      has = MHostInternal::categoryHasFn(below, MFn::kShape) &&
            MHostInternal::categoryHasFn(below, type);
      vh_release(child);
    }
  }
  vh_release(node);
  return has;
}

MFn::Type MDagPath::apiType(MStatus* ReturnStatus) const {
  VhObject* node = lastNode(*this);
  MHostInternal::setStatus(ReturnStatus, node != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  const MFn::Type type = MHostInternal::apiTypeOf(vh_node_category(node));
  vh_release(node);
  return type;
}

unsigned MDagPath::childCount(MStatus* ReturnStatus) const {
  VhObject* node = lastNode(*this);
  MHostInternal::setStatus(ReturnStatus, node != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  const unsigned count = vh_node_child_count(node);
  vh_release(node);
  return count;
}

MObject MDagPath::child(unsigned i, MStatus* ReturnStatus) const {
  VhObject* node = lastNode(*this);
  MObject found = MHostInternal::adopt(vh_node_child(node, i));
  vh_release(node);
  MHostInternal::setStatus(ReturnStatus, found.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return found;
}

MStatus MDagPath::push(const MObject& child) {
  return MHostInternal::status(
      vh_dag_path_push(MHostInternal::handle(*this), MHostInternal::handle(child)));
}

MStatus MDagPath::pop(unsigned num) {
  return MHostInternal::status(vh_dag_path_pop(MHostInternal::handle(*this), num));
}

// To the one shape directly below a transform; a shape stays where it is.
MStatus MDagPath::extendToShape() {
  VhObject* node = lastNode(*this);
  const int category = vh_node_category(node);
  if (category != VH_TRANSFORM_NODE) {
    vh_release(node);
    return category == VH_NOT_A_NODE ? MStatus::kInvalidParameter : MStatus::kSuccess;
  }
  VhObject* shape = NULL;
  unsigned shapes = 0;
  for (unsigned i = 0; i < vh_node_child_count(node); ++i) {
    VhObject* child = vh_node_child(node, i);
    if (MHostInternal::categoryHasFn(vh_node_category(child), MFn::kShape)) {
      ++shapes;
      vh_release(shape);
      shape = child;
    } else {
      vh_release(child);
    }
  }
  vh_release(node);
  const int status =
      shapes == 1 ? vh_dag_path_push(MHostInternal::handle(*this), shape) : VH_FAILURE;
  vh_release(shape);
  return MHostInternal::status(status);
}

MMatrix MDagPath::inclusiveMatrix(MStatus* ReturnStatus) const {
  return pathMatrix(*this, 1, 0, ReturnStatus);
}

MMatrix MDagPath::exclusiveMatrix(MStatus* ReturnStatus) const {
  return pathMatrix(*this, 0, 0, ReturnStatus);
}

MMatrix MDagPath::inclusiveMatrixInverse(MStatus* ReturnStatus) const {
  return pathMatrix(*this, 1, 1, ReturnStatus);
}

MMatrix MDagPath::exclusiveMatrixInverse(MStatus* ReturnStatus) const {
  return pathMatrix(*this, 0, 1, ReturnStatus);
}

bool MDagPath::isInstanced(MStatus* ReturnStatus) const {
  VhObject* node = lastNode(*this);
  MHostInternal::setStatus(ReturnStatus, node != NULL ? VH_SUCCESS : VH_INVALID_PARAMETER);
  const bool instanced = vh_node_path_count(node) > 1;
  vh_release(node);
  return instanced;
}

unsigned MDagPath::instanceNumber(MStatus* ReturnStatus) const {
  const VhObject* path = MHostInternal::handle(*this);
  MHostInternal::setStatus(ReturnStatus,
                           vh_dag_path_is_valid(path) != 0 ? VH_SUCCESS : VH_INVALID_PARAMETER);
  return vh_dag_path_instance_number(path);
}

MString MDagPath::fullPathName(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return MHostInternal::takeText(vh_dag_path_name(MHostInternal::handle(*this), 1));
}

MString MDagPath::partialPathName(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return MHostInternal::takeText(vh_dag_path_name(MHostInternal::handle(*this), 0));
}
