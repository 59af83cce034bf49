// The storage a node's compute works on; only the host makes one.
#ifndef VISTREL_MAYA_MDATABLOCK_H
#define VISTREL_MAYA_MDATABLOCK_H

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class MPlug;

class OPENMAYA_EXPORT MDataBlock {
 public:
  ~MDataBlock();

  // Marks the plug's value as computed.
  MStatus setClean(const MPlug& plug);

 private:
  friend class MHostInternal;
  MDataBlock();
  MDataBlock(const MDataBlock&);
  MDataBlock& operator=(const MDataBlock&);
  void* fData;
};

#endif
