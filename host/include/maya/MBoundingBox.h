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

  void clear();
  void expand(const MPoint& point);
  void expand(const MBoundingBox& box);
  bool contains(const MPoint& point) const;
  MPoint center() const;
  MPoint min() const;
  MPoint max() const;
  MBoundingBox& operator=(const MBoundingBox& other);

 private:
  double data[6];
};

#endif
