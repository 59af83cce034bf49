// The camera every frustum benchmark uses: a rotated, moved camera with the host's film back.
#ifndef VISTREL_FRUSTUM_BENCH_COMMON_H
#define VISTREL_FRUSTUM_BENCH_COMMON_H

#include "frustum_geometry.h"

inline FrustumInputs benchCamera() {
  FrustumInputs in = {
      {{0.8, 0.0, -0.6, 0.0}, {0.0, 1.0, 0.0, 0.0}, {0.6, 0.0, 0.8, 0.0}, {1.5, 2.0, 8.0, 1.0}},
      0.1,
      100.0,
      1.417,
      0.945,
      35.0};
  return in;
}

// The host's display styles: bounding box, flat shaded, smooth shaded, wireframe, points.
#define VISTREL_BENCH_STYLES DenseRange(0, 4)

#endif
