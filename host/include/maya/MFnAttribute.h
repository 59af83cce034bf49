// Function set for an attribute; the flag setters work on the set's current attribute.
#ifndef VISTREL_MAYA_MFNATTRIBUTE_H
#define VISTREL_MAYA_MFNATTRIBUTE_H

#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnAttribute : public MFnBase {
 public:
  MFnAttribute();
  MFnAttribute(const MObject& attribute, MStatus* ReturnStatus = NULL);
  virtual ~MFnAttribute();

  MStatus setStorable(bool state);
  MStatus setConnectable(bool state);
  bool isStorable(MStatus* ReturnStatus = NULL) const;
  bool isConnectable(MStatus* ReturnStatus = NULL) const;
};

#endif
