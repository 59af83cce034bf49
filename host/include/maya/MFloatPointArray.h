// An array of MFloatPoints, owned by the host library.
#ifndef _MFloatPointArray
#define _MFloatPointArray

#include <maya/MFloatPoint.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFloatPointArray {
 public:
  MFloatPointArray();
  MFloatPointArray(const MFloatPointArray& other);
  MFloatPointArray(const MFloatPoint points[], unsigned count);
  MFloatPointArray(const float points[][4], unsigned count);
  MFloatPointArray(const double points[][4], unsigned count);
  MFloatPointArray(unsigned initialSize, const MFloatPoint& initialValue = MFloatPoint::origin);
  ~MFloatPointArray();

  // References, unlike MStringArray's.
  const MFloatPoint& operator[](unsigned index) const;
  MFloatPoint& operator[](unsigned index);
  MFloatPointArray& operator=(const MFloatPointArray& other);

  MStatus set(const MFloatPoint& element, unsigned index);
  MStatus set(unsigned index, float x, float y, float z = 0, float w = 1);
  MStatus set(float element[4], unsigned index);
  MStatus set(double element[4], unsigned index);
  MStatus setLength(unsigned length);
  unsigned length() const;
  MStatus remove(unsigned index);
  MStatus insert(const MFloatPoint& element, unsigned index);
  MStatus append(const MFloatPoint& element);
  MStatus append(float x, float y, float z = 0, float w = 1);
  MStatus copy(const MFloatPointArray& source);
  MStatus clear();
  MStatus get(float array[][4]) const;
  MStatus get(double array[][4]) const;
  void setSizeIncrement(unsigned newIncrement);
  unsigned sizeIncrement() const;

 private:
  MFloatPointArray(void*);
  void* arr;
  bool own;
  static const char* className();
};

#endif
