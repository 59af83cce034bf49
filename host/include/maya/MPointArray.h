// An array of MPoints, owned by the host library.
#ifndef _MPointArray
#define _MPointArray

#include <maya/MPoint.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MPointArray {
 public:
  MPointArray();
  MPointArray(const MPointArray& other);
  MPointArray(const MPoint points[], unsigned count);
  MPointArray(const double points[][4], unsigned count);
  MPointArray(const float points[][4], unsigned count);
  MPointArray(unsigned initialSize, const MPoint& initialValue = MPoint::origin);
  ~MPointArray();

  // References, unlike MStringArray's.
  const MPoint& operator[](unsigned index) const;
  MPoint& operator[](unsigned index);
  MPointArray& operator=(const MPointArray& other);

  MStatus set(const MPoint& element, unsigned index);
  MStatus set(unsigned index, double x, double y, double z = 0, double w = 1);
  MStatus set(double element[4], unsigned index);
  MStatus set(float element[4], unsigned index);
  MStatus setLength(unsigned length);
  unsigned length() const;
  MStatus remove(unsigned index);
  MStatus insert(const MPoint& element, unsigned index);
  MStatus append(const MPoint& element);
  MStatus append(double x, double y, double z = 0, double w = 1);
  MStatus copy(const MPointArray& source);
  MStatus clear();
  MStatus get(double array[][4]) const;
  MStatus get(float array[][4]) const;
  void setSizeIncrement(unsigned newIncrement);
  unsigned sizeIncrement() const;

 private:
  MPointArray(void*);
  void* arr;
  bool own;
  static const char* className();
};

#endif
