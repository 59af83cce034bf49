// What the Windows module runs and the vertex dump share: the cameras they draw, the order in
// which the drawing sends the frustum's points, and reading back what the recording GL received.
#ifndef VISTREL_TESTS_WINDOWS_SCENARIO_SUPPORT_H
#define VISTREL_TESTS_WINDOWS_SCENARIO_SUPPORT_H

#include "frustum_geometry.h"
#include "host_session.h"
#include "recording_gl.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace scenario {

// A camera's six values as a user would set them on the host's camera node.
struct CameraCase {
  const char* name;
  double worldMatrix[4][4];
  double nearClipPlane;
  double farClipPlane;
  double horizontalFilmAperture;
  double verticalFilmAperture;
  double focalLength;
};

// Ordinary cameras, a tilted and moved one whose products round in every digit, extreme clip
// distances, and a zero focal length whose points are not finite.
inline const std::vector<CameraCase>& cameraCases() {
  static const std::vector<CameraCase> cases = {
      {"default_35mm",
       {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
       0.1,
       1000,
       1.417,
       0.945,
       35},
      {"tilted_moved",
       {{0.7071067811865476, 0, -0.7071067811865476, 0},
        {0.3, 0.9, 0.1, 0},
        {0.6, -0.4, 0.2, 0},
        {10.3, -2.7, 5.1, 1}},
       0.37,
       523.25,
       0.98,
       0.735,
       50.3},
      {"extreme_clip",
       {{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {-1e4, 3.25e3, 7.5, 1}},
       1e-4,
       1e7,
       2.5,
       1.1,
       12.7},
      {"zero_focal_length",
       {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, 2, 3, 1}},
       0.1,
       100,
       1.4,
       0.9,
       0},
  };
  return cases;
}

// Creates a host camera with the case's values; -1 (and the reason) on failure.
inline vistrel_host::NodeId createCamera(vistrel_host::HostSession& host, const CameraCase& c,
                                         std::string* error) {
  const vistrel_host::NodeId camera = host.scene().createNode("camera", error);
  if (camera < 0) {
    return -1;
  }
  const bool ok =
      host.placeCamera(camera, c.worldMatrix, error) &&
      host.scene().setDouble(camera, "nearClipPlane", c.nearClipPlane, error) &&
      host.scene().setDouble(camera, "farClipPlane", c.farClipPlane, error) &&
      host.scene().setDouble(camera, "horizontalFilmAperture", c.horizontalFilmAperture, error) &&
      host.scene().setDouble(camera, "verticalFilmAperture", c.verticalFilmAperture, error) &&
      host.scene().setDouble(camera, "focalLength", c.focalLength, error);
  return ok ? camera : -1;
}

// The points in the order the drawing sends them: the edge pass, then the face pass's quads.
inline std::vector<const double*> edgeOrder(const FrustumPoints& p) {
  return {p.far0,  p.eye,   p.far1,  p.eye,   p.far2,  p.eye,   p.far3,  p.eye,
          p.far0,  p.far1,  p.far1,  p.far2,  p.far2,  p.far3,  p.far3,  p.far0,
          p.near0, p.near1, p.near1, p.near2, p.near2, p.near3, p.near3, p.near0};
}
inline std::vector<const double*> quadOrder(const FrustumPoints& p) {
  return {p.near0, p.near1, p.near2, p.near3, p.far0, p.far1,  p.far2,  p.far3,
          p.far0,  p.near0, p.near1, p.far1,  p.far3, p.near3, p.near0, p.far0,
          p.far2,  p.near2, p.near3, p.far3,  p.far1, p.near1, p.near2, p.far2};
}

inline std::uint32_t floatBits(float f) {
  std::uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

inline std::uint64_t doubleBits(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// One call the recording GL received, its arguments as the bits of the doubles it kept.
// Every argument as its bits, but a not-a-number as "nan": its sign comes from which operand
// the host's point-by-matrix product happens to put first, which the compiler that built the
// host chooses (g++ and clang order the same sum differently), not from the plug-in.
inline std::string describeCall(const RecordedGLCall& call) {
  std::string text = call.name;
  for (int i = 0; i < call.argCount; ++i) {
    if (std::isnan(call.args[i])) {
      text += " nan";
      continue;
    }
    char hex[20];
    std::snprintf(hex, sizeof hex, " %016llx",
                  static_cast<unsigned long long>(doubleBits(call.args[i])));
    text += hex;
  }
  return text;
}

inline std::vector<RecordedGLCall> recordedCalls() {
  const RecordedGLCall* calls = recordedGLCalls();
  return calls != nullptr ? std::vector<RecordedGLCall>(calls, calls + recordedGLCallCount())
                          : std::vector<RecordedGLCall>();
}

// A view whose beginGL and endGL show up in the recording as markers.
inline vistrel_host::HostView recordingView() {
  return vistrel_host::HostView([] { recordGLMarker("beginGL"); }, [] { recordGLMarker("endGL"); });
}

}  // namespace scenario

#endif
