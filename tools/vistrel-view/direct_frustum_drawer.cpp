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

FrustumLens frustumLensOf(const ViewCamera& camera, double deviceAspectRatio) {
  FrustumLens lens;
  lens.filmFit = camera.filmFit;
  lens.deviceAspectRatio = deviceAspectRatio > 0 ? deviceAspectRatio : 0;
  lens.lensSqueezeRatio = camera.lensSqueezeRatio;
  lens.horizontalFilmOffset = camera.horizontalFilmOffset;
  lens.verticalFilmOffset = camera.verticalFilmOffset;
  lens.cameraScale = camera.cameraScale;
  lens.orthographic = camera.orthographic;
  lens.orthographicWidth = camera.orthographicWidth;
  lens.farDisplayLimit = camera.farDisplayLimit;
  return lens;
}

FrustumDrawOptions frustumDrawOptionsOf(const ViewCamera& camera) {
  FrustumDrawOptions options;
  for (int i = 0; i < 3; ++i) {
    options.faceColor[i] = camera.faceColor[i];
  }
  options.faceColor[3] = camera.faceOpacity;
  options.orthographic = camera.orthographic;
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
