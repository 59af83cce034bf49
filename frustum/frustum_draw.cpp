#include "frustum_draw.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <GL/gl.h>

namespace {

enum PointIndex { EYE, FAR0, FAR1, FAR2, FAR3, NEAR0, NEAR1, NEAR2, NEAR3 };

// Twelve segments: the four side edges from each far corner back to the eye (they pass through
// the near corners), then the far rectangle, then the near rectangle.
const int kEdgeVertices[24] = {
    FAR0,  EYE,   FAR1,  EYE,   FAR2,  EYE,   FAR3,  EYE,    // sides
    FAR0,  FAR1,  FAR1,  FAR2,  FAR2,  FAR3,  FAR3,  FAR0,   // far rectangle
    NEAR0, NEAR1, NEAR1, NEAR2, NEAR2, NEAR3, NEAR3, NEAR0,  // near rectangle
};

// An orthographic camera's side edges join the near and far corners of the same number.
const int kOrthographicSideVertices[8] = {FAR0, NEAR0, FAR1, NEAR1, FAR2, NEAR2, FAR3, NEAR3};

// Six quads of the truncated pyramid; the eye takes no part.
const int kFaceVertices[24] = {
    NEAR0, NEAR1, NEAR2, NEAR3,  // near plane
    FAR0,  FAR1,  FAR2,  FAR3,   // far plane
    FAR0,  NEAR0, NEAR1, FAR1,   // +y side
    FAR3,  NEAR3, NEAR0, FAR0,   // +x side
    FAR2,  NEAR2, NEAR3, FAR3,   // -y side
    FAR1,  NEAR1, NEAR2, FAR2,   // -x side
};

void sendVertices(const double* const* points, const int* order, int count) {
  for (int i = 0; i < count; ++i) {
    const double* p = points[order[i]];
    glVertex3f(static_cast<GLfloat>(p[0]), static_cast<GLfloat>(p[1]), static_cast<GLfloat>(p[2]));
  }
}

// A focus rectangle's four sides, corner order as the near and far rectangles'.
void sendRectangle(const double corners[4][4]) {
  const double* const points[4] = {corners[0], corners[1], corners[2], corners[3]};
  const int order[8] = {0, 1, 1, 2, 2, 3, 3, 0};
  sendVertices(points, order, 8);
}

// A colour component as GL gets it: the options have no limits (a node's colour and opacity are
// whatever was set), so it is clamped to 0..1 here, and one that is not a number is the
// default's. Every caller is covered; a value already within the limits is sent as it is.
GLfloat drawnComponent(float value, float byDefault) {
  if (value != value) {
    return byDefault;
  }
  return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

// An edge colour with a component that is not a number is not drawn: the caller's stays.
bool usesEdgeColor(const FrustumDrawOptions& options) {
  const float* c = options.edgeColor;
  return options.useEdgeColor && c[0] == c[0] && c[1] == c[1] && c[2] == c[2];
}

// The state the edge pass sets beyond today's: none for the defaults.
GLbitfield edgeStateBits(const FrustumDrawOptions& options) {
  GLbitfield bits = 0;
  if (frustumLineWidth(options.lineWidth) != 1.0f) {
    bits |= GL_LINE_BIT;
  }
  if (usesEdgeColor(options)) {
    bits |= GL_CURRENT_BIT;
  }
  return bits;
}

}  // namespace

float frustumLineWidth(float lineWidth) {
  // Not a number fails the first test; infinity minus itself is not a number and fails the second.
  return lineWidth > 0.0f && lineWidth - lineWidth == 0.0f ? lineWidth : 1.0f;
}

FrustumDrawOptions defaultFrustumDrawOptions() {
  FrustumDrawOptions options;
  for (int i = 0; i < 4; ++i) {
    options.faceColor[i] = kFrustumFaceColor[i];
  }
  options.orthographic = false;
  options.focus.count = 0;
  options.lineWidth = 1.0f;
  options.useEdgeColor = false;
  for (int i = 0; i < 3; ++i) {
    options.edgeColor[i] = 0.0f;
  }
  options.afterEdges = 0;
  options.afterEdgesContext = 0;
  return options;
}

void drawFrustum(const FrustumPoints& fp, int displayStyle) {
  drawFrustum(fp, displayStyle, defaultFrustumDrawOptions());
}

void drawFrustum(const FrustumPoints& fp, int displayStyle, const FrustumDrawOptions& options) {
  const double* const points[9] = {fp.eye,   fp.far0,  fp.far1,  fp.far2, fp.far3,
                                   fp.near0, fp.near1, fp.near2, fp.near3};

  const GLbitfield edgeState = edgeStateBits(options);
  if (edgeState != 0) {
    glPushAttrib(edgeState);
    if ((edgeState & GL_LINE_BIT) != 0) {
      glLineWidth(frustumLineWidth(options.lineWidth));
    }
    if ((edgeState & GL_CURRENT_BIT) != 0) {
      const float* c = options.edgeColor;
      glColor4f(drawnComponent(c[0], 0.0f), drawnComponent(c[1], 0.0f), drawnComponent(c[2], 0.0f),
                1.0f);
    }
  }
  glBegin(GL_LINES);
  if (options.orthographic) {
    sendVertices(points, kOrthographicSideVertices, 8);
    sendVertices(points, kEdgeVertices + 8, 16);
  } else {
    sendVertices(points, kEdgeVertices, 24);
  }
  for (int i = 0; i < options.focus.count && i < kFrustumMaxFocusRectangles; ++i) {
    sendRectangle(options.focus.corners[i]);
  }
  glEnd();
  if (options.afterEdges != 0) {
    options.afterEdges(options.afterEdgesContext);
  }
  if (edgeState != 0) {
    glPopAttrib();
  }

  if (displayStyle != kFrustumFlatShaded && displayStyle != kFrustumSmoothShaded) {
    return;
  }

  // Everything set here is undone by the pop, the current colour included.
  glPushAttrib(kFrustumPushAttribMask);
  glEnable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glShadeModel(GL_SMOOTH);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  GLfloat color[4];
  for (int i = 0; i < 4; ++i) {
    color[i] = drawnComponent(options.faceColor[i], kFrustumFaceColor[i]);
  }
  glColor4f(color[0], color[1], color[2], color[3]);
  glBegin(GL_QUADS);
  sendVertices(points, kFaceVertices, 24);
  glEnd();
  glPopAttrib();
}
