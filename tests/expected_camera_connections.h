// The connections from a camera's shape to a vistrelNode's camera inputs, in the README's order,
// written out here for the tests rather than read from the plug-in's own table: the hand-wired
// scene and the vistrelFrustum command must both make exactly these (the command also connects
// defaultResolution.deviceAspectRatio to deviceAspectRatio, unless -filmGate).
#ifndef VISTREL_TESTS_EXPECTED_CAMERA_CONNECTIONS_H
#define VISTREL_TESTS_EXPECTED_CAMERA_CONNECTIONS_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// The first six of them feed the six camera inputs; the rest, the lens and the depth of field.
const std::size_t kSixCameraInputConnections = 6;

// (camera shape's attribute, node's input)
inline const std::vector<std::pair<std::string, std::string>>& expectedCameraConnections() {
  static const std::vector<std::pair<std::string, std::string>> connections = {
      {"worldMatrix[0]", "cameraMatrix"},
      {"nearClipPlane", "nearClip"},
      {"farClipPlane", "farClip"},
      {"horizontalFilmAperture", "horizontalFilmAperture"},
      {"verticalFilmAperture", "verticalFilmAperture"},
      {"focalLength", "focalLength"},
      {"filmFit", "filmFit"},
      {"lensSqueezeRatio", "lensSqueezeRatio"},
      {"horizontalFilmOffset", "horizontalFilmOffset"},
      {"verticalFilmOffset", "verticalFilmOffset"},
      {"cameraScale", "cameraScale"},
      {"orthographic", "orthographic"},
      {"orthographicWidth", "orthographicWidth"},
      {"focusDistance", "focusDistance"},
      {"fStop", "fStop"}};
  return connections;
}

#endif
