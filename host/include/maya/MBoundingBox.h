// An axis-aligned box; a default box is empty.
#ifndef VISTREL_MAYA_MBOUNDINGBOX_H
#define VISTREL_MAYA_MBOUNDINGBOX_H

#include <maya/MPoint.h>
#include <maya/MTypes.h>

class OPENMAYA_EXPORT MBoundingBox {
 public:
  MBoundingBox();
  MBoundingBox(const MPoint& corner1, const MPoint& corner2);

  bool isEmpty() const;
  MPoint min() const;
  MPoint max() const;

 private:
  MPoint fMin;
  MPoint fMax;
  bool fEmpty;
};

#endif
