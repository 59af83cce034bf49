// A homogeneous point (x, y, z, w).
#ifndef VISTREL_MAYA_MPOINT_H
#define VISTREL_MAYA_MPOINT_H

#include <maya/MTypes.h>

class MMatrix;

class FND_EXPORT MPoint {
 public:
  // (0, 0, 0, 1).
  MPoint();
  MPoint(double xx, double yy, double zz, double ww = 1.0);

  // Row-vector product: component j becomes the sum over i of p[i] * m[i][j], summed in the
  // order i = 0..3, for all four components; w is not divided out.
  MPoint& operator*=(const MMatrix& m);

  double operator[](unsigned int i) const;

  double x;
  double y;
  double z;
  double w;
};

#endif
