#include "frustum_in_view.h"

#include "stored_double.h"
#include "x87_double_precision.h"

const int kFrustumMeshFaces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1},
                                     {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};

namespace {

// Every operation rounded as it happens (stored_double.h), so x87 decides as SSE2 does.
double dot(const double a[3], const double b[3]) {
  return StoredDouble(a[0]) * b[0] + StoredDouble(a[1]) * b[1] + StoredDouble(a[2]) * b[2];
}

void subtract(const double a[3], const double b[3], double out[3]) {
  for (int j = 0; j < 3; ++j) {
    out[j] = StoredDouble(a[j]) - b[j];
  }
}

void cross(const double a[3], const double b[3], double out[3]) {
  const double x = StoredDouble(a[1]) * b[2] - StoredDouble(a[2]) * b[1];
  const double y = StoredDouble(a[2]) * b[0] - StoredDouble(a[0]) * b[2];
  const double z = StoredDouble(a[0]) * b[1] - StoredDouble(a[1]) * b[0];
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

void copy3(const double from[], double to[3]) {
  to[0] = from[0];
  to[1] = from[1];
  to[2] = from[2];
}

bool isNumber(double v) {
  return v == v;
}

// Neither infinite nor a NaN: the difference of a finite value with itself is 0.
bool isFinite(double v) {
  return StoredDouble(v) - v == 0.0;
}

// The extents of one axis of a cross-section widened by 1 + padding about its centre. Without
// padding the product is zero and the extents stay as drawn, bit for bit.
void widen(double& plus, double& minus, double padding) {
  const double grow = (StoredDouble(plus) - minus) * 0.5 * padding;
  plus = StoredDouble(plus) + grow;
  minus = StoredDouble(minus) - grow;
}

void padRectangle(double corners[4][4], double padding) {
  double right = corners[0][0], left = corners[1][0];
  double top = corners[0][1], bottom = corners[2][1];
  widen(right, left, padding);
  widen(top, bottom, padding);
  corners[0][0] = corners[3][0] = right;
  corners[1][0] = corners[2][0] = left;
  corners[0][1] = corners[1][1] = top;
  corners[2][1] = corners[3][1] = bottom;
}

// The normal of a planar quad from its diagonals; its sense follows the winding.
void quadNormal(const double corners[8][3], const int face[4], double normal[3]) {
  double a[3], b[3];
  subtract(corners[face[2]], corners[face[0]], a);
  subtract(corners[face[3]], corners[face[1]], b);
  cross(a, b, normal);
}

void supportInterval(const double axis[3], const double corners[8][3], double& low, double& high) {
  low = high = dot(axis, corners[0]);
  for (int c = 1; c < 8; ++c) {
    const double d = dot(axis, corners[c]);
    if (d < low) {
      low = d;
    }
    if (d > high) {
      high = d;
    }
  }
}

// A box's image: its eight corners and what its separating axes are made of. An affine image is a
// parallelepiped: three face normals, three edge directions (the matrix's rows, exact). A
// projective one is a hexahedron with planar faces: six normals, twelve edges.
struct BoxImage {
  double corners[8][3];
  double normals[6][3];
  int normalCount;
  double edges[12][3];
  int edgeCount;
  bool affine;
};

enum BoxImageKind { kBoxImageBounded, kBoxImageNothing, kBoxImageUnbounded };

BoxImageKind imageOfBox(const double boxMin[3], const double boxMax[3], const double m[4][4],
                        BoxImage* box) {
  for (int j = 0; j < 3; ++j) {
    // Also false for a NaN on either side.
    if (!(boxMin[j] <= boxMax[j])) {
      return kBoxImageNothing;
    }
  }
  const bool affine = m[0][3] == 0.0 && m[1][3] == 0.0 && m[2][3] == 0.0 && m[3][3] == 1.0;
  double homogeneous[8][4];
  bool numbers = true;
  bool positive = true;
  for (int c = 0; c < 8; ++c) {
    const bool maxX = c == 0 || c == 3 || c == 4 || c == 7;
    const bool maxY = (c & 3) < 2;
    const double local[4] = {maxX ? boxMax[0] : boxMin[0], maxY ? boxMax[1] : boxMin[1],
                             c < 4 ? boxMax[2] : boxMin[2], 1.0};
    transformFrustumPoint(local, m, homogeneous[c]);
    for (int j = 0; j < 4; ++j) {
      numbers = numbers && isNumber(homogeneous[c][j]);
    }
    positive = positive && homogeneous[c][3] > 0.0;
  }
  if (!numbers) {
    return kBoxImageNothing;
  }
  if (!affine && !positive) {
    // A corner on or behind the plane w = 0 goes to infinity or through it to the other side: the
    // box's image is then not bounded (not even one piece), so no finite corners stand for it.
    return kBoxImageUnbounded;
  }
  for (int c = 0; c < 8; ++c) {
    for (int j = 0; j < 3; ++j) {
      box->corners[c][j] =
          affine ? homogeneous[c][j] : double(StoredDouble(homogeneous[c][j]) / homogeneous[c][3]);
      if (!isFinite(box->corners[c][j])) {
        return kBoxImageNothing;
      }
    }
  }
  box->affine = affine;
  return kBoxImageBounded;
}

// The box's own axes, which only the separating-axis stage needs.
void setBoxAxes(const double m[4][4], BoxImage* box) {
  if (box->affine) {
    for (int i = 0; i < 3; ++i) {
      copy3(m[i], box->edges[i]);
    }
    box->edgeCount = 3;
    cross(box->edges[1], box->edges[2], box->normals[0]);
    cross(box->edges[2], box->edges[0], box->normals[1]);
    cross(box->edges[0], box->edges[1], box->normals[2]);
    box->normalCount = 3;
  } else {
    for (int f = 0; f < 6; ++f) {
      quadNormal(box->corners, kFrustumMeshFaces[f], box->normals[f]);
    }
    box->normalCount = 6;
    for (int i = 0; i < 4; ++i) {
      subtract(box->corners[(i + 1) % 4], box->corners[i], box->edges[i]);
      subtract(box->corners[4 + (i + 1) % 4], box->corners[4 + i], box->edges[4 + i]);
      subtract(box->corners[4 + i], box->corners[i], box->edges[8 + i]);
    }
    box->edgeCount = 12;
  }
}

bool separatesOn(const double axis[3], const FrustumSolid& frustum, const BoxImage& box) {
  double frustumLow, frustumHigh, boxLow, boxHigh;
  supportInterval(axis, frustum.corners, frustumLow, frustumHigh);
  supportInterval(axis, box.corners, boxLow, boxHigh);
  // Strictly: intervals that touch leave the solids touching, which is in view.
  return frustumHigh < boxLow || boxHigh < frustumLow;
}

// Edges closer to parallel than about 1e-12 radians: their cross product is rounding noise, and
// the solids' face normals decide what it would have (the gap it could show is below rounding).
bool nearlyParallel(const double a[3], const double b[3], const double product[3]) {
  const double kSineSquared = 1e-24;
  return dot(product, product) <= StoredDouble(kSineSquared) * dot(a, a) * dot(b, b);
}

// The axes the early tests have not tried: the box's normals and the cross products of edge
// directions. The early reject tried the frustum's normals on their outer side; their inner side
// never decides: the Minkowski difference of two convex solids has faces only along the one's
// outward normals, the other's inward ones and edge-pair cross products, and the solids are apart
// exactly when the origin lies outside one of those faces.
bool separated(const FrustumSolid& frustum, const BoxImage& box) {
  for (int f = 0; f < box.normalCount; ++f) {
    if (separatesOn(box.normals[f], frustum, box)) {
      return true;
    }
  }
  for (int i = 0; i < frustum.edgeCount; ++i) {
    for (int k = 0; k < box.edgeCount; ++k) {
      double axis[3];
      cross(frustum.edges[i], box.edges[k], axis);
      if (!nearlyParallel(frustum.edges[i], box.edges[k], axis) &&
          separatesOn(axis, frustum, box)) {
        return true;
      }
    }
  }
  return false;
}

// Per box corner, one bit per frustum plane it is outside; whether all corners are outside one.
bool outsideOnePlane(const FrustumSolid& frustum, const BoxImage& box, int outsideBits[8]) {
  for (int c = 0; c < 8; ++c) {
    outsideBits[c] = 0;
  }
  for (int f = 0; f < 6; ++f) {
    int outsideCount = 0;
    for (int c = 0; c < 8; ++c) {
      if (dot(frustum.normals[f], box.corners[c]) > frustum.offsets[f]) {
        outsideBits[c] |= 1 << f;
        ++outsideCount;
      }
    }
    if (outsideCount == 8) {
      return true;
    }
  }
  return false;
}

}  // namespace

void makeRenderFrustumSolid(const FrustumInputs& inputs, const FrustumLens& lens, double padding,
                            FrustumSolid* solid) {
  X87DoublePrecision precision;
  double rectangles[2][4][4];
  computeLocalLensRectangle(inputs, lens, inputs.nearClip, rectangles[0]);
  computeLocalLensRectangle(inputs, lens, inputs.farClip, rectangles[1]);
  bool finite = true;
  for (int r = 0; r < 2; ++r) {
    padRectangle(rectangles[r], padding);
    for (int i = 0; i < 4; ++i) {
      double world[4];
      transformFrustumPoint(rectangles[r][i], inputs.cameraMatrix, world);
      copy3(world, solid->corners[4 * r + i]);
      for (int j = 0; j < 3; ++j) {
        finite = finite && isFinite(world[j]);
      }
    }
  }
  solid->renders =
      finite && inputs.nearClip < inputs.farClip && (lens.orthographic || inputs.nearClip > 0.0);

  double centroid[3] = {0.0, 0.0, 0.0};
  for (int c = 0; c < 8; ++c) {
    for (int j = 0; j < 3; ++j) {
      centroid[j] = StoredDouble(centroid[j]) + solid->corners[c][j];
    }
  }
  for (int j = 0; j < 3; ++j) {
    centroid[j] = StoredDouble(centroid[j]) * 0.125;
  }
  for (int f = 0; f < 6; ++f) {
    double* n = solid->normals[f];
    quadNormal(solid->corners, kFrustumMeshFaces[f], n);
    // Outward whatever the winding: a mirroring camera matrix or lens turns the quads around.
    if (dot(n, centroid) > dot(n, solid->corners[kFrustumMeshFaces[f][0]])) {
      for (int j = 0; j < 3; ++j) {
        n[j] = -n[j];
      }
    }
    double least;  // unused: the inner side never decides (separated)
    supportInterval(n, solid->corners, least, solid->offsets[f]);
  }

  // The rectangles' edges lie along the camera's x and y axes, an orthographic box's lateral edges
  // along its z axis: the matrix's rows give those directions without the corners' rounding.
  copy3(inputs.cameraMatrix[0], solid->edges[0]);
  copy3(inputs.cameraMatrix[1], solid->edges[1]);
  if (lens.orthographic) {
    copy3(inputs.cameraMatrix[2], solid->edges[2]);
    solid->edgeCount = 3;
  } else {
    for (int i = 0; i < 4; ++i) {
      subtract(solid->corners[4 + i], solid->corners[i], solid->edges[2 + i]);
    }
    solid->edgeCount = 6;
  }
}

FrustumBoxResult frustumBoxTest(const FrustumSolid& frustum, const double boxMin[3],
                                const double boxMax[3], const double matrix[4][4], bool whole) {
  X87DoublePrecision precision;
  BoxImage box;
  const BoxImageKind kind = imageOfBox(boxMin, boxMax, matrix, &box);
  if (kind == kBoxImageNothing || !frustum.renders) {
    return kFrustumBoxOutside;
  }
  if (kind == kBoxImageUnbounded) {
    return kFrustumBoxUnbounded;
  }
  int outsideBits[8];
  if (outsideOnePlane(frustum, box, outsideBits)) {
    return kFrustumBoxOutside;
  }
  bool anyCornerInside = false;
  bool allCornersInside = true;
  for (int c = 0; c < 8; ++c) {
    anyCornerInside = anyCornerInside || outsideBits[c] == 0;
    allCornersInside = allCornersInside && outsideBits[c] == 0;
  }
  if (allCornersInside) {
    return kFrustumBoxInView;
  }
  if (whole) {
    return kFrustumBoxOutside;
  }
  // A box corner inside every plane is a point in common: no axis can separate.
  if (anyCornerInside) {
    return kFrustumBoxInView;
  }
  setBoxAxes(matrix, &box);
  return separated(frustum, box) ? kFrustumBoxOutside : kFrustumBoxInView;
}

bool frustumBoxCornerPlaneTest(const FrustumSolid& frustum, const double boxMin[3],
                               const double boxMax[3], const double matrix[4][4]) {
  X87DoublePrecision precision;
  BoxImage box;
  const BoxImageKind kind = imageOfBox(boxMin, boxMax, matrix, &box);
  if (kind == kBoxImageNothing || !frustum.renders) {
    return false;
  }
  if (kind == kBoxImageUnbounded) {
    return true;
  }
  int outsideBits[8];
  return !outsideOnePlane(frustum, box, outsideBits);
}
