// Function set for an attribute; the flag setters work on the set's current attribute.
#ifndef _MFnAttribute
#define _MFnAttribute

#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnAttribute : public MFnBase {
  declareMFn(MFnAttribute, MFnBase)

      bool isStorable(MStatus* ReturnStatus = NULL) const;
  bool isConnectable(MStatus* ReturnStatus = NULL) const;
  MStatus setStorable(bool state);
  MStatus setConnectable(bool state);

 protected:
  void setPtr(MPtrBase*);
  void* ca[3];

 private:
  virtual bool objectChanged(MFn::Type, MStatus*);
};

#endif
