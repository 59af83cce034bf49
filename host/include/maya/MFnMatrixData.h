// Function set for matrix data objects.
#ifndef _MFnMatrixData
#define _MFnMatrixData

#include <maya/MFnData.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MTransformationMatrix;

class OPENMAYA_EXPORT MFnMatrixData : public MFnData {
  declareMFn(MFnMatrixData, MFnData)

      bool isTransformation(MStatus* ReturnStatus = NULL) const;
  MTransformationMatrix transformation(MStatus* ReturnStatus = NULL) const;
  // The held matrix. On an object that is not matrix data: the identity, and kInvalidParameter.
  const MMatrix& matrix(MStatus* ReturnStatus = NULL) const;
  MStatus set(const MMatrix& matrix);
  MStatus set(const MTransformationMatrix& transformation);
  MObject create(MStatus* ReturnStatus = NULL);
  MObject create(const MMatrix& matrix, MStatus* ReturnStatus = NULL);
  MObject create(const MTransformationMatrix& transformation, MStatus* ReturnStatus = NULL);
};

#endif
