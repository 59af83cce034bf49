#include <maya/MStringArray.h>

#include "array_storage.h"

VISTREL_DEFINE_ARRAY(MStringArray, MString, const MString&, arr)

MStringArray::MStringArray(const MString strings[], unsigned count) : arr(NULL), own(true) {
  if (strings != NULL) {
    ArrayStorage<MString>::fill(arr, strings, count);
  }
}

MStringArray::MStringArray(const char* strings[], unsigned count) : arr(NULL), own(true) {
  if (strings != NULL) {
    ArrayStorage<MString>::fill(arr, strings, count);
  }
}

MStatus MStringArray::set(char* element, unsigned index) {
  return set(MString(element), index);
}
