// Function set that creates attributes holding typed data, such as a matrix.
#ifndef _MFnTypedAttribute
#define _MFnTypedAttribute

#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnTypedAttribute : public MFnAttribute {
  declareMFn(MFnTypedAttribute, MFnAttribute)

      // Each returns the new attribute and makes it the current one; a null object on failure. The
      // stand-in makes matrix attributes only.
      MObject create(const MString& fullName, const MString& briefName, const MTypeId& id,
                     MObject defaultData = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MObject create(const MString& fullName, const MString& briefName, MFnData::Type type,
                 MObject defaultData = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MObject create(const MString& fullName, const MString& briefName, MFnData::Type type,
                 MStatus* ReturnStatus);
};

#endif
