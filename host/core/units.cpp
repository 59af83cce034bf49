#include "units.h"

#include "core_internal.h"

namespace vistrel_host {

double Units::centimetresPer(int unit) {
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

bool Units::setLinear(int unit) {
  if (centimetresPer(unit) == 0) {
    return false;
  }
  linear_ = unit;
  return true;
}

}  // namespace vistrel_host

int vh_linear_unit() {
  return core().units().linear();
}

double vh_unit_centimetres(int unit) {
  return vistrel_host::Units::centimetresPer(unit);
}

int vh_set_linear_unit(int unit) {
  return core().units().setLinear(unit) ? VH_SUCCESS : VH_INVALID_PARAMETER;
}
