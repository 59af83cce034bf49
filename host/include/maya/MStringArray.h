// An array of texts, owned by the host library.
#ifndef _MStringArray
#define _MStringArray

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MStringArray {
 public:
  MStringArray();
  MStringArray(const MStringArray& other);
  MStringArray(const MString strings[], unsigned count);
  MStringArray(const char* strings[], unsigned count);
  MStringArray(unsigned initialSize, const MString& initialValue);
  ~MStringArray();

  // A copy of the element, and the element itself.
  MString operator[](unsigned index) const;
  MString& operator[](unsigned index);
  MStringArray& operator=(const MStringArray& other);

  MStatus set(const MString& element, unsigned index);
  MStatus set(char* element, unsigned index);
  // New elements are empty.
  MStatus setLength(unsigned length);
  unsigned length() const;
  MStatus remove(unsigned index);
  MStatus insert(const MString& element, unsigned index);
  MStatus append(const MString& element);
  MStatus clear();
  MStatus get(MString array[]) const;
  MStatus get(char* array[]) const;
  void setSizeIncrement(unsigned newIncrement);
  unsigned sizeIncrement() const;

 private:
  friend class MHostInternal;
  MStringArray(void*);
  void* arr;
  bool own;
  static const char* className();
};

#endif
