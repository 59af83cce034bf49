// Function set for a transform node: its scale, shear, rotation and translation about its
// pivots, as a transformation or piece by piece.
#ifndef _MFnTransform
#define _MFnTransform

#include <maya/MFnDagNode.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MTypes.h>

class MDagPath;
class MEulerRotation;
class MPoint;
class MQuaternion;
class MVector;

class OPENMAYA_EXPORT MFnTransform : public MFnDagNode {
  declareMinimalMFn(MFnTransform)
      // Out of line, unlike declareMFn's.
      MFnTransform();
  MFnTransform(MObject& object, MStatus* ret = NULL);
  MFnTransform(const MObject& object, MStatus* ret = NULL);
  MFnTransform(const MDagPath& object, MStatus* ret = NULL);

  // The parent is taken by value.
  MObject create(MObject parent = MObject::kNullObj, MStatus* ReturnStatus = NULL);
  MTransformationMatrix transformation(MStatus* ReturnStatus = NULL) const;
  MStatus set(const MTransformationMatrix& transform);

  MStatus getScale(double scale[3]) const;
  MStatus setScale(const double scale[3]);
  MStatus scaleBy(const double scale[3]);
  MStatus getShear(double shear[3]) const;
  MStatus setShear(const double shear[3]);
  MStatus shearBy(const double shear[3]);

  MStatus getRotation(MQuaternion& quaternion, MSpace::Space = MSpace::kTransform) const;
  MStatus setRotation(const MQuaternion& quaternion, MSpace::Space = MSpace::kTransform);
  MStatus rotateBy(const MQuaternion& quaternion, MSpace::Space = MSpace::kTransform);
  // No space here.
  MStatus getRotation(MEulerRotation& rotation) const;
  MStatus setRotation(const MEulerRotation& rotation);
  MStatus rotateBy(const MEulerRotation& rotation, MSpace::Space = MSpace::kTransform);
  MStatus getRotationQuaternion(double& x, double& y, double& z, double& w,
                                MSpace::Space = MSpace::kTransform) const;
  MStatus setRotationQuaternion(double x, double y, double z, double w,
                                MSpace::Space = MSpace::kTransform);
  MStatus rotateByQuaternion(double x, double y, double z, double w,
                             MSpace::Space = MSpace::kTransform);
  MStatus getRotation(double rotation[3], MTransformationMatrix::RotationOrder& order) const;
  MStatus setRotation(const double rotation[3], MTransformationMatrix::RotationOrder order);
  MStatus rotateBy(const double rotation[3], MTransformationMatrix::RotationOrder order,
                   MSpace::Space = MSpace::kTransform);

#if MAYA_API_VERSION >= 700
  MVector getTranslation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
#else
  MVector translation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
#endif
  MStatus setTranslation(const MVector& vec, MSpace::Space space);
  MStatus translateBy(const MVector& vec, MSpace::Space space);

  MPoint scalePivot(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setScalePivot(const MPoint& point, MSpace::Space space, bool balance);
  MVector scalePivotTranslation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setScalePivotTranslation(const MVector& vec, MSpace::Space space);
  MPoint rotatePivot(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setRotatePivot(const MPoint& point, MSpace::Space space, bool balance);
  MVector rotatePivotTranslation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setRotatePivotTranslation(const MVector& vec, MSpace::Space space);
  MQuaternion rotateOrientation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
  MStatus setRotateOrientation(const MQuaternion& quat, MSpace::Space space, bool balance);

  MTransformationMatrix::RotationOrder rotationOrder(MStatus* ReturnStatus = NULL) const;
  MStatus setRotationOrder(MTransformationMatrix::RotationOrder order, bool reorder);

  // No default status here.
  MTransformationMatrix restPosition(MStatus* ReturnStatus) const;
  MStatus setRestPosition(const MTransformationMatrix& matrix);
  MStatus resetFromRestPosition();
  MStatus clearRestPosition();

  MStatus getRotation(double rotation[3], MTransformationMatrix::RotationOrder& order,
                      MSpace::Space space) const;
  MStatus setRotation(const double rotation[3], MTransformationMatrix::RotationOrder order,
                      MSpace::Space space);
#if MAYA_API_VERSION >= 700
  // 7.0 declares it here, after getTranslation took its place; the same member.
  MVector translation(MSpace::Space space, MStatus* ReturnStatus = NULL) const;
#endif

  enum LimitType {
    kScaleMinX,
    kScaleMaxX,
    kScaleMinY,
    kScaleMaxY,
    kScaleMinZ,
    kScaleMaxZ,
    kShearMinXY,
    kShearMaxXY,
    kShearMinXZ,
    kShearMaxXZ,
    kShearMinYZ,
    kShearMaxYZ,
    kRotateMinX,
    kRotateMaxX,
    kRotateMinY,
    kRotateMaxY,
    kRotateMinZ,
    kRotateMaxZ,
    kTranslateMinX,
    kTranslateMaxX,
    kTranslateMinY,
    kTranslateMaxY,
    kTranslateMinZ,
    kTranslateMaxZ
  };

  bool isLimited(MFnTransform::LimitType type, MStatus* ReturnStatus = NULL) const;
  double limitValue(MFnTransform::LimitType type, MStatus* ReturnStatus = NULL) const;
  MStatus setLimit(MFnTransform::LimitType type, double value);
  MStatus enableLimit(MFnTransform::LimitType type, bool flag);

 protected:
  virtual bool objectChanged(MFn::Type, MStatus*);
};

#endif
