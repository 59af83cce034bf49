// A host view drawing into a real offscreen context: beginGL makes it current, endGL releases it.
// Include only where offscreen_gl is linked (it brings the system GL into the process).
#ifndef VISTREL_HOST_OFFSCREEN_VIEW_H
#define VISTREL_HOST_OFFSCREEN_VIEW_H

#include "host_view.h"
#include "offscreen_gl_context.h"

#include <GL/gl.h>

namespace vistrel_host {

// The locator's matrix goes onto the modelview (the host's row-vector matrix is GL's
// column-major one) and comes off again.
inline void placeInGL(const Matrix4& matrix) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glMultMatrixd(&matrix.m[0][0]);
}

inline void unplaceInGL() {
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}

inline HostView offscreenView(OffscreenGLContext& context, bool releaseOnEnd = true) {
  return HostView([&context] { context.makeCurrent(); },
                  [&context, releaseOnEnd] {
                    if (releaseOnEnd) {
                      context.release();
                    }
                  },
                  placeInGL, unplaceInGL);
}

}  // namespace vistrel_host

#endif
