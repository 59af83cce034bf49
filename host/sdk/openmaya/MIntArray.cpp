#include <maya/MIntArray.h>

#include "array_storage.h"

VISTREL_DEFINE_ARRAY(MIntArray, int, int, fArray)

MIntArray::MIntArray(const int src[], unsigned count) : fArray(NULL), own(true) {
  if (src != NULL) {
    ArrayStorage<int>::fill(fArray, src, count);
  }
}

MStatus MIntArray::copy(const MIntArray& source) {
  if (&source == this) {
    return vistrelArrayStatus(true);
  }
  return vistrelArrayStatus(ArrayStorage<int>::fill(fArray, ArrayStorage<int>::items(source.fArray),
                                                    ArrayStorage<int>::length(source.fArray)));
}
