// The path of one instance of a scene node.
#ifndef _MDagPath
#define _MDagPath

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MDagPath {
 public:
  MDagPath();
  MDagPath(const MDagPath& src);
  virtual ~MDagPath();
  MObject node(MStatus* ReturnStatus = NULL) const;

 private:
  friend class MHostInternal;
  void* data;
};

#endif
