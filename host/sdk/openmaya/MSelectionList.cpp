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

MStatus MSelectionList::getDependNode(unsigned index, MObject& depNode) const {
  VhObject* node = vh_selection_list_item(MHostInternal::handle(*this), index);
  if (node == NULL) {
    return MStatus::kInvalidParameter;
  }
  depNode = MHostInternal::adopt(node);
  return MStatus::kSuccess;
}

// Only a node of the DAG has a path.
MStatus MSelectionList::getDagPath(unsigned index, MDagPath& dagPath, MObject&) const {
  VhObject* node = vh_selection_list_item(MHostInternal::handle(*this), index);
  if (!MHostInternal::categoryHasFn(vh_node_category(node), MFn::kDagNode)) {
    vh_release(node);
    return MStatus::kFailure;
  }
  vh_release(MHostInternal::handle(dagPath));
  MHostInternal::attach(dagPath, node);
  return MStatus::kSuccess;
}

MStatus MSelectionList::add(const MObject& object, const bool mergeWithExisting) {
  return MHostInternal::status(vh_selection_list_add(
      MHostInternal::handle(*this), MHostInternal::handle(object), mergeWithExisting ? 1 : 0));
}

MStatus MSelectionList::add(const MString& matchString) {
  return MHostInternal::status(
      vh_selection_list_add_name(MHostInternal::handle(*this), matchString.asChar()));
}

MStatus MGlobal::getActiveSelectionList(MSelectionList& dest) {
  return MHostInternal::status(vh_active_selection(MHostInternal::handle(dest)));
}

MStatus MGlobal::getSelectionListByName(const MString& name, MSelectionList& list) {
  list.clear();
  return list.add(name);
}

void MGlobal::displayError(const MString& theError) {
  vh_display(VH_ERROR, theError.asChar());
}
