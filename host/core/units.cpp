// Working units, as MDistance documents them: the internal linear unit is the centimetre, in
// which every distance attribute holds its value and every matrix is; the working (UI) unit is
// what the user types and reads (currentUnit -linear, MDistance::uiUnit), centimetres in a new
// scene. Units are numbered as MDistance::Unit numbers them.
#include "core_internal.h"

namespace vistrel_host {

double HostCore::centimetresPer(int unit) {
  switch (unit) {
    case 1:  // kInches
      return 2.54;
    case 2:  // kFeet
      return 30.48;
    case 3:  // kYards
      return 91.44;
    case 4:  // kMiles
      return 160934.4;
    case 5:  // kMillimeters
      return 0.1;
    case 6:  // kCentimeters
      return 1.0;
    case 7:  // kKilometers
      return 100000.0;
    case 8:  // kMeters
      return 100.0;
  }
  return 0.0;
}

bool HostCore::setLinearUnit(int unit) {
  if (centimetresPer(unit) == 0) {
    return false;
  }
  linearUnit_ = unit;
  return true;
}

}  // namespace vistrel_host

int vh_linear_unit() {
  return core().linearUnit();
}

double vh_unit_centimetres(int unit) {
  return vistrel_host::HostCore::centimetresPer(unit);
}

int vh_set_linear_unit(int unit) {
  return core().setLinearUnit(unit) ? VH_SUCCESS : VH_INVALID_PARAMETER;
}
