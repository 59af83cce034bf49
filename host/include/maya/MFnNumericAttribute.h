// Function set that creates numeric attributes.
#ifndef _MFnNumericAttribute
#define _MFnNumericAttribute

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

// Creates numeric attributes of one, two or three components and manages their limits and
// defaults. Callers pick a type in create or combine existing children, then set limits and
// defaults with the overload that takes one value per component. Limits travel as double whatever
// the attribute's type, while defaults are overloaded by C++ type, so the argument's type chooses
// the function.
class OPENMAYA_EXPORT MFnNumericAttribute : public MFnAttribute {
  declareMFn(MFnNumericAttribute, MFnAttribute)

      // Returns the new attribute and makes it the current one; a null object on failure.
      MObject
      create(const MString& fullName, const MString& briefName, MFnNumericData::Type unitType,
             double defaultValue = 0, MStatus* ReturnStatus = NULL);
  // Makes a three-float attribute with R, G and B children, marked as used as a color.
  MObject createColor(const MString& fullName, const MString& briefName,
                      MStatus* ReturnStatus = NULL);
  MObject createPoint(const MString& fullName, const MString& briefName,
                      MStatus* ReturnStatus = NULL);
  // Leaving child3 null gives a two-component attribute. The status comes sixth, so a caller with
  // two children who wants it must pass MObject::kNullObj before it.
  MObject create(const MString& fullName, const MString& briefName, const MObject& child1,
                 const MObject& child2, const MObject& child3 = MObject::kNullObj,
                 MStatus* ReturnStatus = NULL);

  MFnNumericData::Type unitType(MStatus* ReturnStatus = NULL) const;
  MObject child(unsigned index, MStatus* ReturnStatus = NULL) const;

  bool hasMin(MStatus* ReturnStatus = NULL) const;
  bool hasMax(MStatus* ReturnStatus = NULL) const;
  bool hasSoftMin(MStatus* ReturnStatus = NULL) const;
  bool hasSoftMax(MStatus* ReturnStatus = NULL) const;
  // Check hasMin first; an attribute need not have a limit.
  MStatus getMin(double& min1) const;
  MStatus getMin(double& min1, double& min2) const;
  MStatus getMin(double& min1, double& min2, double& min3) const;
  MStatus getMax(double& max1) const;
  MStatus getMax(double& max1, double& max2) const;
  MStatus getMax(double& max1, double& max2, double& max3) const;
  MStatus getSoftMin(double& min1) const;
  MStatus getSoftMax(double& max1) const;
  MStatus setMin(double min1);
  MStatus setMin(double min1, double min2);
  MStatus setMin(double min1, double min2, double min3);
  MStatus setMax(double max1);
  MStatus setMax(double max1, double max2);
  MStatus setMax(double max1, double max2, double max3);
  // Soft limits bound the slider range, not the values that can be set.
  MStatus setSoftMin(double min1);
  MStatus setSoftMax(double max1);

  // No short overloads: a short argument binds the int one.
  MStatus getDefault(bool& def1);
  MStatus getDefault(char& def1);
  // A reference binds to a variable of its own type, so a caller holding a short must read into an
  // int and narrow the result.
  MStatus getDefault(int& def1);
  MStatus getDefault(int& def1, int& def2);
  MStatus getDefault(int& def1, int& def2, int& def3);
  MStatus getDefault(float& def1);
  MStatus getDefault(float& def1, float& def2);
  MStatus getDefault(float& def1, float& def2, float& def3);
  MStatus getDefault(double& def1);
  MStatus getDefault(double& def1, double& def2);
  MStatus getDefault(double& def1, double& def2, double& def3);
  // A pointer converts to bool and to none of the other types here, so a string literal passed by
  // mistake selects this overload.
  MStatus setDefault(bool def1);
  MStatus setDefault(char def1);
  MStatus setDefault(int def1);
  MStatus setDefault(int def1, int def2);
  MStatus setDefault(int def1, int def2, int def3);
  MStatus setDefault(float def1);
  MStatus setDefault(float def1, float def2);
  MStatus setDefault(float def1, float def2, float def3);
  MStatus setDefault(double def1);
  // Keep the arguments of one type: setDefault(1, 2.0) is ambiguous and does not compile.
  MStatus setDefault(double def1, double def2);
  MStatus setDefault(double def1, double def2, double def3);

 private:
  virtual bool objectChanged(MFn::Type, MStatus*);
  MObject internalCreate(const MString& fullName, const MString& briefName,
                         MFnNumericData::Type unitType, const char** defaultData,
                         double defaultValue, MStatus* ReturnStatus);
};

#endif
