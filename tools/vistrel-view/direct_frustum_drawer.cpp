#include "direct_frustum_drawer.h"

#include <cstring>

#include "frustum_draw.h"

FrustumDrawOptions frustumDrawOptionsOf(const ViewCamera& camera) {
  FrustumDrawOptions options;
  for (int i = 0; i < 3; ++i) {
    options.faceColor[i] = camera.lens.faceColor[i];
  }
  options.faceColor[3] = camera.lens.faceOpacity;
  options.orthographic = camera.lens.orthographic;
  return options;
}

DirectFrustumDrawer::DirectFrustumDrawer(const std::vector<ViewCamera>& cameras,
                                         double deviceAspectRatio) {
  for (const ViewCamera& camera : cameras) {
    points_.push_back(computeLensFrustumPoints(frustumInputsOf(camera),
                                               frustumLensOf(camera, deviceAspectRatio)));
    options_.push_back(frustumDrawOptionsOf(camera));
  }
}

void DirectFrustumDrawer::drawNode(std::size_t node, int displayStyle, bool) {
  drawFrustum(points_[node], displayStyle, options_[node]);
}
