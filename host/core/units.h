// Working units, as MDistance documents them: the internal linear unit is the centimetre, in
// which every distance attribute holds its value and every matrix is; the working (UI) unit is
// what the user types and reads (currentUnit -linear, MDistance::uiUnit), centimetres in a new
// scene. Units are numbered as MDistance::Unit numbers them (kInches 1 ... kMeters 8); another
// number is no unit and is refused.
#ifndef VISTREL_HOST_UNITS_H
#define VISTREL_HOST_UNITS_H

#include "host_types.h"

namespace vistrel_host {

class VISTREL_CORE_EXPORT Units {
 public:
  static double centimetresPer(int unit);  // 0 for no unit

  // The working linear unit.
  int linear() const { return linear_; }
  bool setLinear(int unit);  // false, changing nothing, for no unit
  // As in a new scene.
  void reset() { linear_ = kCentimetres; }

 private:
  static const int kCentimetres = 6;  // MDistance::kCentimeters
  int linear_ = kCentimetres;
};

}  // namespace vistrel_host

#endif
