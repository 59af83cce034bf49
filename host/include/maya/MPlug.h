// One attribute on one node.
#ifndef _MPlug
#define _MPlug

#include <maya/MDGContext.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MAngle;
class MDistance;
class MTime;

class OPENMAYA_EXPORT MPlug {
 public:
  MPlug();
  MPlug(const MPlug& in);
  MPlug(const MObject& node, const MObject& attribute);
  ~MPlug();

  MObject attribute(MStatus* ReturnStatus = NULL) const;
  MObject node(MStatus* ReturnStatus = NULL) const;
  bool isNull(MStatus* ReturnStatus = NULL) const;

  // The current value: through the incoming connection if there is one, else the node's own.
  // On failure the destination is left as it was. The stand-in reads matrices and numbers.
  MStatus getValue(MObject& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(double& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(float& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(int& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(short& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(bool& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MDistance& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MAngle& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MTime& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(char& val, MDGContext& ctx = MDGContext::fsNormal) const;
  MStatus getValue(MString& val, MDGContext& ctx = MDGContext::fsNormal) const;

  MPlug& operator=(const MPlug& other);

 private:
  friend class MHostInternal;
  const void* fPlug;
  bool ownPlug;
};

#endif
