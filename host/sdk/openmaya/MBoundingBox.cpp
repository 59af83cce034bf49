#include <maya/MBoundingBox.h>

#include <algorithm>

MBoundingBox::MBoundingBox() : fEmpty(true) {}

MBoundingBox::MBoundingBox(const MPoint& corner1, const MPoint& corner2)
    : fMin(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y),
           std::min(corner1.z, corner2.z)),
      fMax(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y),
           std::max(corner1.z, corner2.z)),
      fEmpty(false) {}

bool MBoundingBox::isEmpty() const {
  return fEmpty;
}
MPoint MBoundingBox::min() const {
  return fMin;
}
MPoint MBoundingBox::max() const {
  return fMax;
}
