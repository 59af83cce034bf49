// A transformation as the host composes it from scale, shear, rotation and translation about
// pivots, convertible to and from an MMatrix.
#ifndef _MTransformationMatrix
#define _MTransformationMatrix

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MEulerRotation;
class MMatrix;
class MPoint;
class MQuaternion;
class MVector;

#define MTransformationMatrix_kTol 1.0e-10

class OPENMAYA_EXPORT MTransformationMatrix {
 public:
  // Not MEulerRotation's values: these start at kInvalid.
  enum RotationOrder { kInvalid, kXYZ, kYZX, kZXY, kXZY, kYXZ, kZYX, kLast };

  ~MTransformationMatrix();
  MTransformationMatrix();
  MTransformationMatrix(const MTransformationMatrix& src);
  MTransformationMatrix(const MMatrix& src);
  MTransformationMatrix& operator=(const MTransformationMatrix& src);
  MTransformationMatrix& operator=(const MMatrix& src);

  MMatrix asMatrix() const;
  MMatrix asMatrix(double percent) const;
  MMatrix asMatrixInverse() const;
  MMatrix asScaleMatrix() const;
  MMatrix asRotateMatrix() const;

  MStatus getScale(double scale[3], MSpace::Space space) const;
  MStatus setScale(const double scale[3], MSpace::Space space);
  MStatus addScale(const double scale[3], MSpace::Space space);

  MQuaternion rotation() const;
  MTransformationMatrix& rotateTo(const MQuaternion& q);
  MTransformationMatrix& rotateBy(const MQuaternion& q, MSpace::Space space,
                                  MStatus* ReturnStatus = NULL);
  MEulerRotation eulerRotation() const;
  MTransformationMatrix& rotateTo(const MEulerRotation& e);
  MTransformationMatrix& rotateBy(const MEulerRotation& e, MSpace::Space space,
                                  MStatus* ReturnStatus = NULL);
  MStatus getRotationQuaternion(double& x, double& y, double& z, double& w) const;
  MStatus setRotationQuaternion(double x, double y, double z, double w);
  MStatus addRotationQuaternion(double x, double y, double z, double w, MSpace::Space space);
  MStatus getRotation(double rotation[3], RotationOrder& order) const;
  MStatus setRotation(const double rotation[3], RotationOrder order);
  MStatus addRotation(const double rotation[3], RotationOrder order, MSpace::Space space);
  RotationOrder rotationOrder(MStatus* ReturnStatus = NULL) const;
  MStatus reorderRotation(RotationOrder& order);
  MStatus setToRotationAxis(const MVector& axis, double rotation);
  MQuaternion rotationOrientation() const;
  MTransformationMatrix& setRotationOrientation(const MQuaternion& q);

#if MAYA_API_VERSION >= 700
  MVector getTranslation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
#else
  MVector translation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
#endif
  MStatus setTranslation(const MVector& vector, MSpace::Space space);
  MStatus addTranslation(const MVector& vector, MSpace::Space space);

  MStatus setShear(const double shear[3], MSpace::Space space);
  MStatus getShear(double shear[3], MSpace::Space space) const;
  MStatus addShear(const double shear[3], MSpace::Space space);

  MPoint scalePivot(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setScalePivot(const MPoint& point, MSpace::Space space, bool balance);
  MVector scalePivotTranslation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setScalePivotTranslation(const MVector& vector, MSpace::Space space);
  MPoint rotatePivot(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setRotatePivot(const MPoint& point, MSpace::Space space, bool balance);
  MVector rotatePivotTranslation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setRotatePivotTranslation(const MVector& vector, MSpace::Space space);

  bool isEquivalent(const MTransformationMatrix& other,
                    double tolerance = MTransformationMatrix_kTol) const;
  bool operator==(const MTransformationMatrix& other) const;
  bool operator!=(const MTransformationMatrix& other) const;

  MStatus getRotation(double rotation[3], RotationOrder& order, MSpace::Space space) const;
  MStatus setRotation(const double rotation[3], RotationOrder order, MSpace::Space space);
  MStatus getRotationQuaternion(double& x, double& y, double& z, double& w,
                                MSpace::Space space) const;
  MStatus setRotationQuaternion(double x, double y, double z, double w, MSpace::Space space);

#if MAYA_API_VERSION >= 700
  // 7.0 declares it here, after getTranslation took its place; the same member.
  MVector translation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
#endif

  static const MTransformationMatrix identity;

 private:
  const char* className() const;
  MTransformationMatrix(const void*);
  const void* data;
};

#endif
