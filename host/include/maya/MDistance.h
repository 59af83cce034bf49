// A distance with its unit. The host keeps distances in its internal unit (centimetres unless
// changed) and shows them in the user's unit.
#ifndef _MDistance
#define _MDistance

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MDistance {
 public:
  enum Unit {
    kInvalid,
    kInches,
    kFeet,
    kYards,
    kMiles,
    kMillimeters,
    kCentimeters,
    kKilometers,
    kMeters,
    kLast
  };

  MDistance();
  MDistance(double value, Unit unitSystem = kCentimeters);
  MDistance(const MDistance& src);
  ~MDistance();
  MDistance& operator=(const MDistance& src);

  Unit unit() const;
  double value() const;
  MStatus setUnit(Unit newUnit);
  MStatus setValue(double newValue);
  double as(Unit newUnit, MStatus* ReturnStatus = NULL) const;
  double asInches() const;
  double asFeet() const;
  double asYards() const;
  double asMiles() const;
  double asMillimeters() const;
  double asCentimeters() const;
  double asKilometers() const;
  double asMeters() const;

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
