#include <maya/MDistance.h>

#include "sdk_internal.h"

// The host's internal unit is the centimetre; the stand-in keeps it so (setInternalUnit refuses
// any other), and every distance attribute and matrix is in it.
namespace {

double centimetresPer(MDistance::Unit unit) {
  return vh_unit_centimetres(static_cast<int>(unit));
}

}  // namespace

MDistance::MDistance() : val(0.0), valUnit(kCentimeters) {}

MDistance::MDistance(double value, Unit unitSystem) : val(value), valUnit(unitSystem) {}

MDistance::MDistance(const MDistance& src) : val(src.val), valUnit(src.valUnit) {}

MDistance::~MDistance() {}

MDistance& MDistance::operator=(const MDistance& src) {
  val = src.val;
  valUnit = src.valUnit;
  return *this;
}

MDistance::Unit MDistance::unit() const {
  return valUnit;
}

double MDistance::value() const {
  return val;
}

MStatus MDistance::setUnit(Unit newUnit) {
  if (centimetresPer(newUnit) == 0) {
    return MStatus::kInvalidParameter;
  }
  valUnit = newUnit;
  return MStatus::kSuccess;
}

MStatus MDistance::setValue(double newValue) {
  val = newValue;
  return MStatus::kSuccess;
}

double MDistance::as(Unit newUnit, MStatus* ReturnStatus) const {
  const double from = centimetresPer(valUnit);
  const double to = centimetresPer(newUnit);
  MHostInternal::setStatus(ReturnStatus, from != 0 && to != 0 ? VH_SUCCESS : VH_INVALID_PARAMETER);
  if (from == 0 || to == 0) {
    return 0.0;
  }
  return newUnit == valUnit ? val : val * from / to;
}

double MDistance::asInches() const {
  return as(kInches);
}
double MDistance::asFeet() const {
  return as(kFeet);
}
double MDistance::asYards() const {
  return as(kYards);
}
double MDistance::asMiles() const {
  return as(kMiles);
}
double MDistance::asMillimeters() const {
  return as(kMillimeters);
}
double MDistance::asCentimeters() const {
  return as(kCentimeters);
}
double MDistance::asKilometers() const {
  return as(kKilometers);
}
double MDistance::asMeters() const {
  return as(kMeters);
}

MDistance::Unit MDistance::uiUnit() {
  return static_cast<Unit>(vh_linear_unit());
}

MStatus MDistance::setUIUnit(Unit newUnit) {
  return MHostInternal::status(vh_set_linear_unit(static_cast<int>(newUnit)));
}

MDistance::Unit MDistance::internalUnit() {
  return kCentimeters;
}

double MDistance::internalToUI(double internalValue) {
  return MDistance(internalValue, kCentimeters).as(uiUnit());
}

double MDistance::uiToInternal(double uiValue) {
  return MDistance(uiValue, uiUnit()).as(kCentimeters);
}

MStatus MDistance::setInternalUnit(Unit internalUnit) {
  return internalUnit == kCentimeters ? MStatus::kSuccess : MStatus::kFailure;
}

const char* MDistance::className() {
  return "MDistance";
}
