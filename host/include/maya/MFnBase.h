// The base of the host's function sets: a function set works on one object at a time.
#ifndef VISTREL_MAYA_MFNBASE_H
#define VISTREL_MAYA_MFNBASE_H

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnBase {
 public:
  virtual ~MFnBase();
  MObject object(MStatus* ReturnStatus = NULL) const;

 protected:
  MFnBase();
  MObject fObject;

 private:
  MFnBase(const MFnBase&);
  MFnBase& operator=(const MFnBase&);
};

#endif
