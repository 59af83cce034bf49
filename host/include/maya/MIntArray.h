// An array of ints, owned by the host library.
#ifndef _MIntArray
#define _MIntArray

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MIntArray {
 public:
  MIntArray();
  MIntArray(const MIntArray& other);
  MIntArray(const int src[], unsigned count);
  MIntArray(unsigned initialSize, int initialValue = 0);
  ~MIntArray();

  int operator[](unsigned index) const;
  int& operator[](unsigned index);
  MIntArray& operator=(const MIntArray& other);

  MStatus set(int element, unsigned index);
  MStatus setLength(unsigned length);
  unsigned length() const;
  MStatus remove(unsigned index);
  MStatus insert(int element, unsigned index);
  MStatus append(int element);
  MStatus copy(const MIntArray& source);
  MStatus clear();
  MStatus get(int array[]) const;
  void setSizeIncrement(unsigned newIncrement);
  unsigned sizeIncrement() const;

 private:
  MIntArray(void*);
  void* fArray;
  bool own;
  static const char* className();
};

#endif
