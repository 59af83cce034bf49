/*
 * Keeps MFloatPoint items behind the opaque pointer arr and converts them to and from tables of
 * four floats or doubles per row. The table constructors go through fillFromRows and both get
 * overloads through copyToRows, templates that serve either number type. The set and append
 * variants taking separate numbers build a point first, then use the overload that takes one.
 */
#include <maya/MFloatPointArray.h>

#include "array_storage.h"

namespace {

// Row i of an n by 4 table as a point, each value converted to the point's type.
template <typename Value>
MFloatPoint pointOf(const Value row[4]) {
  // A double such as 0.1 becomes the nearest float, about 0.100000001; floats pass unchanged.
  return MFloatPoint(static_cast<float>(row[0]), static_cast<float>(row[1]),
                     static_cast<float>(row[2]), static_cast<float>(row[3]));
}

template <typename Value>
bool fillFromRows(void*& arr, const Value rows[][4], unsigned count) {
  // The length is set first so that each row has an item to be assigned to; if that fails, no row
  // is read.
  if (!ArrayStorage<MFloatPoint>::setLength(arr, count)) {
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    ArrayStorage<MFloatPoint>::items(arr)[i] = pointOf(rows[i]);
  }
  return true;
}

template <typename Value>
MStatus copyToRows(const void* arr, Value rows[][4]) {
  // Only NULL can be detected: the caller must provide length() rows, so 5 points need 20 values.
  if (rows == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  for (unsigned i = 0; i < ArrayStorage<MFloatPoint>::length(arr); ++i) {
    const MFloatPoint& point = ArrayStorage<MFloatPoint>::items(arr)[i];
    rows[i][0] = static_cast<Value>(point.x);
    rows[i][1] = static_cast<Value>(point.y);
    rows[i][2] = static_cast<Value>(point.z);
    rows[i][3] = static_cast<Value>(point.w);
  }
  return vistrelArrayStatus(true);
}

}  // namespace

VISTREL_DEFINE_ARRAY_EDITS(MFloatPointArray, MFloatPoint, const MFloatPoint&, arr)

MFloatPointArray::MFloatPointArray(const MFloatPoint points[], unsigned count)
    : arr(NULL), own(true) {
  if (points != NULL) {
    ArrayStorage<MFloatPoint>::fill(arr, points, count);
  }
}

MFloatPointArray::MFloatPointArray(const float points[][4], unsigned count) : arr(NULL), own(true) {
  // A NULL table leaves the array without storage, whatever count says.
  if (points != NULL) {
    fillFromRows(arr, points, count);
  }
}

MFloatPointArray::MFloatPointArray(const double points[][4], unsigned count)
    : arr(NULL), own(true) {
  if (points != NULL) {
    fillFromRows(arr, points, count);
  }
}

const MFloatPoint& MFloatPointArray::operator[](unsigned index) const {
  // Refers to the stored point itself, not a copy; index is not checked here and must be below
  // length().
  return ArrayStorage<MFloatPoint>::items(arr)[index];
}

MStatus MFloatPointArray::set(unsigned index, float x, float y, float z, float w) {
  return set(MFloatPoint(x, y, z, w), index);
}

MStatus MFloatPointArray::set(float element[4], unsigned index) {
  if (element == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  return set(pointOf(element), index);
}

MStatus MFloatPointArray::set(double element[4], unsigned index) {
  // Tested before pointOf, which reads four values through the pointer.
  if (element == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  return set(pointOf(element), index);
}

MStatus MFloatPointArray::append(float x, float y, float z, float w) {
  return append(MFloatPoint(x, y, z, w));
}

MStatus MFloatPointArray::copy(const MFloatPointArray& source) {
  // Copying onto itself is already done, and skipping it keeps fill from reading the storage it is
  // replacing.
  if (&source == this) {
    return vistrelArrayStatus(true);
  }
  return vistrelArrayStatus(
      ArrayStorage<MFloatPoint>::fill(arr, ArrayStorage<MFloatPoint>::items(source.arr),
                                      ArrayStorage<MFloatPoint>::length(source.arr)));
}

MStatus MFloatPointArray::get(float array[][4]) const {
  return copyToRows(arr, array);
}

MStatus MFloatPointArray::get(double array[][4]) const {
  return copyToRows(arr, array);
}

const char* MFloatPointArray::className() {
  return "MFloatPointArray";
}
