// The path of one instance of a scene node.
#ifndef VISTREL_MAYA_MDAGPATH_H
#define VISTREL_MAYA_MDAGPATH_H

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MDagPath {
 public:
  MDagPath();
  MObject node(MStatus* ReturnStatus = NULL) const;

 private:
  friend class MHostInternal;
  MObject fNode;
};

#endif
