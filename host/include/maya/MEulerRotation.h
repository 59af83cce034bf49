// A rotation as three angles in radians (x, y, z) applied in an order.
#ifndef _MEulerRotation
#define _MEulerRotation

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MMatrix;
class MQuaternion;
class MVector;

#define kEulerRotationEpsilon 1.0e-10

class OPENMAYA_EXPORT MEulerRotation {
 public:
  // Each one less than MTransformationMatrix's enumerator of the same name.
  enum RotationOrder { kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX };

  // No rotation, in the order XYZ.
  MEulerRotation();
  MEulerRotation(const MEulerRotation& src);
  MEulerRotation(const MVector& v, RotationOrder ord = kXYZ);
  MEulerRotation(double xx, double yy, double zz, RotationOrder ord = kXYZ);
  ~MEulerRotation();

  MEulerRotation& operator=(const MEulerRotation& other);
  MEulerRotation& operator=(const MQuaternion& q);
  MEulerRotation& operator=(const MMatrix& m);
  MEulerRotation& operator=(const MVector& v);
  MEulerRotation& setValue(const MVector& v, RotationOrder ord = kXYZ);
  MEulerRotation& setValue(double xx, double yy, double zz, RotationOrder ord = kXYZ);
  MQuaternion asQuaternion() const;
  MMatrix asMatrix() const;
  MVector asVector() const;
  double& operator[](unsigned i);
  double operator[](unsigned i) const;

  MEulerRotation operator+(const MEulerRotation& other) const;
  MEulerRotation& operator+=(const MEulerRotation& other);
  MEulerRotation operator-(const MEulerRotation& other) const;
  MEulerRotation& operator-=(const MEulerRotation& other);
  MEulerRotation operator-() const;
  MEulerRotation operator*(const MEulerRotation& other) const;
  MEulerRotation operator*(const MQuaternion& other) const;
  MEulerRotation operator*(double other) const;
  MEulerRotation& operator*=(const MEulerRotation& other);
  MEulerRotation& operator*=(const MQuaternion& other);
  MEulerRotation& operator*=(double other);
  bool operator==(const MEulerRotation& other) const;
  bool operator!=(const MEulerRotation& other) const;
  bool isEquivalent(const MEulerRotation& other, double tolerance = kEulerRotationEpsilon) const;
  bool isZero(double tolerance = kEulerRotationEpsilon) const;

  MEulerRotation& incrementalRotateBy(const MVector& axis, double angle);
  MEulerRotation inverse() const;
  MEulerRotation& invertIt();
  MEulerRotation reorder(RotationOrder ord) const;
  MEulerRotation& reorderIt(RotationOrder ord);
  static MEulerRotation bound(const MEulerRotation& src);
  MEulerRotation bound() const;
  MEulerRotation& boundIt(const MEulerRotation& src);
  MEulerRotation& boundIt();
  static MEulerRotation alternateSolution(const MEulerRotation& src);
  MEulerRotation alternateSolution() const;
  MEulerRotation& setToAlternateSolution(const MEulerRotation& src);
  MEulerRotation& setToAlternateSolution();
  static MEulerRotation closestSolution(const MEulerRotation& src, const MEulerRotation& dst);
  MEulerRotation closestSolution(const MEulerRotation& dst) const;
  MEulerRotation& setToClosestSolution(const MEulerRotation& src, const MEulerRotation& dst);
  MEulerRotation& setToClosestSolution(const MEulerRotation& dst);
  static MEulerRotation closestCut(const MEulerRotation& src, const MEulerRotation& dst);
  MEulerRotation closestCut(const MEulerRotation& dst) const;
  MEulerRotation& setToClosestCut(const MEulerRotation& src, const MEulerRotation& dst);
  MEulerRotation& setToClosestCut(const MEulerRotation& dst);
  static MEulerRotation decompose(const MMatrix& matrix, RotationOrder ord);

  static const MEulerRotation identity;

  friend OPENMAYA_EXPORT MEulerRotation operator*(double scale, const MEulerRotation& other);

  double x;
  double y;
  double z;
  RotationOrder order;
#if defined(LINUX)
  char _padding[4];
#endif
};

#endif
