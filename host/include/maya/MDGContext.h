// The context in which a plug is evaluated; fsNormal is the current time.
#ifndef _MDGContext
#define _MDGContext

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MTime;

class OPENMAYA_EXPORT MDGContext {
 public:
  MDGContext();
  MDGContext(const MTime& when);
  MDGContext(const MDGContext& in);
  ~MDGContext();

  bool isNormal(MStatus* ReturnStatus = NULL) const;
  MStatus getTime(MTime& result);
  MDGContext& operator=(const MDGContext& src);

  static MDGContext fsNormal;

 private:
  friend class MPlug;
  friend class MDataBlock;
  const char* className() const;
  MDGContext(const void*);
  const void* data;
  bool fOwn;
};

#endif
