#include <maya/MBoundingBox.h>

#include "sdk_internal.h"

namespace {

double smaller(double a, double b) {
  return a < b ? a : b;
}

double larger(double a, double b) {
  return a < b ? b : a;
}

}  // namespace

// data holds the corners: minimum x, y, z, then maximum x, y, z.
MBoundingBox::MBoundingBox() {
  for (int i = 0; i < 6; ++i) {
    data[i] = 0.0;
  }
}

MBoundingBox::MBoundingBox(const MBoundingBox& src) {
  *this = src;
}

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

MPoint MBoundingBox::min() const {
  return MPoint(data[0], data[1], data[2]);
}

MPoint MBoundingBox::max() const {
  return MPoint(data[3], data[4], data[5]);
}
