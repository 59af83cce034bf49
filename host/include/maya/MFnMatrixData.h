// Function set for matrix data objects.
#ifndef VISTREL_MAYA_MFNMATRIXDATA_H
#define VISTREL_MAYA_MFNMATRIXDATA_H

#include <maya/MFnData.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnMatrixData : public MFnData {
 public:
  MFnMatrixData();
  MFnMatrixData(const MObject& object, MStatus* ReturnStatus = NULL);
  virtual ~MFnMatrixData();

  // The held matrix. On an object that is not matrix data: the identity, and kInvalidParameter.
  const MMatrix& matrix(MStatus* ReturnStatus = NULL) const;

 private:
  MMatrix fIdentity;
};

#endif
