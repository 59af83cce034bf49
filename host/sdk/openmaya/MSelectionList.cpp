#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>

#include "sdk_internal.h"

MSelectionList::MSelectionList() : list_data(vh_selection_list_new()), fOwn(true) {}

MSelectionList::~MSelectionList() {
  vh_release(MHostInternal::handle(*this));
}

MStatus MSelectionList::clear() {
  vh_selection_list_clear(MHostInternal::handle(*this));
  return MStatus::kSuccess;
}

unsigned MSelectionList::length(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_selection_list_length(MHostInternal::handle(*this));
}

// An item is a path (a DAG node's instance) or a dependency node.
MStatus MSelectionList::getDependNode(unsigned index, MObject& depNode) const {
  VhObject* item = vh_selection_list_item(MHostInternal::handle(*this), index);
  if (item == NULL) {
    return MStatus::kInvalidParameter;
  }
  if (vh_kind(item) == VH_DAG_PATH) {
    VhObject* node = vh_dag_path_node_at(item, vh_dag_path_size(item) - 1);
    vh_release(item);
    item = node;
  }
  depNode = MHostInternal::adopt(item);
  return MStatus::kSuccess;
}

// Only a node of the DAG has a path: the item's, or a node's first.
MStatus MSelectionList::getDagPath(unsigned index, MDagPath& dagPath, MObject&) const {
  VhObject* item = vh_selection_list_item(MHostInternal::handle(*this), index);
  VhObject* path = NULL;
  if (vh_kind(item) == VH_DAG_PATH) {
    path = vh_dag_path_copy(item);
  } else if (MHostInternal::categoryHasFn(vh_node_category(item), MFn::kDagNode)) {
    path = vh_dag_path_new(item);
  }
  vh_release(item);
  if (path == NULL) {
    return MStatus::kFailure;
  }
  vh_release(MHostInternal::handle(dagPath));
  MHostInternal::attach(dagPath, path);
  return MStatus::kSuccess;
}

MStatus MSelectionList::add(const MDagPath& object, const MObject&, const bool mergeWithExisting) {
  return MHostInternal::status(vh_selection_list_add_path(
      MHostInternal::handle(*this), MHostInternal::handle(object), mergeWithExisting ? 1 : 0));
}

MStatus MSelectionList::add(const MObject& object, const bool mergeWithExisting) {
  return MHostInternal::status(vh_selection_list_add(
      MHostInternal::handle(*this), MHostInternal::handle(object), mergeWithExisting ? 1 : 0));
}

MStatus MSelectionList::add(const MString& matchString) {
  return MHostInternal::status(
      vh_selection_list_add_name(MHostInternal::handle(*this), matchString.asChar()));
}

MSelectionList::MSelectionList(const MSelectionList& src)
    : list_data(vh_selection_list_new()), fOwn(true) {
  vh_selection_list_copy(MHostInternal::handle(*this), MHostInternal::handle(src));
}

MSelectionList& MSelectionList::operator=(const MSelectionList& src) {
  vh_selection_list_copy(MHostInternal::handle(*this), MHostInternal::handle(src));
  return *this;
}

bool MSelectionList::isEmpty(MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_selection_list_length(MHostInternal::handle(*this)) == 0;
}

MStatus MSelectionList::remove(unsigned index) {
  return MHostInternal::status(vh_selection_list_remove(MHostInternal::handle(*this), index));
}

// A node is in the list as itself or as the node of one of its paths.
bool MSelectionList::hasItem(const MObject& item, MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_selection_list_has(MHostInternal::handle(*this), MHostInternal::handle(item)) != 0;
}

bool MSelectionList::hasItem(const MDagPath& item, const MObject&, MStatus* ReturnStatus) const {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_selection_list_has(MHostInternal::handle(*this), MHostInternal::handle(item)) != 0;
}

// Each of the other's items the list lacks, last; the stand-in's commands merge no other way.
MStatus MSelectionList::merge(const MSelectionList& other, const MergeStrategy strategy) {
  if (strategy != kMergeNormal) {
    return MStatus::kInvalidParameter;
  }
  VhObject* list = MHostInternal::handle(*this);
  VhObject* items = MHostInternal::handle(other);
  const unsigned count = vh_selection_list_length(items);
  for (unsigned i = 0; i < count; ++i) {
    VhObject* item = vh_selection_list_item(items, i);
    if (vh_kind(item) == VH_DAG_PATH) {
      vh_selection_list_add_path(list, item, 1);
    } else {
      vh_selection_list_add(list, item, 1);
    }
    vh_release(item);
  }
  return MStatus::kSuccess;
}

MStatus MGlobal::getActiveSelectionList(MSelectionList& dest) {
  return MHostInternal::status(vh_active_selection(MHostInternal::handle(dest)));
}

MStatus MGlobal::setActiveSelectionList(MSelectionList& src, ListAdjustment adjustment) {
  return MHostInternal::status(vh_set_active_selection(MHostInternal::handle(src), adjustment));
}

MStatus MGlobal::clearSelectionList() {
  MSelectionList none;
  return setActiveSelectionList(none, kReplaceList);
}

MStatus MGlobal::getSelectionListByName(const MString& name, MSelectionList& list) {
  list.clear();
  return list.add(name);
}

void MGlobal::displayError(const MString& theError) {
  vh_display(VH_ERROR, theError.asChar());
}
