#include <maya/MPointArray.h>

#include "array_storage.h"

namespace {

// Row i of an n by 4 table as a point, each value converted to the point's type.
template <typename Value>
MPoint pointOf(const Value row[4]) {
  return MPoint(static_cast<double>(row[0]), static_cast<double>(row[1]),
                static_cast<double>(row[2]), static_cast<double>(row[3]));
}

template <typename Value>
bool fillFromRows(void*& arr, const Value rows[][4], unsigned count) {
  if (!ArrayStorage<MPoint>::setLength(arr, count)) {
    return false;
  }
  for (unsigned i = 0; i < count; ++i) {
    ArrayStorage<MPoint>::items(arr)[i] = pointOf(rows[i]);
  }
  return true;
}

template <typename Value>
MStatus copyToRows(const void* arr, Value rows[][4]) {
  if (rows == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  for (unsigned i = 0; i < ArrayStorage<MPoint>::length(arr); ++i) {
    const MPoint& point = ArrayStorage<MPoint>::items(arr)[i];
    rows[i][0] = static_cast<Value>(point.x);
    rows[i][1] = static_cast<Value>(point.y);
    rows[i][2] = static_cast<Value>(point.z);
    rows[i][3] = static_cast<Value>(point.w);
  }
  return vistrelArrayStatus(true);
}

}  // namespace

VISTREL_DEFINE_ARRAY_EDITS(MPointArray, MPoint, const MPoint&, arr)

MPointArray::MPointArray(const MPoint points[], unsigned count) : arr(NULL), own(true) {
  if (points != NULL) {
    ArrayStorage<MPoint>::fill(arr, points, count);
  }
}

MPointArray::MPointArray(const double points[][4], unsigned count) : arr(NULL), own(true) {
  if (points != NULL) {
    fillFromRows(arr, points, count);
  }
}

MPointArray::MPointArray(const float points[][4], unsigned count) : arr(NULL), own(true) {
  if (points != NULL) {
    fillFromRows(arr, points, count);
  }
}

const MPoint& MPointArray::operator[](unsigned index) const {
  return ArrayStorage<MPoint>::items(arr)[index];
}

MStatus MPointArray::set(unsigned index, double x, double y, double z, double w) {
  return set(MPoint(x, y, z, w), index);
}

MStatus MPointArray::set(double element[4], unsigned index) {
  if (element == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  return set(pointOf(element), index);
}

MStatus MPointArray::set(float element[4], unsigned index) {
  if (element == NULL) {
    return MHostInternal::status(MStatus::kFailure);
  }
  return set(pointOf(element), index);
}

MStatus MPointArray::append(double x, double y, double z, double w) {
  return append(MPoint(x, y, z, w));
}

MStatus MPointArray::copy(const MPointArray& source) {
  if (&source == this) {
    return vistrelArrayStatus(true);
  }
  return vistrelArrayStatus(ArrayStorage<MPoint>::fill(arr, ArrayStorage<MPoint>::items(source.arr),
                                                       ArrayStorage<MPoint>::length(source.arr)));
}

MStatus MPointArray::get(double array[][4]) const {
  return copyToRows(arr, array);
}

MStatus MPointArray::get(float array[][4]) const {
  return copyToRows(arr, array);
}

const char* MPointArray::className() {
  return "MPointArray";
}
