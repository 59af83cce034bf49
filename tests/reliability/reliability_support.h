// Shared by the reliability tests: the module under test driven through the stand-in host, with
// its drawing recorded and checked against the independent arithmetic of frustum_reference.h.
#ifndef VISTREL_TESTS_RELIABILITY_SUPPORT_H
#define VISTREL_TESTS_RELIABILITY_SUPPORT_H

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <maya/M3dView.h>
#include <maya/MMatrix.h>

#include "frustum_drawing_check.h"
#include "frustum_reference.h"
#include "host_session.h"
#include "recorded_calls.h"
#include "recording_gl.h"

namespace reliability {

using vistrel_host::HostSession;
using vistrel_host::HostView;
using vistrel_host::ModuleId;
using vistrel_host::NodeId;

// The host's five display styles.
const M3dView::DisplayStyle kStyles[] = {M3dView::kBoundingBox, M3dView::kFlatShaded,
                                         M3dView::kGouraudShaded, M3dView::kWireFrame,
                                         M3dView::kPoints};

inline HostView recordingView() {
  return HostView([] { recordGLMarker("beginGL"); }, [] { recordGLMarker("endGL"); });
}

// A camera turned about two axes and moved, with values a camera might have.
inline reference::Camera typicalCamera() {
  reference::Camera c = {{{0.8, 0.0, -0.6, 0.0},
                          {0.36, 0.8, 0.48, 0.0},
                          {0.48, -0.6, 0.64, 0.0},
                          {3.25, -1.5, 7.125, 1.0}},
                         0.37,
                         812.3,
                         1.417,
                         0.945,
                         35.0};
  return c;
}

// The camera attributes that feed the node's six inputs, in the node's order.
const char* const kCameraAttributes[] = {"worldMatrix",          "nearClipPlane",
                                         "farClipPlane",         "horizontalFilmAperture",
                                         "verticalFilmAperture", "focalLength"};
const char* const kNodeAttributes[] = {
    "cameraMatrix",         "nearClip",   "farClip", "horizontalFilmAperture",
    "verticalFilmAperture", "focalLength"};

inline double* scalarField(reference::Camera& c, int input) {
  double* const fields[] = {
      nullptr,       &c.nearClip, &c.farClip, &c.horizontalFilmAperture, &c.verticalFilmAperture,
      &c.focalLength};
  return fields[input];
}

// Sets all six values on a camera node (or, with the node's names, on a vistrelNode). A camera's
// worldMatrix is its transform's matrix, so the matrix goes to the transform.
inline bool setValues(HostSession& host, NodeId node, const char* const names[6],
                      const reference::Camera& c, std::string* error) {
  const bool placed = std::strcmp(names[0], "worldMatrix") == 0
                          ? host.placeCamera(node, c.matrix, error)
                          : host.scene().setMatrix(node, names[0], c.matrix, error);
  if (!placed) {
    return false;
  }
  reference::Camera copy = c;
  for (int input = 1; input < 6; ++input) {
    if (!host.scene().setDouble(node, names[input], *scalarField(copy, input), error)) {
      return false;
    }
  }
  return true;
}

// The nearest single-precision value, as a float attribute stores a double. Past the float range
// the result is written out rather than left to a cast, which the language leaves undefined there.
inline double nearestFloat(double v) {
  // The largest float plus half its last place: from here on the nearest float is infinity.
  const double overflow = 3.4028235677973366e38;
  if (v >= overflow) {
    return std::numeric_limits<double>::infinity();
  }
  if (v <= -overflow) {
    return -std::numeric_limits<double>::infinity();
  }
  return static_cast<float>(v);
}

// What the node draws with: its clipping distances are used as single-precision attributes
// would hold them, as they were before they were distances.
inline reference::Camera throughNode(reference::Camera c) {
  c.nearClip = nearestFloat(c.nearClip);
  c.farClip = nearestFloat(c.farClip);
  return c;
}

// Empty when the recorded calls are beginGL, one drawing of the camera's frustum through the
// lens, endGL.
inline std::string checkRecordedDraw(const reference::Camera& seen, const reference::Lens& lens,
                                     int style) {
  const RecordedGLCall* calls = recordedGLCalls();
  const std::size_t count = recordedGLCallCount();
  if (count < 2 || std::strcmp(calls[0].name, "beginGL") != 0 ||
      std::strcmp(calls[count - 1].name, "endGL") != 0) {
    return "the drawing is not inside beginGL/endGL (" + std::to_string(count) + " calls)";
  }
  return reference::checkDrawing(reference::frustum(seen, lens), style, lens, calls + 1, count - 2);
}

// Empty when the recorded calls are beginGL, one drawing of the camera's frustum, endGL.
inline std::string checkRecordedDraw(const reference::Camera& seen, int style) {
  const RecordedGLCall* calls = recordedGLCalls();
  const std::size_t count = recordedGLCallCount();
  if (count < 2 || std::strcmp(calls[0].name, "beginGL") != 0 ||
      std::strcmp(calls[count - 1].name, "endGL") != 0) {
    return "the drawing is not inside beginGL/endGL (" + std::to_string(count) + " calls)";
  }
  return reference::checkDrawing(reference::frustum(seen), style, calls + 1, count - 2);
}

// Resident memory of this process in KiB, from /proc/self/status.
inline long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmRSS:") == 0) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

}  // namespace reliability

#endif
