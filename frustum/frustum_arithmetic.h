// The constants and small steps that the film gate (frustum_geometry) and the lens
// (frustum_lens) share, so that both compute the corners the same way. Compiles as C++98.
#ifndef VISTREL_FRUSTUM_ARITHMETIC_H
#define VISTREL_FRUSTUM_ARITHMETIC_H

// Subtracted from the near clip and added to the far clip: the drawn rectangles lie just outside
// the clipped volume.
const double kClipMargin = 0.001;
const double kHalf = 0.5;
const double kMillimetresToInches = 0.03937;

inline void setPoint(double p[4], double x, double y, double z) {
  p[0] = x;
  p[1] = y;
  p[2] = z;
  p[3] = 1.0;
}

// The drawn extents are single precision by design; the round trip must survive optimization.
inline double roundToSingle(double value) {
  return static_cast<double>(static_cast<float>(value));
}

#endif
