// What a host viewport puts around the nodes it draws: a background, a ground grid on y = 0, a
// perspective camera looking at the scene, a depth buffer, and the edge colour of each node.
// Matrices follow OpenGL's column-vector convention here, unlike the node's row-vector camera.
#ifndef VISTREL_VIEWPORT_SCENE_H
#define VISTREL_VIEWPORT_SCENE_H

#include <vector>

#include "frustum_geometry.h"

struct SceneBounds {
  bool empty = true;
  double min[3] = {0, 0, 0};
  double max[3] = {0, 0, 0};
};

struct OverviewCamera {
  double eye[3];
  double aim[3];
  double fieldOfViewY;  // degrees
  double nearClip;
  double farClip;
  double gridSpacing;
  double gridExtent;  // the grid covers [-extent, extent] in x and z
  // Through a camera: its own view (the inverse of its camera-to-world matrix, so a roll or a
  // scale stays) and its own projection, the window's left, right, bottom and top at nearClip
  // (a perspective camera) or at any distance (an orthographic one), in place of eye, aim and
  // fieldOfViewY.
  bool throughCamera = false;
  double cameraToWorld[4][4];
  bool orthographic = false;
  double window[4];
};

// The box around every finite point; non-finite frustums (a zero focal length) add nothing.
SceneBounds frustumBounds(const std::vector<FrustumPoints>& frustums);

// Adds a point of the scene besides the frustums (a box's corner); a point that is not finite
// adds nothing.
void includePoint(SceneBounds& bounds, const double point[3]);

// A three-quarter view from above that fits the bounds into a panel of the given aspect.
OverviewCamera frameOverview(const SceneBounds& bounds, double aspect);

// An overview from a given place, with clip planes and grid that cover the bounds.
OverviewCamera overviewFrom(const double eye[3], const double aim[3], const SceneBounds& bounds);

// Clears the panel at (x, y, width, height) of the current context, draws the background and the
// grid, and leaves the overview's projection and view loaded with depth testing on.
void drawViewportSurroundings(const OverviewCamera& camera, int x, int y, int width, int height);

// The host's edge colours: dormant (not selected) and active (selected).
const float kDormantEdgeColor[3] = {0.0f, 0.016f, 0.376f};
const float kActiveEdgeColor[3] = {0.263f, 1.0f, 0.639f};

// A box's twelve edges (corners numbered as view_box.h has them) in a colour, as the viewport
// draws its own objects: one pixel wide, depth tested.
void drawBoxEdges(const double corners[8][3], const float colour[3]);

// Sets the colour and line state the host gives a locator before its draw.
void setHostEdgeState(bool active);

#endif
