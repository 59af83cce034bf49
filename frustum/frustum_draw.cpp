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

void sendVertices(const double* const points[9], const int* order, int count) {
  for (int i = 0; i < count; ++i) {
    const double* p = points[order[i]];
    glVertex3f(static_cast<GLfloat>(p[0]), static_cast<GLfloat>(p[1]), static_cast<GLfloat>(p[2]));
  }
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

}  // namespace

FrustumDrawOptions defaultFrustumDrawOptions() {
  FrustumDrawOptions options;
  for (int i = 0; i < 4; ++i) {
    options.faceColor[i] = kFrustumFaceColor[i];
  }
  options.orthographic = false;
  return options;
}

void drawFrustum(const FrustumPoints& fp, int displayStyle) {
  drawFrustum(fp, displayStyle, defaultFrustumDrawOptions());
}

void drawFrustum(const FrustumPoints& fp, int displayStyle, const FrustumDrawOptions& options) {
  const double* const points[9] = {fp.eye,   fp.far0,  fp.far1,  fp.far2, fp.far3,
                                   fp.near0, fp.near1, fp.near2, fp.near3};

  glBegin(GL_LINES);
  if (options.orthographic) {
    sendVertices(points, kOrthographicSideVertices, 8);
    sendVertices(points, kEdgeVertices + 8, 16);
  } else {
    sendVertices(points, kEdgeVertices, 24);
  }
  glEnd();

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
