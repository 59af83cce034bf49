// A vector of three doubles (x, y, z).
#ifndef _MVector
#define _MVector

#include <maya/MStatus.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MTypes.h>

class MEulerRotation;
class MFloatVector;
class MMatrix;
class MPoint;
class MQuaternion;

#define MVector_kTol 1.0e-10

class OPENMAYA_EXPORT MVector {
 public:
  enum Axis { kXaxis, kYaxis, kZaxis, kWaxis };

  // (0, 0, 0).
  MVector();
  MVector(const MVector& src);
  MVector(const MFloatVector& src);
  MVector(const MPoint& src);
  MVector(double xx, double yy, double zz = 0.0);
  MVector(const double d[3]);
  ~MVector();

  MVector& operator=(const MVector& src);
  double& operator()(unsigned i);
  double operator()(unsigned i) const;
  double& operator[](unsigned i);
  double operator[](unsigned i) const;
  // The cross product.
  MVector operator^(const MVector& right) const;
  // The dot product.
  double operator*(const MVector& right) const;
  MVector& operator/=(double scalar);
  MVector operator/(double scalar) const;
  MVector& operator*=(double scalar);
  MVector operator*(double scalar) const;
  MVector operator+(const MVector& other) const;
  MVector& operator+=(const MVector& other);
  MVector operator-() const;
  MVector operator-(const MVector& other) const;
  MVector operator*(const MMatrix& right) const;
  MVector& operator*=(const MMatrix& right);
  bool operator!=(const MVector& other) const;
  bool operator==(const MVector& other) const;

  MVector rotateBy(double x, double y, double z, double w) const;
  MVector rotateBy(const double rotXYZ[3], MTransformationMatrix::RotationOrder order) const;
  MVector rotateBy(MVector::Axis axis, const double angle) const;
  MVector rotateBy(const MQuaternion& q) const;
  MVector rotateBy(const MEulerRotation& e) const;
  MQuaternion rotateTo(const MVector& target) const;

  MStatus get(double dest[3]) const;
  double length() const;
  MVector normal() const;
  MStatus normalize();
  double angle(const MVector& other) const;
  bool isEquivalent(const MVector& other, double tolerance = MVector_kTol) const;
  bool isParallel(const MVector& other, double tolerance = MVector_kTol) const;
  MVector transformAsNormal(const MMatrix& matrix) const;

  static const MVector zero;
#if MAYA_API_VERSION >= 600
  static const MVector one;
#endif
  static const MVector xAxis;
  static const MVector yAxis;
  static const MVector zAxis;
  static const MVector xNegAxis;
  static const MVector yNegAxis;
  static const MVector zNegAxis;

  friend OPENMAYA_EXPORT MVector operator*(int scalar, const MVector& other);
  friend OPENMAYA_EXPORT MVector operator*(short scalar, const MVector& other);
  friend OPENMAYA_EXPORT MVector operator*(unsigned int scalar, const MVector& other);
  friend OPENMAYA_EXPORT MVector operator*(unsigned short scalar, const MVector& other);
  friend OPENMAYA_EXPORT MVector operator*(float scalar, const MVector& other);
  friend OPENMAYA_EXPORT MVector operator*(double scalar, const MVector& other);
  friend OPENMAYA_EXPORT MVector operator*(const MMatrix& left, const MVector& right);

  double x;
  double y;
  double z;
};

#endif
