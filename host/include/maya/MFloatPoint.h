// A homogeneous point (x, y, z, w) in single precision.
#ifndef _MFloatPoint
#define _MFloatPoint

#include <maya/MStatus.h>
#include <maya/MTypes.h>

#define MFloatPoint_kTol 1.0e-10

class MFloatMatrix;
class MFloatVector;

class OPENMAYA_EXPORT MFloatPoint {
 public:
  // (0, 0, 0, 1).
  MFloatPoint();
  MFloatPoint(const MFloatPoint& srcpt);
  MFloatPoint(float xx, float yy, float zz = 0.0, float ww = 1.0);
  MFloatPoint(const float f[4]);
  ~MFloatPoint();

  // A bool, unlike MPoint's.
  bool get(float dest[4]) const;
  MFloatPoint& operator=(const MFloatPoint& src);
  float& operator()(unsigned i);
  float operator()(unsigned i) const;
  float& operator[](unsigned i);
  float operator[](unsigned i) const;
  MFloatVector operator-(const MFloatPoint& other) const;
  MFloatPoint operator+(const MFloatVector& other) const;
  MFloatPoint operator-(const MFloatVector& other) const;
  MFloatPoint& operator+=(const MFloatVector& vector);
  MFloatPoint& operator-=(const MFloatVector& vector);
  MFloatPoint operator*(const float scale) const;
  MFloatPoint operator/(const float scale) const;
  MFloatPoint operator*(const MFloatMatrix& right) const;
  MFloatPoint& operator*=(const MFloatMatrix& right);
  bool operator==(const MFloatPoint& other) const;
  bool operator!=(const MFloatPoint& other) const;
  MFloatPoint& cartesianize();
  MFloatPoint& rationalize();
  MFloatPoint& homogenize();
  float distanceTo(const MFloatPoint& other) const;
  bool isEquivalent(const MFloatPoint& other, float tolerance = MFloatPoint_kTol) const;

  static const MFloatPoint origin;
  friend OPENMAYA_EXPORT MFloatPoint operator*(const MFloatMatrix& left, const MFloatPoint& right);

  float x;
  float y;
  float z;
  float w;
};

#endif
