// Function set that creates attributes holding typed data, such as a matrix.
#ifndef VISTREL_MAYA_MFNTYPEDATTRIBUTE_H
#define VISTREL_MAYA_MFNTYPEDATTRIBUTE_H

#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnTypedAttribute : public MFnAttribute {
 public:
  MFnTypedAttribute();
  virtual ~MFnTypedAttribute();

  // Returns the new attribute and makes it the current one; a null object on failure.
  MObject create(const MString& fullName, const MString& briefName, MFnData::Type type,
                 MObject defaultData = MObject::kNullObj, MStatus* ReturnStatus = NULL);
};

#endif
