// Frustum geometry: the nine world-space points of a camera's clipped viewing volume.
//
// Conventions. The camera matrix is camera-to-world with points as row vectors multiplied on the
// left (p * M), so row 3 holds the translation. In camera space the frustum opens along -z, with
// +x to the right and +y up. Corners are numbered counter-clockwise as the camera sees them:
// 0 = (+x, +y), 1 = (-x, +y), 2 = (-x, -y), 3 = (+x, -y); near corner i and far corner i lie on
// one edge of the pyramid. Distances and points are in scene units, film apertures in inches and
// the focal length in millimetres.
//
// Inputs are not validated: a zero focal length (or any other degenerate value) gives infinite or
// not-a-number points, which flow through unchanged. Compiles as C++98.
#ifndef VISTREL_FRUSTUM_GEOMETRY_H
#define VISTREL_FRUSTUM_GEOMETRY_H

struct FrustumInputs {
  double cameraMatrix[4][4];
  double nearClip;
  double farClip;
  double horizontalFilmAperture;
  double verticalFilmAperture;
  double focalLength;
};

// Homogeneous points (x, y, z, w). The drawing uses x, y and z as they are; w is never divided.
struct FrustumPoints {
  double eye[4];
  double far0[4];
  double far1[4];
  double far2[4];
  double far3[4];
  double near0[4];
  double near1[4];
  double near2[4];
  double near3[4];
};

// The nine points in camera space, before the camera matrix is applied (cameraMatrix is ignored).
// The near rectangle is drawn 0.001 in front of the near plane and the far rectangle 0.001 behind
// the far plane; their half extents are rounded to single precision, their depths are not.
FrustumPoints computeLocalFrustumPoints(const FrustumInputs& inputs);

// out[j] = sum over i of p[i] * m[i][j], summed in order i = 0..3, for all four components.
void transformFrustumPoint(const double p[4], const double m[4][4], double out[4]);

// The world-space points: the local points, each transformed by inputs.cameraMatrix.
FrustumPoints computeFrustumPoints(const FrustumInputs& inputs);

#endif
