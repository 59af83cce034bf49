// Function set that creates message attributes, which carry connections and no value.
#ifndef _MFnMessageAttribute
#define _MFnMessageAttribute

#include <maya/MFnAttribute.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFnMessageAttribute : public MFnAttribute {
  declareMFn(MFnMessageAttribute, MFnAttribute)

      MObject
      create(const MString& fullName, const MString& briefName, MStatus* ReturnStatus = NULL);
};

#endif
