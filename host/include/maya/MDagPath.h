// The path of one instance of a scene node, from the world down.
#ifndef _MDagPath
#define _MDagPath

#include <maya/MFn.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MDagPathArray;

class OPENMAYA_EXPORT MDagPath {
 public:
  MDagPath();
  MDagPath(const MDagPath& src);
  virtual ~MDagPath();
  static MStatus getAllPathsTo(const MObject&, MDagPathArray&);
  static MStatus getAPathTo(const MObject& entity, MDagPath& path);
  bool hasFn(MFn::Type type, MStatus* ReturnStatus = NULL) const;
  MFn::Type apiType(MStatus* ReturnStatus = NULL) const;
  bool isValid(MStatus* ReturnStatus = NULL) const;
  MObject node(MStatus* ReturnStatus = NULL) const;
  MObject transform(MStatus* ReturnStatus = NULL) const;
  unsigned length(MStatus* ReturnStatus = NULL) const;
  MStatus extendToShape();
#if MAYA_API_VERSION >= 600
  MStatus extendToShapeDirectlyBelow(unsigned);
  MStatus numberOfShapesDirectlyBelow(unsigned&);
#endif
  MStatus push(const MObject& child);
  MStatus pop(unsigned num = 1);
  unsigned childCount(MStatus* ReturnStatus = NULL) const;
  MObject child(unsigned i, MStatus* ReturnStatus = NULL) const;
  MMatrix inclusiveMatrix(MStatus* ReturnStatus = NULL) const;
  MMatrix exclusiveMatrix(MStatus* ReturnStatus = NULL) const;
  MMatrix inclusiveMatrixInverse(MStatus* ReturnStatus = NULL) const;
  MMatrix exclusiveMatrixInverse(MStatus* ReturnStatus = NULL) const;
  MDagPath& operator=(const MDagPath&);
  bool operator==(const MDagPath&) const;
  MStatus set(const MDagPath&);
  unsigned pathCount(MStatus* ReturnStatus = NULL) const;
  MStatus getPath(MDagPath& path, unsigned i = 0) const;
  MString fullPathName(MStatus* ReturnStatus = NULL) const;
  MString partialPathName(MStatus* ReturnStatus = NULL) const;
  bool isInstanced(MStatus* ReturnStatus = NULL) const;
  unsigned instanceNumber(MStatus* ReturnStatus = NULL) const;
  static MDagPath getAPathTo(const MObject& entity, MStatus* ReturnStatus = NULL);

 private:
  static const char* className();
  friend class MHostInternal;
  void* data;
};

#endif
