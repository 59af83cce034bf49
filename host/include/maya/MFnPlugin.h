// Function set through which a plug-in registers what it adds to the host.
#ifndef VISTREL_MAYA_MFNPLUGIN_H
#define VISTREL_MAYA_MFNPLUGIN_H

#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MTypes.h>

typedef void* (*MCreatorFunction)();
typedef MStatus (*MInitializeFunction)();

class OPENMAYA_EXPORT MFnPlugin : public MFnBase {
 public:
  MFnPlugin();
  MFnPlugin(MObject& object, const char* vendor = "Unknown", const char* version = "Unknown",
            const char* requiredApiVersion = "Any", MStatus* ReturnStatus = NULL);
  virtual ~MFnPlugin();

  // Refused, with nothing registered, for a name or id already known, a missing creator or
  // initializer, or an initializer that fails (whose status is returned).
  MStatus registerNode(const MString& typeName, const MTypeId& typeId,
                       MCreatorFunction creatorFunction, MInitializeFunction initFunction,
                       MPxNode::Type type = MPxNode::kDependNode,
                       const MString* classification = NULL);

  // Refused for an id this plug-in did not register and while nodes of the type exist.
  MStatus deregisterNode(const MTypeId& typeId);
};

#endif
