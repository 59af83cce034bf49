// A rotation as a unit quaternion (x, y, z, w), w the real part.
#ifndef _MQuaternion
#define _MQuaternion

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MEulerRotation;
class MMatrix;
class MVector;

#define kQuaternionEpsilon 1.0e-10

class OPENMAYA_EXPORT MQuaternion {
 public:
  // The identity, (0, 0, 0, 1).
  MQuaternion();
  MQuaternion(const MQuaternion& src);
  MQuaternion(double xx, double yy, double zz, double ww);
  MQuaternion(const double q[4]);
  // The rotation that takes a to b.
  MQuaternion(const MVector& a, const MVector& b);
  MQuaternion(const MVector& a, const MVector& b, double angleFactor);
  MQuaternion(double angle, const MVector& axisb);
  ~MQuaternion();

  MQuaternion& operator=(const MQuaternion& src);
  MQuaternion& operator=(const MMatrix& matrix);
  MQuaternion& operator=(const MEulerRotation& euler);
  operator MMatrix() const;
  MMatrix asMatrix() const;
  MEulerRotation asEulerRotation() const;
  MQuaternion& setAxisAngle(const MVector& axis, double theta);
  bool getAxisAngle(MVector& axis, double& theta) const;
  MQuaternion& setToXAxis(double theta);
  MQuaternion& setToYAxis(double theta);
  MQuaternion& setToZAxis(double theta);
  void get(double dest[4]) const;
  double& operator[](unsigned i);
  double operator[](unsigned i) const;
  MQuaternion operator+(const MQuaternion& other) const;
  MQuaternion operator*(const MQuaternion& other) const;
  MQuaternion& operator*=(const MQuaternion& other);
  MQuaternion operator-(const MQuaternion& other) const;
  MQuaternion operator-() const;
  MQuaternion& negateIt();
  bool operator==(const MQuaternion& other) const;
  bool operator!=(const MQuaternion& other) const;
  bool isEquivalent(const MQuaternion& other, double tolerance = kQuaternionEpsilon) const;
  MQuaternion& scaleIt(double scale);
  MQuaternion normal() const;
  MQuaternion& normalizeIt();
  MQuaternion conjugate() const;
  MQuaternion& conjugateIt();
  MQuaternion inverse() const;
  MQuaternion& invertIt();
  MQuaternion log() const;
  MQuaternion exp() const;

  static const MQuaternion identity;

  friend OPENMAYA_EXPORT MQuaternion operator*(double scale, const MQuaternion& other);
  friend OPENMAYA_EXPORT MQuaternion slerp(const MQuaternion& p, const MQuaternion& q, double t);
  friend OPENMAYA_EXPORT MQuaternion slerp(const MQuaternion& p, const MQuaternion& q, double t,
                                           short spin);
  friend OPENMAYA_EXPORT MQuaternion squad(const MQuaternion& p, const MQuaternion& a,
                                           const MQuaternion& b, const MQuaternion& q, double t);
  friend OPENMAYA_EXPORT MQuaternion squad(const MQuaternion& p, const MQuaternion& a,
                                           const MQuaternion& b, const MQuaternion& q, double t,
                                           short spin);
  friend OPENMAYA_EXPORT MQuaternion squadPt(const MQuaternion& q0, const MQuaternion& q1,
                                             const MQuaternion& q2);

  double x;
  double y;
  double z;
  double w;
};

#endif
