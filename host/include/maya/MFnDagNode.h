// Function set for a node of the scene hierarchy: its parents, children and paths.
#ifndef _MFnDagNode
#define _MFnDagNode

#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

// Builds and walks the scene hierarchy, where one node may sit under several parents. A set
// attached to an object knows the node; one attached to a path also knows which instance is meant,
// which world-space work needs. Children are addressed by index, and paths name the routes from
// the root to the node.
class MBoundingBox;
class MDagPath;
class MDagPathArray;
class MMatrix;
class MTypeId;

class OPENMAYA_EXPORT MFnDagNode : public MFnDependencyNode {
#if MAYA_API_VERSION >= 600 && defined(DISALLOW_COPY_CONSTRUCTOR)
  // The macro exists from API version 600 on, hence the version test beside the opt-in define.
  declareMinimalMFnDisallowCopyConstructor(MFnDagNode)
#else
  declareMinimalMFn(MFnDagNode)
#endif
      // Out of line, unlike declareMFn's.
      MFnDagNode();
  MFnDagNode(MObject& object, MStatus* ReturnStatus = NULL);
  MFnDagNode(const MObject& object, MStatus* ReturnStatus = NULL);
  MFnDagNode(const MDagPath& object, MStatus* ReturnStatus = NULL);

  // Stands for "append" in addChild, so 255 cannot be used there as a real position.
  enum { kNextPos = 0xff };

  // parent is a non-const reference, so a temporary MObject does not bind to it; store the object
  // in a variable first.
  MObject create(const MTypeId& typeId, MObject& parent = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);
  MObject create(const MTypeId& typeId, const MString& name, MObject& parent = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);
  MObject create(const MString& type, MObject& parent = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);
  MObject create(const MString& type, const MString& name, MObject& parent = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);
  unsigned parentCount(MStatus* ReturnStatus = NULL) const;
  MObject parent(unsigned i, MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION < 600
  MStatus addChild(MObject& child, unsigned index = kNextPos);
#else
  // By default the child is moved here from its old parents; true keeps them and makes the child
  // an instance.
  MStatus addChild(MObject& child, unsigned index = kNextPos, bool keepExistingParents = false);
#endif
  MStatus removeChild(MObject&);
  // Later children move down one index, so a loop that removes several should run from the last to
  // the first.
  MStatus removeChildAt(unsigned);
  unsigned childCount(MStatus* ReturnStatus = NULL) const;
  MObject child(unsigned i, MStatus* ReturnStatus = NULL) const;
  MObject dagRoot(MStatus* ReturnStatus = NULL);
  bool hasParent(const MObject&, MStatus* ReturnStatus = NULL) const;
  bool hasChild(const MObject&, MStatus* ReturnStatus = NULL) const;
  bool isChildOf(const MObject&, MStatus* ReturnStatus = NULL) const;
  bool isParentOf(const MObject&, MStatus* ReturnStatus = NULL) const;
  bool inUnderWorld(MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 600
  bool inModel(MStatus* ReturnStatus = NULL) const;
#endif
  // indirect also counts instancing of an ancestor. A shape under one transform that itself has
  // two parents gives false for indirect = false and true otherwise. Passing only an MStatus*
  // compiles, but it converts to bool and no status is written.
  bool isInstanced(bool indirect = true, MStatus* ReturnStatus = NULL) const;
  bool isInstancedAttribute(const MObject&, MStatus* ReturnStatus = NULL) const;
  unsigned instanceCount(bool total, MStatus* ReturnStatus = NULL) const;
  MObject duplicate(bool instance = false, bool instanceLeaf = false,
                    MStatus* ReturnStatus = NULL) const;
  // Works without an attached path and yields one path to the node; dagPath fails unless the set
  // was attached by path.
  MStatus getPath(MDagPath& path);
  MStatus getAllPaths(MDagPathArray&);
  // Non-const here, unlike MDagPath's.
  MString fullPathName(MStatus* ReturnStatus = NULL);
  MString partialPathName(MStatus* ReturnStatus = NULL);
  MMatrix transformationMatrix(MStatus* ReturnStatus = NULL) const;
  bool isIntermediateObject(MStatus* ReturnStatus = NULL) const;
  MStatus setIntermediateObject(bool);
  int objectColor(MStatus* ReturnStatus = NULL) const;
  MStatus setObjectColor(int);
  bool usingObjectColor(MStatus* ReturnStatus = NULL) const;
  MStatus setUseObjectColor(bool);
  MBoundingBox boundingBox(MStatus* ReturnStatus = NULL) const;
  MDagPath dagPath(MStatus* ReturnStatus = NULL) const;
  // Declaring this overload hides the inherited setObject functions, so the two object forms are
  // declared again below.
  virtual MStatus setObject(const MDagPath& path);
  virtual MStatus setObject(MObject& object);
  virtual MStatus setObject(const MObject& object);
  MObject model(MStatus* ReturnStatus = NULL) const;

 protected:
  // Friendship is not inherited, so MFnBase's declaration would not open these fields.
  friend class MHostInternal;
  void* f_path;
  void* f_xform;
  void* f_data1;
  void* f_data2;
};

#endif
