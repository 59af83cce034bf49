// A list of selected things: nodes, paths with their components, and plugs.
#ifndef _MSelectionList
#define _MSelectionList

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MDagPath;
class MPlug;
class MStringArray;

class OPENMAYA_EXPORT MSelectionList {
 public:
  enum MergeStrategy { kMergeNormal, kXORWithList, kRemoveFromList };

  MSelectionList();
  MSelectionList(const MSelectionList&);
  virtual ~MSelectionList();
  MStatus clear();
  bool isEmpty(MStatus* ReturnStatus = NULL) const;
  unsigned length(MStatus* ReturnStatus = NULL) const;
  MStatus getDependNode(unsigned index, MObject& depNode) const;
  MStatus getDagPath(unsigned index, MDagPath& dagPath,
                     MObject& component = MObject::kNullObj) const;
  MStatus getPlug(unsigned, MPlug&) const;
  MStatus add(const MObject& object, const bool mergeWithExisting = false);
  MStatus add(const MDagPath&, const MObject& = MObject::kNullObj, const bool = false);
  MStatus add(const MString&);
  MStatus add(const MPlug&, const bool = false);
  MStatus remove(unsigned);
  MStatus replace(unsigned, const MObject&);
  MStatus replace(unsigned, const MDagPath&, const MObject& = MObject::kNullObj);
  MStatus replace(unsigned, const MPlug&);
  bool hasItem(const MObject&, MStatus* ReturnStatus = NULL) const;
  bool hasItem(const MDagPath&, const MObject& = MObject::kNullObj,
               MStatus* ReturnStatus = NULL) const;
  bool hasItem(const MPlug&, MStatus* ReturnStatus = NULL) const;
  bool hasItemPartly(const MDagPath&, const MObject&, MStatus* ReturnStatus = NULL) const;
  MStatus toggle(const MDagPath&, const MObject& = MObject::kNullObj);
  MSelectionList& operator=(const MSelectionList&);
  MStatus merge(const MSelectionList&, const MergeStrategy = kMergeNormal);
  MStatus merge(const MDagPath&, const MObject& = MObject::kNullObj,
                const MergeStrategy = kMergeNormal);
  MStatus getSelectionStrings(MStringArray&) const;
  MStatus getSelectionStrings(unsigned, MStringArray&) const;

 private:
  friend class MHostInternal;
  MSelectionList(void*);
  static const char* className();
  void merge(const void*, const MergeStrategy);
  void* list_data;
  bool fOwn;
};

#endif
