#include <maya/MDagPath.h>

#include "sdk_internal.h"

// A path is the node it leads to: the stand-in's DAG has no instances, so one node has one path.
MDagPath::MDagPath() : data(NULL) {}

MDagPath::MDagPath(const MDagPath& src) : data(src.data) {
  vh_retain(MHostInternal::handle(*this));
}

MDagPath::~MDagPath() {
  vh_release(MHostInternal::handle(*this));
}

MDagPath& MDagPath::operator=(const MDagPath& other) {
  vh_retain(MHostInternal::handle(other));
  vh_release(MHostInternal::handle(*this));
  data = other.data;
  return *this;
}

MObject MDagPath::node(MStatus* ReturnStatus) const {
  MObject node = MHostInternal::wrap(MHostInternal::handle(*this));
  MHostInternal::setStatus(ReturnStatus, node.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return node;
}

// The lowest transform on the path: the node itself, or the transform above a shape.
MObject MDagPath::transform(MStatus* ReturnStatus) const {
  VhObject* node = MHostInternal::handle(*this);
  const int category = vh_node_category(node);
  MObject found = category == VH_TRANSFORM_NODE ? MHostInternal::wrap(node)
                                                : MHostInternal::adopt(vh_node_parent(node));
  MHostInternal::setStatus(ReturnStatus, found.isNull() ? VH_INVALID_PARAMETER : VH_SUCCESS);
  return found;
}

bool MDagPath::hasFn(MFn::Type type, MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return MHostInternal::categoryHasFn(vh_node_category(MHostInternal::handle(*this)), type);
}

// To the one shape directly below a transform; a shape stays where it is.
MStatus MDagPath::extendToShape() {
  VhObject* node = MHostInternal::handle(*this);
  const int category = vh_node_category(node);
  if (category != VH_TRANSFORM_NODE) {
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
  if (shapes != 1) {
    vh_release(shape);
    return MStatus::kFailure;
  }
  vh_release(node);
  MHostInternal::attach(*this, shape);  // takes over the child's reference
  return MStatus::kSuccess;
}
