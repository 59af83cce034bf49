// Function set that creates numeric attributes.
#ifndef VISTREL_MAYA_MFNNUMERICATTRIBUTE_H
#define VISTREL_MAYA_MFNNUMERICATTRIBUTE_H

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnNumericAttribute : public MFnAttribute {
 public:
  MFnNumericAttribute();
  virtual ~MFnNumericAttribute();

  // Returns the new attribute and makes it the current one; a null object on failure.
  MObject create(const MString& fullName, const MString& briefName, MFnNumericData::Type unitType,
                 double defaultValue = 0, MStatus* ReturnStatus = NULL);
};

#endif
