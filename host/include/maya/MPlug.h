// One attribute on one node.
#ifndef VISTREL_MAYA_MPLUG_H
#define VISTREL_MAYA_MPLUG_H

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MPlug {
 public:
  MPlug();
  MPlug(const MObject& node, const MObject& attribute);

  bool isNull(MStatus* ReturnStatus = NULL) const;
  MObject node(MStatus* ReturnStatus = NULL) const;
  MObject attribute(MStatus* ReturnStatus = NULL) const;

  // The current value: through the incoming connection if there is one, else the node's own.
  // On failure the destination is left as it was.
  MStatus getValue(MObject& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(double& val, MDGContext& ctx = MDGContext::fsNormal) const;

 private:
  MObject fNode;
  MObject fAttribute;
};

#endif
