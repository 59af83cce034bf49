// Function set that creates compound attributes, which group child attributes.
#ifndef _MFnCompoundAttribute
#define _MFnCompoundAttribute

#include <maya/MFnAttribute.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

// Groups existing attributes under one parent attribute. Callers create the children first, then
// the compound, and pass each child to addChild; only the finished parent is then added to a node,
// and the children come with it.
class MStringArray;

class OPENMAYA_EXPORT MFnCompoundAttribute : public MFnAttribute {
  declareMFn(MFnCompoundAttribute, MFnAttribute)

      MObject create(const MString& full, const MString& brief, MStatus* ReturnStatus = NULL);
  MStatus addChild(const MObject& child);
  MStatus removeChild(const MObject&);
  unsigned numChildren(MStatus* ReturnStatus = NULL) const;
  MObject child(unsigned index, MStatus* ReturnStatus = NULL) const;
  MStatus getAddAttrCmds(MStringArray& cmds, bool useLongNames = false) const;
};

#endif
