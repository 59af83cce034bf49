// Iterator over the scene's DAG, depth or breadth first, optionally only over nodes of one type.
#ifndef _MItDag
#define _MItDag

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>
#if MAYA_API_VERSION >= 650
#include <maya/MIntArray.h>
#endif

class MDagPath;
class MDagPathArray;
#if MAYA_API_VERSION >= 650
class MIteratorType;
#endif

class OPENMAYA_EXPORT MItDag {
 public:
  enum TraversalType { kInvalidType, kDepthFirst, kBreadthFirst };

  MItDag(TraversalType = kDepthFirst, MFn::Type = MFn::kInvalid, MStatus* ReturnStatus = NULL);
#if MAYA_API_VERSION >= 650
  MItDag(MIteratorType& dagInfoObject, TraversalType = kDepthFirst, MStatus* ReturnStatus = NULL);
#endif
  MStatus reset();
  MStatus reset(const MObject& object, TraversalType = kDepthFirst, MFn::Type = MFn::kInvalid);
  MStatus reset(const MDagPath& path, TraversalType = kDepthFirst, MFn::Type = MFn::kInvalid);
#if MAYA_API_VERSION >= 650
  MStatus reset(MIteratorType& dagInfoObject, const MObject* object, const MDagPath* path,
                TraversalType = kDepthFirst);
#endif
  MObject item(MStatus* ReturnStatus = NULL);
  MStatus next();
  MStatus prune();
  bool isDone(MStatus* ReturnStatus = NULL) const;
  MObject root(MStatus* ReturnStatus = NULL);
  unsigned depth(MStatus* ReturnStatus = NULL) const;
  TraversalType getType(MStatus* ReturnStatus = NULL) const;
  MStatus getPath(MDagPath& path) const;
  MStatus getAllPaths(MDagPathArray& paths) const;
  MString fullPathName(MStatus* ReturnStatus = NULL) const;
  MString partialPathName(MStatus* ReturnStatus = NULL) const;
  bool isInstanced(bool indirect = true, MStatus* ReturnStatus = NULL) const;
  unsigned int instanceCount(bool total, MStatus* ReturnStatus = NULL) const;
  MStatus traverseUnderWorld(bool flag);
  bool willTraverseUnderWorld(MStatus* ReturnStatus = NULL) const;
  virtual ~MItDag();

 private:
  static const char* className();
#if MAYA_API_VERSION >= 650
  bool objectHasFnOnFilterOrList(const MObject&);
  bool dagPathHasFnOnFilterOrList(const MDagPath&);
  MStatus filterObject(const MObject&, MItDag::TraversalType);
  MStatus filterDagPath(const MDagPath&, MItDag::TraversalType);
#endif
  // The host's constructor of each version fills storage of that version's size.
  void* iterator_data;
  MFn::Type type_filter;
  bool df;
#if MAYA_API_VERSION >= 650
  MIntArray filterList;
  bool useFilterList;
#endif
};

#endif
