// A homogeneous point (x, y, z, w).
#ifndef _MPoint
#define _MPoint

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MMatrix;
class MVector;
class MFloatVector;

class OPENMAYA_EXPORT MPoint {
 public:
  // (0, 0, 0, 1).
  MPoint();
  MPoint(const MPoint& srcpt);
  MPoint(const MVector& src);
  MPoint(const MFloatVector& src);
  MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0);
  MPoint(const double d[4]);
  MPoint(const float d[4]);
  ~MPoint();

  MStatus get(double dest[4]) const;
  MStatus get(float dest[4]) const;
  MPoint& operator=(const MPoint& src);
  double& operator()(unsigned i);
  double operator()(unsigned i) const;
  double& operator[](unsigned i);
  double operator[](unsigned i) const;
  MPoint operator*(const MMatrix& right) const;
  // The stand-in's product: component j becomes the sum over i of p[i] * m[i][j], summed in the
  // order i = 0..3, for all four components; w is not divided out.
  MPoint& operator*=(const MMatrix& right);
  bool operator==(const MPoint& other) const;
  bool operator!=(const MPoint& other) const;

  static const MPoint origin;

  double x;
  double y;
  double z;
  double w;

 private:
  static const char* className();
};

#endif
