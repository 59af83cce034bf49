// Draws through the stand-in host, as a user's scene would: loads the module, initializes it,
// creates a host camera and a vistrelNode fed by it for every camera, and draws each node through
// its own draw with a view bound to the offscreen context.
#ifndef VISTREL_HOST_FRUSTUM_DRAWER_H
#define VISTREL_HOST_FRUSTUM_DRAWER_H

#include <memory>
#include <string>
#include <vector>

#include "frustum_node_drawer.h"
#include "offscreen_gl_context.h"
#include "view_options.h"

#include "host_view.h"

namespace vistrel_host {
class HostSession;
}

// The view a viewport hands to each node's draw: beginGL makes the context current if it is not.
vistrel_host::HostView viewportView(OffscreenGLContext& context);

class HostFrustumDrawer : public FrustumNodeDrawer {
 public:
  // Null, with one line in error, when the module will not load, initialize or give a node.
  static std::unique_ptr<HostFrustumDrawer> create(const std::string& modulePath,
                                                   const std::vector<ViewCamera>& cameras,
                                                   OffscreenGLContext& context, std::string& error);
  ~HostFrustumDrawer() override;

  std::size_t nodeCount() const override { return nodes_.size(); }
  void drawNode(std::size_t node, int displayStyle, bool active) override;

 private:
  explicit HostFrustumDrawer(OffscreenGLContext& context);

  OffscreenGLContext& context_;
  std::unique_ptr<vistrel_host::HostSession> host_;
  int module_ = -1;
  bool initialized_ = false;
  std::vector<int> nodes_;
};

// <folder of the running program>/../modules/<name>.so: the module of the same build.
std::string defaultModulePath(const std::string& moduleName);

#endif
