#include <maya/MItDag.h>

#include <maya/MDagPath.h>

#include "sdk_internal.h"

// The walk is the host core's (every path below the root, in order, taken when it starts);
// iterator_data holds it. The iterator stops only at items of the filter's type (MFn::kInvalid:
// every item), in this version's MFn numbering.

namespace {

VhObject* walkOf(void* data) {
  return static_cast<VhObject*>(data);
}

bool fitsFilter(VhObject* walk, MFn::Type filter) {
  if (filter == MFn::kInvalid) {
    return true;
  }
  VhObject* current = vh_dag_iterator_path(walk);
  VhObject* node = vh_dag_path_node_at(current, vh_dag_path_size(current) - 1);
  const bool fits = MHostInternal::categoryHasFn(vh_node_category(node), filter);
  vh_release(node);
  vh_release(current);
  return fits;
}

// From the current item on, the first of the filter's type.
void skipToFilter(VhObject* walk, MFn::Type filter) {
  while (vh_dag_iterator_done(walk) == 0 && !fitsFilter(walk, filter)) {
    vh_dag_iterator_next(walk);
  }
}

}  // namespace

MItDag::MItDag(TraversalType type, MFn::Type filter, MStatus* ReturnStatus)
    : iterator_data(NULL), type_filter(filter), df(type != kBreadthFirst) {
#if MAYA_API_VERSION >= 650
  useFilterList = false;
#endif
  MHostInternal::setStatus(ReturnStatus, reset(MObject::kNullObj, type, filter).statusCode());
}

MItDag::~MItDag() {
  vh_release(walkOf(iterator_data));
}

MStatus MItDag::reset() {
  vh_release(walkOf(iterator_data));
  iterator_data = vh_dag_iterator_new(NULL, df ? 0 : 1);
  skipToFilter(walkOf(iterator_data), type_filter);
  return MStatus::kSuccess;
}

// From the node (its first path), or the world for a null object.
MStatus MItDag::reset(const MObject& object, TraversalType type, MFn::Type filter) {
  if (type == kInvalidType) {
    return MStatus::kInvalidParameter;
  }
  VhObject* root = MHostInternal::handle(object);
  VhObject* walk = vh_dag_iterator_new(root, type == kBreadthFirst ? 1 : 0);
  if (walk == NULL) {
    return MStatus::kInvalidParameter;
  }
  vh_release(walkOf(iterator_data));
  iterator_data = walk;
  type_filter = filter;
  df = type != kBreadthFirst;
  skipToFilter(walk, filter);
  return MStatus::kSuccess;
}

MStatus MItDag::reset(const MDagPath& path, TraversalType type, MFn::Type filter) {
  if (type == kInvalidType || vh_dag_path_size(MHostInternal::handle(path)) == 0) {
    return MStatus::kInvalidParameter;
  }
  VhObject* walk = vh_dag_iterator_new(MHostInternal::handle(path), type == kBreadthFirst ? 1 : 0);
  vh_release(walkOf(iterator_data));
  iterator_data = walk;
  type_filter = filter;
  df = type != kBreadthFirst;
  skipToFilter(walk, filter);
  return MStatus::kSuccess;
}

MObject MItDag::item(MStatus* ReturnStatus) {
  VhObject* current = vh_dag_iterator_path(walkOf(iterator_data));
  MHostInternal::setStatus(ReturnStatus, current != NULL ? VH_SUCCESS : VH_FAILURE);
  if (current == NULL) {
    return MObject::kNullObj;
  }
  VhObject* node = vh_dag_path_node_at(current, vh_dag_path_size(current) - 1);
  vh_release(current);
  return MHostInternal::adopt(node);
}

MStatus MItDag::next() {
  if (vh_dag_iterator_done(walkOf(iterator_data)) != 0) {
    return MStatus::kFailure;
  }
  vh_dag_iterator_next(walkOf(iterator_data));
  skipToFilter(walkOf(iterator_data), type_filter);
  return MStatus::kSuccess;
}

MStatus MItDag::prune() {
  if (vh_dag_iterator_done(walkOf(iterator_data)) != 0) {
    return MStatus::kFailure;
  }
  vh_dag_iterator_prune(walkOf(iterator_data));
  return MStatus::kSuccess;
}

bool MItDag::isDone(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_dag_iterator_done(walkOf(iterator_data)) != 0;
}

unsigned MItDag::depth(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_dag_iterator_depth(walkOf(iterator_data));
}

MItDag::TraversalType MItDag::getType(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return df ? kDepthFirst : kBreadthFirst;
}

MStatus MItDag::getPath(MDagPath& path) const {
  VhObject* current = vh_dag_iterator_path(walkOf(iterator_data));
  if (current == NULL) {
    return MStatus::kFailure;
  }
  vh_release(MHostInternal::handle(path));
  MHostInternal::attach(path, current);
  return MStatus::kSuccess;
}

MString MItDag::fullPathName(MStatus* ReturnStatus) const {
  MDagPath path;
  const MStatus status = getPath(path);
  MHostInternal::setStatus(ReturnStatus, status.statusCode());
  return status ? path.fullPathName() : MString();
}

MString MItDag::partialPathName(MStatus* ReturnStatus) const {
  MDagPath path;
  const MStatus status = getPath(path);
  MHostInternal::setStatus(ReturnStatus, status.statusCode());
  return status ? path.partialPathName() : MString();
}

bool MItDag::isInstanced(bool, MStatus* ReturnStatus) const {
  MDagPath path;
  const MStatus status = getPath(path);
  MHostInternal::setStatus(ReturnStatus, status.statusCode());
  return status && path.isInstanced();
}

unsigned int MItDag::instanceCount(bool, MStatus* ReturnStatus) const {
  MDagPath path;
  const MStatus status = getPath(path);
  MHostInternal::setStatus(ReturnStatus, status.statusCode());
  return status ? vh_node_path_count(MHostInternal::handle(path.node())) : 0;
}

// The stand-in has no underworld: nothing there to walk.
MStatus MItDag::traverseUnderWorld(bool) {
  return MStatus::kSuccess;
}

bool MItDag::willTraverseUnderWorld(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return false;
}

const char* MItDag::className() {
  return "MItDag";
}
