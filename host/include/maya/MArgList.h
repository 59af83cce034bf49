// The arguments of one command invocation, in the order they were given.
#ifndef _MArgList
#define _MArgList

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MAngle;
class MDistance;
class MDoubleArray;
class MIntArray;
class MMatrix;
class MPoint;
class MStringArray;
class MTime;
class MVector;

class OPENMAYA_EXPORT MArgList {
 public:
  static const unsigned kInvalidArgIndex;
  MArgList();
  MArgList(const MArgList&);
  ~MArgList();
  unsigned length(MStatus* ReturnStatus = NULL) const;
  bool asBool(unsigned index, MStatus* ReturnStatus = NULL) const;
  int asInt(unsigned index, MStatus* ReturnStatus = NULL) const;
  double asDouble(unsigned index, MStatus* ReturnStatus = NULL) const;
  MString asString(unsigned index, MStatus* ReturnStatus = NULL) const;
  MDistance asDistance(unsigned index, MStatus* ReturnStatus = NULL) const;
  MAngle asAngle(unsigned index, MStatus* ReturnStatus = NULL) const;
  MTime asTime(unsigned index, MStatus* ReturnStatus = NULL) const;
  MVector asVector(unsigned& index, unsigned numElements = 3, MStatus* ReturnStatus = NULL) const;
  MPoint asPoint(unsigned& index, unsigned numElements = 3, MStatus* ReturnStatus = NULL) const;
  MStatus get(unsigned, bool&) const;
  MStatus get(unsigned, int&) const;
  MStatus get(unsigned, double&) const;
  MStatus get(unsigned, MString&) const;
  MStatus get(unsigned, MDistance&) const;
  MStatus get(unsigned, MAngle&) const;
  MStatus get(unsigned, MTime&) const;
  MStatus get(unsigned&, MVector&, unsigned = 3) const;
  MStatus get(unsigned&, MPoint&, unsigned = 3) const;
  MStatus get(unsigned&, MMatrix&) const;
  MStatus get(unsigned&, MIntArray&) const;
  MStatus get(unsigned&, MDoubleArray&) const;
  MStatus get(unsigned&, MStringArray&) const;
  MArgList& operator=(const MArgList&);
  unsigned flagIndex(const char* shortFlag, const char* longFlag = NULL) const;
  MStatus addArg(bool);
  MStatus addArg(int);
  MStatus addArg(double);
  MStatus addArg(const MString&);
  MStatus addArg(const MDistance&);
  MStatus addArg(const MAngle&);
  MStatus addArg(const MTime&);
  MStatus addArg(const MVector&);
  MStatus addArg(const MPoint&);

 private:
  const char* className() const;
  MArgList(const void*, unsigned offset);
  friend class MHostInternal;
  const void* fArgList;
  unsigned fOffset;
  bool fOwn;
};

#endif
