// An array of plugs; its elements are returned by value.
#ifndef _MPlugArray
#define _MPlugArray

#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MPlugArray {
 public:
  MPlugArray();
  MPlugArray(const MPlugArray&);
  MPlugArray(const MPlug src[], unsigned count);
  ~MPlugArray();
  MPlug operator[](unsigned index) const;
  MPlug operator[](unsigned index);
  MPlugArray& operator=(const MPlugArray&);
  MStatus set(const MPlug&, unsigned);
  MStatus setLength(unsigned);
  unsigned length() const;
  MStatus remove(unsigned);
  MStatus insert(const MPlug&, unsigned);
  MStatus append(const MPlug&);
  MStatus clear();
  MStatus get(MPlug dest[]) const;
  void setSizeIncrement(unsigned);
  unsigned sizeIncrement() const;

 private:
  MPlugArray(void*);
  static const char* className();
  friend class MPlug;
  friend class MHostInternal;
  void* arr;
  bool own;
};

#endif
