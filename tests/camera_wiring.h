// A camera wired to a vistrelNode by hand, as a user does it with connectAttr: the connections
// of expected_camera_connections.h, made through the stand-in host's session. The host knows
// nothing of the node's attributes; the tests, the Windows scenario and its vertex dump do.
#ifndef VISTREL_TESTS_CAMERA_WIRING_H
#define VISTREL_TESTS_CAMERA_WIRING_H

#include "expected_camera_connections.h"
#include "host_session.h"

#include <cstddef>
#include <string>

// The connections [from, to) of the list from the camera's shape to the node; false, with the
// host's error, at the first one refused.
inline bool connectCameraRange(vistrel_host::HostSession& host, vistrel_host::NodeId camera,
                               vistrel_host::NodeId node, std::size_t from, std::size_t to,
                               std::string* error) {
  const auto& connections = expectedCameraConnections();
  for (std::size_t i = from; i < to && i < connections.size(); ++i) {
    if (!host.scene().connect(camera, connections[i].first, node, connections[i].second, error)) {
      return false;
    }
  }
  return true;
}

// The six camera inputs: worldMatrix[0], nearClipPlane, farClipPlane, horizontalFilmAperture,
// verticalFilmAperture and focalLength into cameraMatrix, nearClip, farClip,
// horizontalFilmAperture, verticalFilmAperture and focalLength.
inline bool connectCamera(vistrel_host::HostSession& host, vistrel_host::NodeId camera,
                          vistrel_host::NodeId node, std::string* error = nullptr) {
  return connectCameraRange(host, camera, node, 0, kSixCameraInputConnections, error);
}

// The rest of the camera: its filmFit, lensSqueezeRatio, horizontalFilmOffset,
// verticalFilmOffset, cameraScale, orthographic and orthographicWidth, and its depth of field,
// focusDistance and fStop, into the node's attributes of the same names.
inline bool connectCameraLens(vistrel_host::HostSession& host, vistrel_host::NodeId camera,
                              vistrel_host::NodeId node, std::string* error = nullptr) {
  return connectCameraRange(host, camera, node, kSixCameraInputConnections,
                            expectedCameraConnections().size(), error);
}

#endif
