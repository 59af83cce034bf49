// Function set for a node of the dependency graph.
#ifndef _MFnDependencyNode
#define _MFnDependencyNode

#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnDependencyNode : public MFnBase {
  declareMFn(MFnDependencyNode, MFnBase)

      // The plug of the attribute with this long or short name, or of this attribute; a null plug
      // on failure.
      MPlug findPlug(const MObject& attr, MStatus* ReturnStatus = NULL) const;
  MPlug findPlug(const MString& attrName, MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 600
  MPlug findPlug(const MObject& attr, bool wantNetworkedPlug, MStatus* ReturnStatus = NULL) const;
  MPlug findPlug(const MString& attrName, bool wantNetworkedPlug,
                 MStatus* ReturnStatus = NULL) const;
#endif
#if MAYA_API_VERSION >= 650
  bool hasAttribute(const MString& name, MStatus* ReturnStatus = NULL) const;
#endif
};

#endif
