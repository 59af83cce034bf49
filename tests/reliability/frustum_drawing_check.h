// Checks a recorded GL call sequence against what one frustum drawing must be, whatever the
// values: the edge pass (24 vertices), and in display styles 1 and 2 the face pass (24 more)
// inside one glPushAttrib/glPopAttrib; begin/end and push/pop balanced; every vertex the nearest
// float of its point, in the documented order; no other call.
#ifndef VISTREL_TESTS_FRUSTUM_DRAWING_CHECK_H
#define VISTREL_TESTS_FRUSTUM_DRAWING_CHECK_H

#include <cstddef>
#include <cstring>
#include <string>

#include "frustum_reference.h"
#include "recording_gl.h"

namespace reference {

// Segment ends: four sides from each far corner to the eye, the far rectangle, the near one. An
// orthographic camera's sides end at the near corner of the same number instead.
const int kOrthographicSides[8] = {kFar0, kNear0, kFar1, kNear1, kFar2, kNear2, kFar3, kNear3};
const int kEdgeOrder[24] = {kFar0,  kEye,   kFar1,  kEye,   kFar2,  kEye,   kFar3,  kEye,
                            kFar0,  kFar1,  kFar1,  kFar2,  kFar2,  kFar3,  kFar3,  kFar0,
                            kNear0, kNear1, kNear1, kNear2, kNear2, kNear3, kNear3, kNear0};
// Near plane, far plane, +y, +x, -y, -x sides.
const int kFaceOrder[24] = {kNear0, kNear1, kNear2, kNear3, kFar0, kFar1,  kFar2,  kFar3,
                            kFar0,  kNear0, kNear1, kFar1,  kFar3, kNear3, kNear0, kFar0,
                            kFar2,  kNear2, kNear3, kFar3,  kFar1, kNear1, kNear2, kFar2};

inline bool shadedStyle(int displayStyle) {
  return displayStyle == 1 || displayStyle == 2;
}

// Empty when calls[0..count) is exactly one drawing of `expected` in `displayStyle`, with the
// lens's side edges and face colour; otherwise the first thing that is wrong.
inline std::string checkDrawing(const Points& expected, int displayStyle, const Lens& lens,
                                const RecordedGLCall* calls, std::size_t count) {
  std::size_t vertices = 0;
  int beginDepth = 0;
  int pushDepth = 0;
  const std::size_t wantVertices = shadedStyle(displayStyle) ? 48 : 24;
  for (std::size_t i = 0; i < count; ++i) {
    const RecordedGLCall& call = calls[i];
    const std::string name = call.name;
    const std::string where = "call " + std::to_string(i) + " (" + name + ")";
    if (name == "glBegin") {
      if (++beginDepth != 1) {
        return where + ": glBegin inside glBegin";
      }
      // GL_LINES for the edges, GL_QUADS for the faces.
      const double wantMode = vertices < 24 ? 0x0001 : 0x0007;
      if (call.args[0] != wantMode) {
        return where + ": mode " + describe(call.args[0]) + ", want " + describe(wantMode);
      }
    } else if (name == "glEnd") {
      if (--beginDepth != 0) {
        return where + ": glEnd without glBegin";
      }
    } else if (name == "glPushAttrib") {
      if (++pushDepth != 1 || call.args[0] != 0x000FFFFF) {
        return where + ": nested push or mask " + describe(call.args[0]);
      }
    } else if (name == "glPopAttrib") {
      if (--pushDepth != 0) {
        return where + ": glPopAttrib without glPushAttrib";
      }
    } else if (name == "glVertex3f") {
      if (beginDepth != 1) {
        return where + ": vertex outside glBegin/glEnd";
      }
      if (vertices >= wantVertices) {
        return where + ": more than " + std::to_string(wantVertices) + " vertices";
      }
      const int point = vertices < 8 && lens.orthographic ? kOrthographicSides[vertices]
                        : vertices < 24                   ? kEdgeOrder[vertices]
                                                          : kFaceOrder[vertices - 24];
      for (int axis = 0; axis < 3; ++axis) {
        const float sent = static_cast<float>(call.args[axis]);
        const float want = static_cast<float>(expected.p[point][axis]);
        if (!sameFloat(sent, want)) {
          return where + ": vertex " + std::to_string(vertices) + " (" + pointName(point) +
                 ") axis " + std::to_string(axis) + " is " + describe(sent) + ", want " +
                 describe(want) + " (from " + describe(expected.p[point][axis]) + ")";
        }
      }
      ++vertices;
    } else if (name == "glColor4f" && pushDepth == 1) {
      for (int c = 0; c < 4; ++c) {
        const float want = reference::drawnFaceColor(lens, c);
        if (!sameFloat(static_cast<float>(call.args[c]), want)) {
          return where + ": component " + std::to_string(c) + " is " + describe(call.args[c]) +
                 ", want " + describe(want) + " (held " + describe(lens.faceColor[c]) + ")";
        }
      }
    } else if (!shadedStyle(displayStyle) || pushDepth != 1) {
      return where + ": unexpected call in style " + std::to_string(displayStyle);
    }
  }
  if (beginDepth != 0 || pushDepth != 0) {
    return "unbalanced at the end: glBegin depth " + std::to_string(beginDepth) +
           ", glPushAttrib depth " + std::to_string(pushDepth);
  }
  if (vertices != wantVertices) {
    return std::to_string(vertices) + " vertices in style " + std::to_string(displayStyle) +
           ", want " + std::to_string(wantVertices);
  }
  const std::size_t wantCalls = shadedStyle(displayStyle) ? 24 + 2 + 24 + 2 + 9 : 24 + 2;
  if (count != wantCalls) {
    return std::to_string(count) + " calls in style " + std::to_string(displayStyle) + ", want " +
           std::to_string(wantCalls);
  }
  return std::string();
}

inline std::string checkDrawing(const Points& expected, int displayStyle,
                                const RecordedGLCall* calls, std::size_t count) {
  return checkDrawing(expected, displayStyle, Lens(), calls, count);
}

}  // namespace reference

#endif
