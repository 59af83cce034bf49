#include <maya/MDGModifier.h>
#include <maya/MDagModifier.h>

#include "sdk_internal.h"

// The modifier's steps are kept by the host; a node it makes exists at once, outside the scene,
// so plugs on it can be named before doIt.
MDGModifier::MDGModifier() : data(vh_modifier_new()), fOwn(true) {}

MDGModifier::~MDGModifier() {
  vh_release(MHostInternal::handle(*this));
}

MStatus MDGModifier::renameNode(const MObject& node, const MString& newName) {
  return MHostInternal::status(vh_modifier_rename(MHostInternal::handle(*this),
                                                  MHostInternal::handle(node), newName.asChar()));
}

MStatus MDGModifier::connect(const MPlug& source, const MPlug& dest) {
  return MHostInternal::status(vh_modifier_connect(
      MHostInternal::handle(*this), MHostInternal::handle(source), MHostInternal::handle(dest)));
}

MStatus MDGModifier::deleteNode(const MObject& node) {
  return MHostInternal::status(
      vh_modifier_delete_node(MHostInternal::handle(*this), MHostInternal::handle(node)));
}

MStatus MDGModifier::doIt() {
  return MHostInternal::status(vh_modifier_do(MHostInternal::handle(*this)));
}

MStatus MDGModifier::undoIt() {
  return MHostInternal::status(vh_modifier_undo(MHostInternal::handle(*this)));
}

MDagModifier::MDagModifier() {}
MDagModifier::~MDagModifier() {}

MObject MDagModifier::createNode(const MTypeId& typeId, const MObject& parent,
                                 MStatus* ReturnStatus) {
  VhObject* node = NULL;
  const int status = vh_modifier_create_node(MHostInternal::handle(*this), NULL, typeId.id(),
                                             MHostInternal::handle(parent), &node);
  MHostInternal::setStatus(ReturnStatus, status);
  return MHostInternal::adopt(node);
}

MObject MDagModifier::createNode(const MString& type, const MObject& parent,
                                 MStatus* ReturnStatus) {
  VhObject* node = NULL;
  const int status = vh_modifier_create_node(MHostInternal::handle(*this), type.asChar(), 0,
                                             MHostInternal::handle(parent), &node);
  MHostInternal::setStatus(ReturnStatus, status);
  return MHostInternal::adopt(node);
}

MStatus MDagModifier::reparentNode(const MObject& node, const MObject& newParent) {
  return MHostInternal::status(vh_modifier_reparent(
      MHostInternal::handle(*this), MHostInternal::handle(node), MHostInternal::handle(newParent)));
}
