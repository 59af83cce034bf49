#include "camera_frustum.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The preview's values that shape the frustum, each with the flag that sets it and a way back
// to its default, so that the message can name what puts the corners out of range.
struct Setting {
  const char* flag;
  void (*reset)(ViewCamera& camera, double& deviceAspectRatio);
};

const Setting kSettings[] = {
    {"--camera",
     [](ViewCamera& c, double&) {
       std::memset(c.worldMatrix, 0, sizeof c.worldMatrix);
       for (int i = 0; i < 4; ++i) {
         c.worldMatrix[i][i] = 1.0;
       }
     }},
    {"--near", [](ViewCamera& c, double&) { c.lens.nearClipPlane = kDefaultNearClip; }},
    {"--far", [](ViewCamera& c, double&) { c.lens.farClipPlane = kDefaultFarClip; }},
    {"--focal-length", [](ViewCamera& c, double&) { c.lens.focalLength = kDefaultFocalLength; }},
    {"--film-aperture",
     [](ViewCamera& c, double&) {
       c.lens.horizontalFilmAperture = kDefaultHorizontalFilmAperture;
       c.lens.verticalFilmAperture = kDefaultVerticalFilmAperture;
     }},
    {"--film-fit", [](ViewCamera& c, double&) { c.lens.filmFit = 0; }},
    {"--squeeze", [](ViewCamera& c, double&) { c.lens.lensSqueezeRatio = 1.0; }},
    {"--film-offset",
     [](ViewCamera& c, double&) { c.lens.horizontalFilmOffset = c.lens.verticalFilmOffset = 0.0; }},
    {"--camera-scale", [](ViewCamera& c, double&) { c.lens.cameraScale = 1.0; }},
    {"--ortho",
     [](ViewCamera& c, double&) {
       c.lens.orthographic = false;
       c.lens.orthographicWidth = kDefaultOrthographicWidth;
     }},
    {"--far-limit", [](ViewCamera& c, double&) { c.lens.farDisplayLimit = 0.0; }},
    {"--resolution", [](ViewCamera&, double& deviceAspectRatio) { deviceAspectRatio = 0; }},
};
const std::size_t kSettingCount = sizeof kSettings / sizeof kSettings[0];

bool finiteAsDrawn(const double p[4]) {
  // The cast the draw makes for glVertex3f.
  return std::isfinite(static_cast<float>(p[0])) && std::isfinite(static_cast<float>(p[1])) &&
         std::isfinite(static_cast<float>(p[2]));
}

bool draws(ViewCamera camera, double deviceAspectRatio) {
  FrustumInputs inputs = frustumInputsOf(camera);
  // The node's nearClip and farClip are single precision.
  inputs.nearClip = static_cast<float>(inputs.nearClip);
  inputs.farClip = static_cast<float>(inputs.farClip);
  const FrustumPoints p =
      computeLensFrustumPoints(inputs, frustumLensOf(camera, deviceAspectRatio));
  const double* const drawn[] = {p.far0,  p.far1,  p.far2,  p.far3,
                                 p.near0, p.near1, p.near2, p.near3};
  for (const double* point : drawn) {
    if (!finiteAsDrawn(point)) {
      return false;
    }
  }
  return camera.lens.orthographic || finiteAsDrawn(p.eye);
}

bool drawsWithDefaults(const ViewCamera& camera, double deviceAspectRatio,
                       const std::vector<bool>& reset) {
  ViewCamera changed = camera;
  double aspect = deviceAspectRatio;
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (reset[i]) {
      kSettings[i].reset(changed, aspect);
    }
  }
  return draws(changed, aspect);
}

// The settings to name: each one whose default alone would let the camera draw; failing that,
// a smallest set found by putting settings back to their defaults in order and then keeping
// every one that is not needed.
std::vector<bool> culprits(const ViewCamera& camera, double deviceAspectRatio) {
  std::vector<bool> named(kSettingCount, false);
  bool any = false;
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    std::vector<bool> one(kSettingCount, false);
    one[i] = true;
    named[i] = drawsWithDefaults(camera, deviceAspectRatio, one);
    any = any || named[i];
  }
  if (any) {
    return named;
  }
  std::vector<bool> reset(kSettingCount, false);
  for (std::size_t i = 0; i < kSettingCount && !drawsWithDefaults(camera, deviceAspectRatio, reset);
       ++i) {
    reset[i] = true;
  }
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (reset[i]) {
      reset[i] = false;
      reset[i] = !drawsWithDefaults(camera, deviceAspectRatio, reset);
    }
  }
  return reset;
}

}  // namespace

FrustumInputs frustumInputsOf(const ViewCamera& camera) {
  FrustumInputs inputs;
  std::memcpy(inputs.cameraMatrix, camera.worldMatrix, sizeof inputs.cameraMatrix);
  inputs.nearClip = camera.lens.nearClipPlane;
  inputs.farClip = camera.lens.farClipPlane;
  inputs.horizontalFilmAperture = camera.lens.horizontalFilmAperture;
  inputs.verticalFilmAperture = camera.lens.verticalFilmAperture;
  inputs.focalLength = camera.lens.focalLength;
  return inputs;
}

FrustumLens frustumLensOf(const ViewCamera& camera, double deviceAspectRatio) {
  FrustumLens lens;
  lens.filmFit = camera.lens.filmFit;
  lens.deviceAspectRatio = deviceAspectRatio > 0 ? deviceAspectRatio : 0;
  lens.lensSqueezeRatio = camera.lens.lensSqueezeRatio;
  lens.horizontalFilmOffset = camera.lens.horizontalFilmOffset;
  lens.verticalFilmOffset = camera.lens.verticalFilmOffset;
  lens.cameraScale = camera.lens.cameraScale;
  lens.orthographic = camera.lens.orthographic;
  lens.orthographicWidth = camera.lens.orthographicWidth;
  lens.farDisplayLimit = camera.lens.farDisplayLimit;
  return lens;
}

bool checkCameraDraws(const ViewCamera& camera, std::size_t index, double deviceAspectRatio,
                      std::string& error) {
  if (draws(camera, deviceAspectRatio)) {
    return true;
  }
  const std::vector<bool> named = culprits(camera, deviceAspectRatio);
  std::vector<std::string> flags;
  for (std::size_t i = 0; i < kSettingCount; ++i) {
    if (named[i]) {
      flags.push_back(kSettings[i].flag);
    }
  }
  std::string list;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == flags.size() ? " and " : ", ") + flags[i];
  }
  error = "camera " + std::to_string(index) + " cannot be drawn: " +
          (list.empty() ? std::string("its values put")
                        : list + (flags.size() == 1 ? " puts" : " put")) +
          " its frustum's corners beyond the numbers OpenGL draws (single precision, up to "
          "about 3.4e38; try values nearer the defaults)";
  return false;
}

bool hasInverse(const double m[4][4]) {
  // The determinant by the 2 x 2 minors of the first two rows and of the last two.
  const double a01 = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  const double a02 = m[0][0] * m[1][2] - m[0][2] * m[1][0];
  const double a03 = m[0][0] * m[1][3] - m[0][3] * m[1][0];
  const double a12 = m[0][1] * m[1][2] - m[0][2] * m[1][1];
  const double a13 = m[0][1] * m[1][3] - m[0][3] * m[1][1];
  const double a23 = m[0][2] * m[1][3] - m[0][3] * m[1][2];
  const double b01 = m[2][0] * m[3][1] - m[2][1] * m[3][0];
  const double b02 = m[2][0] * m[3][2] - m[2][2] * m[3][0];
  const double b03 = m[2][0] * m[3][3] - m[2][3] * m[3][0];
  const double b12 = m[2][1] * m[3][2] - m[2][2] * m[3][1];
  const double b13 = m[2][1] * m[3][3] - m[2][3] * m[3][1];
  const double b23 = m[2][2] * m[3][3] - m[2][3] * m[3][2];
  const double determinant = a01 * b23 - a02 * b13 + a03 * b12 + a12 * b03 - a13 * b02 + a23 * b01;
  return determinant != 0 && std::isfinite(determinant) && std::isfinite(1 / determinant);
}
