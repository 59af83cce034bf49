// An axis-aligned box; a default box is empty.
#ifndef _MBoundingBox
#define _MBoundingBox

#include <maya/MPoint.h>
#include <maya/MTypes.h>

#if defined(_WIN32)
#undef min
#undef max
#endif

class OPENMAYA_EXPORT MBoundingBox {
 public:
  MBoundingBox();
  MBoundingBox(const MBoundingBox& src);
  MBoundingBox(const MPoint& corner1, const MPoint& corner2);
  ~MBoundingBox();

  MBoundingBox& operator=(const MBoundingBox& other);
  MPoint min() const;
  MPoint max() const;

 private:
  double data[6];
};

#endif
