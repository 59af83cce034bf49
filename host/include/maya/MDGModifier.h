// Dependency-graph changes recorded first and made by doIt, so that undoIt can take them back.
#ifndef _MDGModifier
#define _MDGModifier

#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MPlug;
class MTypeId;
class Tattribute;
class TattributeList;
class TdependNode;
class Tstring;

class OPENMAYA_EXPORT MDGModifier {
 public:
  MDGModifier();
  virtual ~MDGModifier();
  MObject createNode(const MTypeId& typeId, MStatus* ReturnStatus = NULL);
  MObject createNode(const MString& type, MStatus* ReturnStatus = NULL);
  MStatus deleteNode(const MObject& node);
  MStatus renameNode(const MObject& node, const MString& newName);
  MStatus setNodeLockState(const MObject& node, bool newState);
  MStatus connect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                  const MObject& destAttr);
  MStatus disconnect(const MObject& sourceNode, const MObject& sourceAttr, const MObject& destNode,
                     const MObject& destAttr);
  MStatus connect(const MPlug& source, const MPlug& dest);
  MStatus disconnect(const MPlug& source, const MPlug& dest);
  MStatus addAttribute(const MObject&, const MObject&,
                       MFnDependencyNode::MAttrClass = MFnDependencyNode::kLocalDynamicAttr);
  MStatus removeAttribute(const MObject&, const MObject&,
                          MFnDependencyNode::MAttrClass = MFnDependencyNode::kLocalDynamicAttr);
  MStatus commandToExecute(const MString& command);
  MStatus doIt();
  MStatus undoIt();

 protected:
  MDGModifier(void*);
  MDGModifier(const MDGModifier&);
  MDGModifier& operator=(const MDGModifier&);
#if MAYA_API_VERSION >= 700
  bool checkCompoundAttrs(const TattributeList&, const Tstring&, const Tstring&);
  bool attrExistsAtNode(TdependNode*, Tattribute*);
#endif
  void* data;
  bool fOwn;

 private:
  static const char* className();
  friend class MHostInternal;
};

#endif
