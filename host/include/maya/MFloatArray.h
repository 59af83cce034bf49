// An array of floats, owned by the host library.
#ifndef _MFloatArray
#define _MFloatArray

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MFloatArray {
 public:
  MFloatArray();
  MFloatArray(const MFloatArray& other);
  MFloatArray(const float src[], unsigned count);
  MFloatArray(const double src[], unsigned count);
  MFloatArray(unsigned initialSize, float initialValue = 0);
  ~MFloatArray();

  float operator[](unsigned index) const;
  float& operator[](unsigned index);
  MFloatArray& operator=(const MFloatArray& other);

  MStatus set(float element, unsigned index);
  MStatus set(double element, unsigned index);
  MStatus setLength(unsigned length);
  unsigned length() const;
  MStatus remove(unsigned index);
  MStatus insert(float element, unsigned index);
  MStatus append(float element);
  MStatus copy(const MFloatArray& source);
  MStatus clear();
  MStatus get(float array[]) const;
  MStatus get(double array[]) const;
  void setSizeIncrement(unsigned newIncrement);
  unsigned sizeIncrement() const;

 private:
  MFloatArray(void*);
  void* arr;
  bool own;
  static const char* className();
};

#endif
