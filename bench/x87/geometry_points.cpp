// The frustum geometry behind one export, built once for x87 and once for SSE2 (the name comes
// from GEOMETRY_POINTS_ENTRY): per camera the local points (what the module's draw computes; the
// host transforms them) or the whole geometry, optionally inside the precision switch that the
// draw holds.
#include "frustum_geometry.h"
#include "x87_double_precision.h"

extern "C" __declspec(dllexport) void GEOMETRY_POINTS_ENTRY(const FrustumInputs* inputs, int count,
                                                            FrustumPoints* points, int whole,
                                                            int holdPrecision) {
  FrustumPoints (*const compute)(const FrustumInputs&) =
      whole ? computeFrustumPoints : computeLocalFrustumPoints;
  if (holdPrecision) {
    for (int i = 0; i < count; ++i) {
      const X87DoublePrecision precision;
      points[i] = compute(inputs[i]);
    }
  } else {
    for (int i = 0; i < count; ++i) {
      points[i] = compute(inputs[i]);
    }
  }
}
