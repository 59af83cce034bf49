// A host view drawing into a real offscreen context: beginGL makes it current, endGL releases it.
// Include only where offscreen_gl is linked (it brings the system GL into the process).
#ifndef VISTREL_HOST_OFFSCREEN_VIEW_H
#define VISTREL_HOST_OFFSCREEN_VIEW_H

#include "host_view.h"
#include "offscreen_gl_context.h"

namespace vistrel_host {

inline HostView offscreenView(OffscreenGLContext& context, bool releaseOnEnd = true) {
  return HostView([&context] { context.makeCurrent(); },
                  [&context, releaseOnEnd] {
                    if (releaseOnEnd) {
                      context.release();
                    }
                  });
}

}  // namespace vistrel_host

#endif
