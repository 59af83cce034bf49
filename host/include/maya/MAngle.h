// An angle with its unit. The host keeps angles in its internal unit (radians unless changed)
// and shows them in the user's unit.
#ifndef _MAngle
#define _MAngle

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MAngle {
 public:
  enum Unit { kInvalid, kRadians, kDegrees, kAngMinutes, kAngSeconds, kLast };

  MAngle();
  MAngle(const MAngle& src);
  MAngle(double value, Unit u = kRadians);
  ~MAngle();
  MAngle& operator=(const MAngle& src);

  Unit unit() const;
  double value() const;
  MStatus setUnit(Unit newUnit);
  MStatus setValue(double newValue);
  double as(Unit otherUnit, MStatus* ReturnStatus = NULL) const;
  double asRadians() const;
  double asDegrees() const;
  double asAngMinutes() const;
  double asAngSeconds() const;

  static Unit uiUnit();
  static MStatus setUIUnit(Unit newUnit);
  static Unit internalUnit();
  static double internalToUI(double internalValue);
  static double uiToInternal(double uiValue);
  static MStatus setInternalUnit(Unit internalUnit);

 protected:
  double val;
  Unit valUnit;

 private:
  static const char* className();
};

#endif
