// An axis-aligned box. A default or cleared box is empty: it holds no point, and its corners
// read (0, 0, 0).
#ifndef _MBoundingBox
#define _MBoundingBox

#include <maya/MPoint.h>
#include <maya/MTypes.h>

class MMatrix;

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
  // In place: the box becomes the one around its eight corners transformed.
  void transformUsing(const MMatrix& matrix);
  void expand(const MPoint& point);
  void expand(const MBoundingBox& box);
  bool contains(const MPoint& point) const;
  double width() const;
  double height() const;
  double depth() const;
  MPoint center() const;
  MPoint min() const;
  MPoint max() const;
  MBoundingBox& operator=(const MBoundingBox& other);

 private:
  double data[6];
};

#endif
