#include <maya/MMatrix.h>
#include <maya/MPoint.h>

MPoint::MPoint() : x(0.0), y(0.0), z(0.0), w(1.0) {}
MPoint::MPoint(double xx, double yy, double zz, double ww) : x(xx), y(yy), z(zz), w(ww) {}

MPoint& MPoint::operator*=(const MMatrix& m) {
  const double p[4] = {x, y, z, w};
  double r[4];
  for (int j = 0; j < 4; ++j) {
    r[j] = p[0] * m.matrix[0][j] + p[1] * m.matrix[1][j] + p[2] * m.matrix[2][j] +
           p[3] * m.matrix[3][j];
  }
  x = r[0];
  y = r[1];
  z = r[2];
  w = r[3];
  return *this;
}

double MPoint::operator[](unsigned int i) const {
  switch (i) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      return w;
  }
}
