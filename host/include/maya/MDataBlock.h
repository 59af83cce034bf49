// The storage a node's compute works on; only the host makes one.
#ifndef _MDataBlock
#define _MDataBlock

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MObject;
class MPlug;

class OPENMAYA_EXPORT MDataBlock {
 public:
  virtual ~MDataBlock();
  // Marks the plug's value as computed.
  MStatus setClean(const MPlug& plug);
  MStatus setClean(const MObject& attribute);

 private:
  friend class MHostInternal;
  const char* className() const;
  MDataBlock(void*);
  void* data;
};

#endif
