#include <maya/MBoundingBox.h>
#include <maya/MMatrix.h>

#include "sdk_internal.h"

// data holds the corners: minimum x, y, z, then maximum x, y, z. An empty box, which holds no
// point, has its minimum above its maximum; the host documents its corners as (0, 0, 0), so
// min(), max() and center() read the origin and its width, height and depth are 0. Points are
// taken by x, y and z as they stand (w is not divided out).
namespace {

double smaller(double a, double b) {
  return a < b ? a : b;
}

double larger(double a, double b) {
  return a < b ? b : a;
}

void makeEmpty(double data[6]) {
  for (int i = 0; i < 3; ++i) {
    data[i] = 1.0;
    data[i + 3] = -1.0;
  }
}

bool isEmpty(const double data[6]) {
  return data[0] > data[3];
}

}  // namespace

MBoundingBox::MBoundingBox() {
  makeEmpty(data);
}

MBoundingBox::MBoundingBox(const MBoundingBox& src) {
  *this = src;
}

// Two corners in any order; equal corners make a box of one point, which is not empty.
MBoundingBox::MBoundingBox(const MPoint& corner1, const MPoint& corner2) {
  data[0] = smaller(corner1.x, corner2.x);
  data[1] = smaller(corner1.y, corner2.y);
  data[2] = smaller(corner1.z, corner2.z);
  data[3] = larger(corner1.x, corner2.x);
  data[4] = larger(corner1.y, corner2.y);
  data[5] = larger(corner1.z, corner2.z);
}

MBoundingBox::~MBoundingBox() {}

MBoundingBox& MBoundingBox::operator=(const MBoundingBox& other) {
  for (int i = 0; i < 6; ++i) {
    data[i] = other.data[i];
  }
  return *this;
}

void MBoundingBox::clear() {
  makeEmpty(data);
}

// The box around the eight corners, each transformed as a point (a row vector times the matrix)
// and divided by its w. An empty box stays empty.
void MBoundingBox::transformUsing(const MMatrix& matrix) {
  if (isEmpty(data)) {
    return;
  }
  MBoundingBox moved;
  for (int corner = 0; corner < 8; ++corner) {
    MPoint point(data[(corner & 1) ? 3 : 0], data[(corner & 2) ? 4 : 1],
                 data[(corner & 4) ? 5 : 2]);
    point *= matrix;
    if (point.w != 1.0) {
      point = MPoint(point.x / point.w, point.y / point.w, point.z / point.w);
    }
    moved.expand(point);
  }
  *this = moved;
}

void MBoundingBox::expand(const MPoint& point) {
  if (isEmpty(data)) {
    *this = MBoundingBox(point, point);
    return;
  }
  const double p[3] = {point.x, point.y, point.z};
  for (int i = 0; i < 3; ++i) {
    data[i] = smaller(data[i], p[i]);
    data[i + 3] = larger(data[i + 3], p[i]);
  }
}

void MBoundingBox::expand(const MBoundingBox& box) {
  if (isEmpty(box.data)) {
    return;
  }
  if (isEmpty(data)) {
    *this = box;
    return;
  }
  for (int i = 0; i < 3; ++i) {
    data[i] = smaller(data[i], box.data[i]);
    data[i + 3] = larger(data[i + 3], box.data[i + 3]);
  }
}

// The faces are inside.
bool MBoundingBox::contains(const MPoint& point) const {
  if (isEmpty(data)) {
    return false;
  }
  const double p[3] = {point.x, point.y, point.z};
  for (int i = 0; i < 3; ++i) {
    if (!(data[i] <= p[i] && p[i] <= data[i + 3])) {
      return false;
    }
  }
  return true;
}

double MBoundingBox::width() const {
  return isEmpty(data) ? 0.0 : data[3] - data[0];
}

double MBoundingBox::height() const {
  return isEmpty(data) ? 0.0 : data[4] - data[1];
}

double MBoundingBox::depth() const {
  return isEmpty(data) ? 0.0 : data[5] - data[2];
}

MPoint MBoundingBox::center() const {
  if (isEmpty(data)) {
    return MPoint();
  }
  return MPoint((data[0] + data[3]) / 2, (data[1] + data[4]) / 2, (data[2] + data[5]) / 2);
}

MPoint MBoundingBox::min() const {
  return isEmpty(data) ? MPoint() : MPoint(data[0], data[1], data[2]);
}

MPoint MBoundingBox::max() const {
  return isEmpty(data) ? MPoint() : MPoint(data[3], data[4], data[5]);
}
