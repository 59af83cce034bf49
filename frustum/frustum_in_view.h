// Frustum in view: whether a box and a camera's render frustum have a point in common.
//
// Conventions. Those of frustum_geometry.h: row-vector points (p * M), camera space looking along
// -z, corners 0 = (+x, +y), 1 = (-x, +y), 2 = (-x, -y), 3 = (+x, -y). A hexahedron's corners are
// near0..near3 then far0..far3 for a frustum, and for a box the same topology: corners 0..3 one
// face, 4..7 the opposite face, corner i joined to corner i + 4. A local box's corner i is
// (max x, max y, max z), (min x, max y, max z), (min x, min y, max z), (max x, min y, max z) for
// i = 0..3 and the same at min z for i = 4..7, so that it sits as the frustum's corners do in
// camera space. Distances in scene units.
//
// The frustum here is the volume the camera renders: exactly between its near and far clip planes
// (no drawing margin, no display limit), its film window widened by (1 + padding) on both axes
// about the window's centre, so a film offset stays where it is. The solid is the convex hull of
// its eight corners; each face's plane is taken through the outermost corner along its normal, so
// that every corner is inside every plane whatever the rounding. Touching counts as in view.
//
// The arithmetic rounds every double operation as SSE2 does, on x87 too (stored_double.h), and
// each function holds 53-bit x87 precision while it runs (x87_double_precision.h), so the modules
// and the Linux build decide alike. Compiles as C++98.
#ifndef VISTREL_FRUSTUM_IN_VIEW_H
#define VISTREL_FRUSTUM_IN_VIEW_H

#include "frustum_geometry.h"
#include "frustum_lens.h"

// A convex solid with six planar faces, its separating axes precomputed.
struct FrustumSolid {
  double corners[8][3];
  double normals[6][3];  // outward, not of unit length; face f is kFrustumMeshFaces[f]
  double offsets[6];     // p is inside face f when dot(normals[f], p) <= offsets[f]
  double edges[6][3];    // the distinct edge directions: x, y, then the lateral ones
  int edgeCount;         // 6 for a pyramid, 3 for an orthographic box
  // False when nothing is rendered: corners that are not finite (a zero focal length, values that
  // are not numbers), near not below far, or a perspective near clip at or behind the eye. Such a
  // frustum has no box in view.
  bool renders;
};

// The render frustum of inputs/lens (lens.farDisplayLimit is ignored) in world space under
// inputs.cameraMatrix (an affine world matrix; w is not divided), its film window scaled by
// 1 + padding (the command refuses a negative padding; here one above -1 narrows the window).
void makeRenderFrustumSolid(const FrustumInputs& inputs, const FrustumLens& lens, double padding,
                            FrustumSolid* solid);

enum FrustumBoxResult {
  kFrustumBoxOutside = 0,
  kFrustumBoxInView = 1,    // a point in common (or the whole box inside, for the whole test)
  kFrustumBoxUnbounded = 2  // the matrix takes a corner to w <= 0: cannot be bounded, in view
};

// A local axis-aligned box (min, max) taken through a 4x4 matrix (row vectors, divided by w when
// the matrix is not affine, that is its last column is not (0, 0, 0, 1)). whole: the whole box
// inside (all eight corners inside every plane), else any point in common, decided exactly by
// separating axes after an early accept and an early reject. Nothing to test is outside: an empty
// box (min > max on an axis), a value that is not a number in the box or the matrix, corners
// that are not finite after the matrix, a frustum that renders nothing. A box a w <= 0 reaches is
// kFrustumBoxUnbounded, with or without whole.
FrustumBoxResult frustumBoxTest(const FrustumSolid& frustum, const double boxMin[3],
                                const double boxMax[3], const double matrix[4][4], bool whole);

// The common test, for comparison: the box is kept unless all eight corners are outside one plane.
// Empty boxes, values that are not numbers and frustums that render nothing are not kept, and a
// box a w <= 0 reaches is, as frustumBoxTest answers them.
bool frustumBoxCornerPlaneTest(const FrustumSolid& frustum, const double boxMin[3],
                               const double boxMax[3], const double matrix[4][4]);

// The six faces of a frustum as a mesh, corners numbered as FrustumSolid's (near0..3, far0..3):
// near, far, then the sides from corner 0 to 1 (top), 1 to 2 (left), 2 to 3 (bottom), 3 to 0
// (right). Each quad is wound counter-clockwise seen from outside, so its normal faces out of the
// volume, under a camera matrix that does not mirror (positive determinant of its 3x3 part, and a
// lens that does not flip the window); a mirroring one turns every quad inside out.
extern const int kFrustumMeshFaces[6][4];

#endif
