// What draws the frustum of camera i in a display style, inside the context the caller made
// current, after the caller has set the edge colour as the host does.
#ifndef VISTREL_FRUSTUM_NODE_DRAWER_H
#define VISTREL_FRUSTUM_NODE_DRAWER_H

#include <cstddef>

class FrustumNodeDrawer {
 public:
  virtual ~FrustumNodeDrawer() {}
  virtual std::size_t nodeCount() const = 0;
  virtual void drawNode(std::size_t node, int displayStyle, bool active) = 0;
  // The view looks through camera i from now on (the host's own view of that camera); a drawer
  // without a host has no views and ignores it.
  virtual void lookThrough(std::size_t) {}
};

#endif
