#include <maya/MFloatPoint.h>

#include "sdk_internal.h"

// The members with an MFloatVector or MFloatMatrix are not defined: the stand-in has neither.
const MFloatPoint MFloatPoint::origin;

MFloatPoint::MFloatPoint() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}

MFloatPoint::MFloatPoint(const MFloatPoint& srcpt)
    : x(srcpt.x), y(srcpt.y), z(srcpt.z), w(srcpt.w) {}

MFloatPoint::MFloatPoint(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}

MFloatPoint::MFloatPoint(const float f[4]) : x(f[0]), y(f[1]), z(f[2]), w(f[3]) {}

MFloatPoint::~MFloatPoint() {}

bool MFloatPoint::get(float dest[4]) const {
  if (dest == NULL) {
    return false;
  }
  dest[0] = x;
  dest[1] = y;
  dest[2] = z;
  dest[3] = w;
  return true;
}

MFloatPoint& MFloatPoint::operator=(const MFloatPoint& src) {
  x = src.x;
  y = src.y;
  z = src.z;
  w = src.w;
  return *this;
}

float& MFloatPoint::operator()(unsigned i) {
  return (*this)[i];
}

float MFloatPoint::operator()(unsigned i) const {
  return (*this)[i];
}

// As MPoint's: an index past 2 is w.
float& MFloatPoint::operator[](unsigned i) {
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

float MFloatPoint::operator[](unsigned i) const {
  return const_cast<MFloatPoint&>(*this)[i];
}

// The scale applies to x, y and z; w is kept.
MFloatPoint MFloatPoint::operator*(const float scale) const {
  return MFloatPoint(x * scale, y * scale, z * scale, w);
}

MFloatPoint MFloatPoint::operator/(const float scale) const {
  return MFloatPoint(x / scale, y / scale, z / scale, w);
}

bool MFloatPoint::operator==(const MFloatPoint& other) const {
  return x == other.x && y == other.y && z == other.z && w == other.w;
}

bool MFloatPoint::operator!=(const MFloatPoint& other) const {
  return !(*this == other);
}

// Homogeneous (x, y, z, w) to cartesian (x/w, y/w, z/w, 1). A w of 0 divides as IEEE does.
MFloatPoint& MFloatPoint::cartesianize() {
  x /= w;
  y /= w;
  z /= w;
  w = 1.0f;
  return *this;
}

// Homogeneous to rational (x/w, y/w, z/w, w).
MFloatPoint& MFloatPoint::rationalize() {
  x /= w;
  y /= w;
  z /= w;
  return *this;
}

// Rational to homogeneous (x*w, y*w, z*w, w).
MFloatPoint& MFloatPoint::homogenize() {
  x *= w;
  y *= w;
  z *= w;
  return *this;
}

// Between x, y and z as they stand; w is not divided out.
float MFloatPoint::distanceTo(const MFloatPoint& other) const {
  const float dx = x - other.x;
  const float dy = y - other.y;
  const float dz = z - other.z;
  // In double, which rounds to the float sqrtf gives; msvcrt.dll has no sqrtf to call.
  return static_cast<float>(__builtin_sqrt(static_cast<double>(dx * dx + dy * dy + dz * dz)));
}

// The host does not say how the tolerance applies; here each of x, y, z and w may differ by it.
bool MFloatPoint::isEquivalent(const MFloatPoint& other, float tolerance) const {
  const float d[4] = {x - other.x, y - other.y, z - other.z, w - other.w};
  for (int i = 0; i < 4; ++i) {
    if (!(d[i] <= tolerance && -d[i] <= tolerance)) {
      return false;
    }
  }
  return true;
}
