// Function set that creates numeric attributes.
#ifndef _MFnNumericAttribute
#define _MFnNumericAttribute

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnNumericAttribute : public MFnAttribute {
  declareMFn(MFnNumericAttribute, MFnAttribute)

      // Returns the new attribute and makes it the current one; a null object on failure. The
      // stand-in makes single numbers only.
      MObject
      create(const MString& fullName, const MString& briefName, MFnNumericData::Type unitType,
             double defaultValue = 0, MStatus* ReturnStatus = NULL);
  MObject create(const MString& fullName, const MString& briefName, const MObject& child1,
                 const MObject& child2, const MObject& child3 = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);

 private:
  virtual bool objectChanged(MFn::Type, MStatus*);
  MObject internalCreate(const MString& fullName, const MString& briefName,
                         MFnNumericData::Type unitType, const char** defaultData,
                         double defaultValue, MStatus* ReturnStatus);
};

#endif
