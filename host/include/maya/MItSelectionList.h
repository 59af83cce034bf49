// Walks a selection list, optionally only the items of one kind.
#ifndef _MItSelectionList
#define _MItSelectionList

#include <maya/MFn.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MDagPath;
class MSelectionList;
class MStringArray;

class OPENMAYA_EXPORT MItSelectionList {
 public:
  enum selItemType { kUnknownItem = -1, kDagSelectionItem, kAnimSelectionItem, kDNselectionItem };

  bool isDone(MStatus* ReturnStatus = NULL);
  MStatus next();
  MStatus reset();
  MStatus getDependNode(MObject&);
  MStatus getDagPath(MDagPath&, MObject&);
  MStatus getDagPath(MDagPath&);
  MStatus getStrings(MStringArray&);
  selItemType itemType(MStatus* ReturnStatus = NULL);
  MStatus setFilter(MFn::Type);
  bool hasComponents(MStatus* ReturnStatus = NULL) const;
  MItSelectionList(const MSelectionList& list, MFn::Type = MFn::kInvalid,
                   MStatus* ReturnStatus = NULL);
  virtual ~MItSelectionList();

 private:
  static const char* className();
  MStatus resetInner();
  friend class MHostInternal;
  void* f_main_iter;
  void* f_component_iter;
  void* list_data;
  MFn::Type f_filter;
};

#endif
