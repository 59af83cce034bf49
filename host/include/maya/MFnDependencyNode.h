// Function set for a node of the dependency graph.
#ifndef _MFnDependencyNode
#define _MFnDependencyNode

#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MTypes.h>

// Creates nodes and gives access to their names, attributes, plugs and flags. After create or an
// attach, attributes are looked up by index or name, and findPlug turns one into the plug through
// which its value on this node is reached. Dynamic attributes are first built with an attribute
// function set and then added here. The static methods concern node types or plug-ins and need no
// attached node.
class MObjectArray;
class MPlugArray;
class MPxNode;

class OPENMAYA_EXPORT MFnDependencyNode : public MFnBase {
  declareMFn(MFnDependencyNode, MFnBase)

      enum MAttrClass {
        // Starts at 1, so a zero matches none of the classes and kInvalidAttr is 4.
        kGlobalDynamicAttr = 1,
        kLocalDynamicAttr,
        kNormalAttr,
        kInvalidAttr
      };

  MObject create(const MTypeId& typeId, MStatus* ReturnStatus = NULL);
  MObject create(const MTypeId& typeId, const MString& name, MStatus* ReturnStatus = NULL);
  MObject create(const MString& type, MStatus* ReturnStatus = NULL);
  MObject create(const MString& type, const MString& name, MStatus* ReturnStatus = NULL);
  MTypeId typeId(MStatus* ReturnStatus = NULL) const;
  MString typeName(MStatus* ReturnStatus = NULL) const;
  MString name(MStatus* ReturnStatus = NULL) const;
  // Returns the name the node was given, which may differ from the one asked for.
  MString setName(const MString& name, MStatus* ReturnStatus = NULL);
  // Collects this node's own connected plugs; the plugs at the other ends come from
  // MPlug::connectedTo.
  MStatus getConnections(MPlugArray& array) const;
  unsigned attributeCount(MStatus* ReturnStatus = NULL) const;
  // Valid indices run from 0 to attributeCount() - 1.
  MObject attribute(unsigned index, MStatus* ReturnStatus = NULL) const;
  MObject reorderedAttribute(unsigned index, MStatus* ReturnStatus = NULL) const;
  MObject attribute(const MString& attrName, MStatus* ReturnStatus = NULL) const;
  MAttrClass attributeClass(const MObject& attr, MStatus* ReturnStatus = NULL) const;
  MStatus getAffectedAttributes(const MObject& attr, MObjectArray& affectedAttributes) const;
  MStatus getAffectedByAttributes(const MObject& attr, MObjectArray& affectedByAttributes) const;
  // The plug of the attribute with this long or short name, or of this attribute; a null plug
  // on failure.
#if MAYA_API_VERSION >= 600
  MPlug findPlug(const MObject& attr, bool wantNetworkedPlug, MStatus* ReturnStatus = NULL) const;
  // With true, the result may be a networked plug, which is tied to the current connections and
  // can go stale when they change. Pass false for a plug that is kept.
  MPlug findPlug(const MString& attrName, bool wantNetworkedPlug,
                 MStatus* ReturnStatus = NULL) const;
#endif
  // findPlug(attr, &status) selects this form: the exact pointer match beats the conversion of a
  // pointer to bool in the form above.
  MPlug findPlug(const MObject& attr, MStatus* ReturnStatus = NULL) const;
  MPlug findPlug(const MString& attrName, MStatus* ReturnStatus = NULL) const;
  // For a compound, add just the parent; adding its children separately fails.
  MStatus addAttribute(const MObject& attr, MAttrClass type = kLocalDynamicAttr);
  MStatus removeAttribute(const MObject& attr, MAttrClass type = kLocalDynamicAttr);
  // Null for the host's built-in node types, so test it before use. The host owns the node; do not
  // delete it.
  MPxNode* userNode(MStatus* ReturnStatus = NULL) const;
  bool isFromReferencedFile(MStatus* ReturnStatus = NULL) const;
  bool isShared(MStatus* ReturnStatus = NULL) const;
  bool hasUniqueName(MStatus* ReturnStatus = NULL) const;
  MString parentNamespace(MStatus* ReturnStatus = NULL) const;
  bool isLocked(MStatus* ReturnStatus = NULL) const;
  MStatus setLocked(bool locked);
  static MString classification(const MString& nodeTypeName);
  bool isNewAttribute(const MObject& attr, MStatus* ReturnStatus = NULL) const;
  // Reserves a flag number for the named plug-in. Use it with setFlag and isFlagSet on single
  // nodes, then release it under the same plug-in name.
  static unsigned allocateFlag(const MString pluginName, MStatus* ReturnStatus = NULL);
  static MStatus deallocateFlag(const MString pluginName, unsigned flag);
  static MStatus deallocateAllFlags(const MString pluginName);
  MStatus setFlag(unsigned flag, bool state);
  bool isFlagSet(unsigned flag, MStatus* ReturnStatus = NULL) const;
  bool isDefaultNode(MStatus* ReturnStatus = NULL) const;
  bool canBeWritten(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 650
  bool hasAttribute(const MString& name, MStatus* ReturnStatus = NULL) const;
#endif
};

#endif
