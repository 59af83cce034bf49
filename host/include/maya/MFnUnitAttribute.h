// Function set that creates attributes of a unit: an angle, a distance or a time. A double value
// of such an attribute is in the host's internal unit.
#ifndef _MFnUnitAttribute
#define _MFnUnitAttribute

#include <maya/MFnAttribute.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MAngle;
class MDistance;
class MTime;

class OPENMAYA_EXPORT MFnUnitAttribute : public MFnAttribute {
  declareMFn(MFnUnitAttribute, MFnAttribute)

      // What the attribute's values measure.
      enum Type {
        kInvalid,
        kAngle,
        kDistance,
        kTime,
        kLast
      };

  MObject create(const MString& fullName, const MString& briefName, MFnUnitAttribute::Type unitType,
                 double defaultValue = 0.0, MStatus* ReturnStatus = NULL);
  MObject create(const MString& fullName, const MString& briefName, const MTime& defaultValue,
                 MStatus* ReturnStatus = NULL);
  MObject create(const MString& fullName, const MString& briefName, const MAngle& defaultValue,
                 MStatus* ReturnStatus = NULL);
  MObject create(const MString& fullName, const MString& briefName, const MDistance& defaultValue,
                 MStatus* ReturnStatus = NULL);

  MFnUnitAttribute::Type unitType(MStatus* ReturnStatus = NULL) const;

  bool hasMin(MStatus* ReturnStatus = NULL) const;
  bool hasMax(MStatus* ReturnStatus = NULL) const;
  bool hasSoftMin(MStatus* ReturnStatus = NULL) const;
  bool hasSoftMax(MStatus* ReturnStatus = NULL) const;

  MStatus getMin(double& minValue) const;
  MStatus getMin(MTime& minValue) const;
  MStatus getMin(MAngle& minValue) const;
  MStatus getMin(MDistance& minValue) const;
  MStatus getMax(double& maxValue) const;
  MStatus getMax(MTime& maxValue) const;
  MStatus getMax(MAngle& maxValue) const;
  MStatus getMax(MDistance& maxValue) const;
  MStatus getSoftMin(double& minValue) const;
  MStatus getSoftMin(MTime& minValue) const;
  MStatus getSoftMin(MAngle& minValue) const;
  MStatus getSoftMin(MDistance& minValue) const;
  MStatus getSoftMax(double& maxValue) const;
  MStatus getSoftMax(MTime& maxValue) const;
  MStatus getSoftMax(MAngle& maxValue) const;
  MStatus getSoftMax(MDistance& maxValue) const;

  MStatus setMin(double minValue);
  MStatus setMin(const MTime& minValue);
  MStatus setMin(const MAngle& minValue);
  MStatus setMin(const MDistance& minValue);
  MStatus setMax(double maxValue);
  MStatus setMax(const MTime& maxValue);
  MStatus setMax(const MAngle& maxValue);
  MStatus setMax(const MDistance& maxValue);
  MStatus setSoftMin(double minValue);
  MStatus setSoftMin(const MTime& minValue);
  MStatus setSoftMin(const MAngle& minValue);
  MStatus setSoftMin(const MDistance& minValue);
  MStatus setSoftMax(double maxValue);
  MStatus setSoftMax(const MTime& maxValue);
  MStatus setSoftMax(const MAngle& maxValue);
  MStatus setSoftMax(const MDistance& maxValue);

  // Not const, unlike the other getters.
  MStatus getDefault(double& defaultValue);
  MStatus getDefault(MTime& defaultValue);
  MStatus getDefault(MAngle& defaultValue);
  MStatus getDefault(MDistance& defaultValue);
  MStatus setDefault(double defaultValue);
  MStatus setDefault(const MTime& defaultValue);
  MStatus setDefault(const MAngle& defaultValue);
  MStatus setDefault(const MDistance& defaultValue);
};

#endif
