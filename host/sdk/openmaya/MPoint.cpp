#include <maya/MMatrix.h>
#include <maya/MPoint.h>

#include "sdk_internal.h"

const MPoint MPoint::origin;

MPoint::MPoint() : x(0.0), y(0.0), z(0.0), w(1.0) {}

MPoint::MPoint(const MPoint& srcpt) : x(srcpt.x), y(srcpt.y), z(srcpt.z), w(srcpt.w) {}

MPoint::MPoint(double xx, double yy, double zz, double ww) : x(xx), y(yy), z(zz), w(ww) {}

MPoint::MPoint(const double d[4]) : x(d[0]), y(d[1]), z(d[2]), w(d[3]) {}

MPoint::MPoint(const float d[4]) : x(d[0]), y(d[1]), z(d[2]), w(d[3]) {}

MPoint::~MPoint() {}

MStatus MPoint::get(double dest[4]) const {
  dest[0] = x;
  dest[1] = y;
  dest[2] = z;
  dest[3] = w;
  return MStatus::kSuccess;
}

MStatus MPoint::get(float dest[4]) const {
  dest[0] = static_cast<float>(x);
  dest[1] = static_cast<float>(y);
  dest[2] = static_cast<float>(z);
  dest[3] = static_cast<float>(w);
  return MStatus::kSuccess;
}

MPoint& MPoint::operator=(const MPoint& src) {
  x = src.x;
  y = src.y;
  z = src.z;
  w = src.w;
  return *this;
}

double& MPoint::operator()(unsigned i) {
  return (*this)[i];
}

double MPoint::operator()(unsigned i) const {
  return (*this)[i];
}

double& MPoint::operator[](unsigned i) {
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

double MPoint::operator[](unsigned i) const {
  return const_cast<MPoint&>(*this)[i];
}

MPoint MPoint::operator*(const MMatrix& right) const {
  MPoint product(*this);
  product *= right;
  return product;
}

MPoint& MPoint::operator*=(const MMatrix& right) {
  const double p[4] = {x, y, z, w};
  double r[4];
  for (int j = 0; j < 4; ++j) {
    r[j] = p[0] * right.matrix[0][j] + p[1] * right.matrix[1][j] + p[2] * right.matrix[2][j] +
           p[3] * right.matrix[3][j];
  }
  x = r[0];
  y = r[1];
  z = r[2];
  w = r[3];
  return *this;
}

bool MPoint::operator==(const MPoint& other) const {
  return x == other.x && y == other.y && z == other.z && w == other.w;
}

bool MPoint::operator!=(const MPoint& other) const {
  return !(*this == other);
}
