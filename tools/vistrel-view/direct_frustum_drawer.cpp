#include "direct_frustum_drawer.h"

#include <cstring>

#include "frustum_draw.h"

FrustumInputs frustumInputsOf(const ViewCamera& camera) {
  FrustumInputs inputs;
  std::memcpy(inputs.cameraMatrix, camera.worldMatrix, sizeof inputs.cameraMatrix);
  inputs.nearClip = camera.nearClipPlane;
  inputs.farClip = camera.farClipPlane;
  inputs.horizontalFilmAperture = camera.horizontalFilmAperture;
  inputs.verticalFilmAperture = camera.verticalFilmAperture;
  inputs.focalLength = camera.focalLength;
  return inputs;
}

DirectFrustumDrawer::DirectFrustumDrawer(const std::vector<ViewCamera>& cameras) {
  for (const ViewCamera& camera : cameras) {
    points_.push_back(computeFrustumPoints(frustumInputsOf(camera)));
  }
}

void DirectFrustumDrawer::drawNode(std::size_t node, int displayStyle, bool) {
  drawFrustum(points_[node], displayStyle);
}
