// The frustum geometry behind one export, built once for x87 and once for SSE2 (the name comes
// from GEOMETRY_POINTS_ENTRY): per camera the local points through the lens at its defaults (what
// the module's draw computes; the host transforms them) or the whole film-gate geometry,
// optionally inside the precision switch that the draw holds.
#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "x87_double_precision.h"

static FrustumPoints localLensPoints(const FrustumInputs& inputs) {
  return computeLocalLensPoints(inputs, defaultFrustumLens());
}

extern "C" __declspec(dllexport) void GEOMETRY_POINTS_ENTRY(const FrustumInputs* inputs, int count,
                                                            FrustumPoints* points, int whole,
                                                            int holdPrecision) {
  FrustumPoints (*const compute)(const FrustumInputs&) =
      whole ? computeFrustumPoints : localLensPoints;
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
