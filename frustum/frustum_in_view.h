// Frustum in view: whether a box and a camera's render frustum have a point in common.
//
// Conventions. Those of frustum_geometry.h: row-vector points (p * M), camera space looking along
// -z, corners 0 = (+x, +y), 1 = (-x, +y), 2 = (-x, -y), 3 = (+x, -y). A hexahedron's corners are
// near0..near3 then far0..far3 for a frustum, and for a box the same topology: corners 0..3 one
// face, 4..7 the opposite face, corner i joined to corner i + 4. Distances in scene units.
//
// The frustum here is the volume the camera renders: exactly between its near and far clip planes
// (no drawing margin, no display limit), its film window widened by (1 + padding) on both axes.
// Touching counts as in view. Compiles as C++98.
#ifndef VISTREL_FRUSTUM_IN_VIEW_H
#define VISTREL_FRUSTUM_IN_VIEW_H

#include "frustum_geometry.h"
#include "frustum_lens.h"

// A convex solid with six planar faces, its separating axes precomputed.
struct FrustumSolid {
  double corners[8][3];
  double normals[6][3];  // outward; a point p is inside face f when dot(normals[f], p) <= offsets[f]
  double offsets[6];
  double edges[6][3];    // the distinct edge directions
  int edgeCount;
};

// The render frustum of inputs/lens (lens.farDisplayLimit is ignored) in world space under
// inputs.cameraMatrix, its film window scaled by 1 + padding.
void makeRenderFrustumSolid(const FrustumInputs& inputs, const FrustumLens& lens, double padding,
                            FrustumSolid* solid);

enum FrustumBoxResult {
  kFrustumBoxOutside = 0,
  kFrustumBoxInView = 1,     // a point in common (or the whole box inside, for the whole test)
  kFrustumBoxUnbounded = 2   // the matrix takes a corner to w <= 0: cannot be bounded, in view
};

// A local axis-aligned box (min, max) taken through a 4x4 matrix (row vectors, divided by w when
// the matrix is not affine). whole: the whole box inside, else any point in common, decided
// exactly (separating axes) after an early accept and an early reject. An empty box (min > max
// on an axis) is outside.
FrustumBoxResult frustumBoxTest(const FrustumSolid& frustum, const double boxMin[3],
                                const double boxMax[3], const double matrix[4][4], bool whole);

// The common test, for comparison: the box is kept unless all eight corners are outside one plane.
bool frustumBoxCornerPlaneTest(const FrustumSolid& frustum, const double boxMin[3],
                               const double boxMax[3], const double matrix[4][4]);

// The six faces of a frustum as a mesh, corners numbered as FrustumSolid's (near0..3, far0..3),
// each quad wound counter-clockwise seen from outside, so its normal faces out of the volume.
extern const int kFrustumMeshFaces[6][4];

#endif
