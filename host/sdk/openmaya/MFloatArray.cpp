/*
 * Keeps floats behind the opaque pointer arr, leaving the storage work to ArrayStorage<float> and
 * the common members to the macro. The code below adds construction from plain arrays, double
 * versions of set and get, and whole-array copying.
 */
#include <maya/MFloatArray.h>

#include "array_storage.h"

VISTREL_DEFINE_ARRAY(MFloatArray, float, float, arr)

MFloatArray::MFloatArray(const float src[], unsigned count) : arr(NULL), own(true) {
  if (src != NULL) {
    ArrayStorage<float>::fill(arr, src, count);
  }
}

// Each double is rounded to the nearest float.
MFloatArray::MFloatArray(const double src[], unsigned count) : arr(NULL), own(true) {
  if (src != NULL) {
    ArrayStorage<float>::fill(arr, src, count);
  }
}

MStatus MFloatArray::set(double element, unsigned index) {
  // The cast picks the float overload; without it this would call itself forever.
  return set(static_cast<float>(element), index);
}

// The caller must provide room for length() doubles.
MStatus MFloatArray::get(double array[]) const {
  if (array == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  for (unsigned i = 0; i < length(); ++i) {
    array[i] = ArrayStorage<float>::items(arr)[i];
  }
  return vistrelArrayStatus(true);
}

MStatus MFloatArray::copy(const MFloatArray& source) {
  if (&source == this) {
    return vistrelArrayStatus(true);
  }
  return vistrelArrayStatus(ArrayStorage<float>::fill(arr, ArrayStorage<float>::items(source.arr),
                                                      ArrayStorage<float>::length(source.arr)));
}

const char* MFloatArray::className() {
  return "MFloatArray";
}
