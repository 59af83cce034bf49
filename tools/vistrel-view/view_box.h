// A box of the preview's scene, as --box gives it: a centre, a size along each axis and a
// rotation in degrees in the host's default rotate order, xyz (about x first, then y, then z),
// which is what a host transform with those translate and rotate values over a polyCube of that
// width, height and depth holds. The values stay as given, so that the scene can hand them to a
// host command as they are.
//
// Conventions: row vectors, as the host's matrices; the box's matrix is R = Rx * Ry * Rz with the
// centre in its last row. Corner i is the local point (i & 1 ? +1 : -1, i & 2 ? +1 : -1,
// i & 4 ? +1 : -1) times half the size, through that matrix. Edges join corners whose numbers
// differ in one bit.
#ifndef VISTREL_VIEW_BOX_H
#define VISTREL_VIEW_BOX_H

struct ViewBox {
  double centre[3];
  double size[3];      // each above 0
  double rotation[3];  // degrees about x, y and z
};

// The box's local-to-world matrix, without its size: rotation, then the centre.
void boxMatrix(const ViewBox& box, double matrix[4][4]);

void boxCorners(const ViewBox& box, double corners[8][3]);

// The 12 edges, each a pair of corner numbers.
extern const int kBoxEdges[12][2];

#endif
