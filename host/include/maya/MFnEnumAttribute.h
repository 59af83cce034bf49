// Function set that creates attributes whose values are named fields.
#ifndef _MFnEnumAttribute
#define _MFnEnumAttribute

#include <maya/MFnAttribute.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

// Creates an enum attribute and maps its field names to short values. Fields are added after
// create, and their values may have gaps: with 0, 5 and 10, getMin gives 0 and getMax 10. Since a
// field value can be negative, fieldIndex needs its status to signal an unknown name.
class OPENMAYA_EXPORT MFnEnumAttribute : public MFnAttribute {
  declareMFn(MFnEnumAttribute, MFnAttribute)

      MObject create(const MString& fullName, const MString& briefName, short defaultValue = 0,
                     MStatus* ReturnStatus = NULL);
  MStatus addField(const MString& fieldString, short index);
  MString fieldName(short index, MStatus* ReturnStatus = NULL) const;
  short fieldIndex(const MString& fieldString, MStatus* ReturnStatus = NULL) const;
  MStatus getMin(short& minValue) const;
  MStatus getMax(short& maxValue) const;
  MStatus setDefault(short index);
  MStatus setDefault(const MString& fieldString);
  MStatus getDefault(short& index) const;
  MStatus getDefault(MString& fieldString) const;

 private:
  MStatus commonGetDefault(short& index) const;
  MStatus commonSetDefault(short index) const;
};

#endif
