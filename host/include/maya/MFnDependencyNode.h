// Function set for a node of the dependency graph.
#ifndef VISTREL_MAYA_MFNDEPENDENCYNODE_H
#define VISTREL_MAYA_MFNDEPENDENCYNODE_H

#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnDependencyNode : public MFnBase {
 public:
  MFnDependencyNode();
  MFnDependencyNode(MObject& object, MStatus* ReturnStatus = NULL);
  virtual ~MFnDependencyNode();

  // The plug of the attribute with this long or short name; a null plug on failure.
  MPlug findPlug(const MString& attrName, MStatus* ReturnStatus = NULL) const;
};

#endif
