// Draws through the stand-in host, as a user's scene would: loads the module, initializes it,
// creates a host camera and a vistrelNode fed by it for every camera, and draws each node through
// its own draw, in whatever context the caller made current.
#ifndef VISTREL_HOST_FRUSTUM_DRAWER_H
#define VISTREL_HOST_FRUSTUM_DRAWER_H

#include <memory>
#include <string>
#include <vector>

#include "frustum_node_drawer.h"
#include "view_options.h"

#include "host_view.h"

#include <maya/MObject.h>

namespace vistrel_host {
class HostSession;
}

// The view a viewport hands to each node's draw. The viewport makes its context current before
// it draws a node (see renderView), so beginGL and endGL have nothing to switch, as in a host
// that keeps its viewport's context current through a refresh.
vistrel_host::HostView viewportView();

class HostFrustumDrawer : public FrustumNodeDrawer {
 public:
  // Null, with one line in error, when the module will not load, initialize or give a node.
  // A deviceAspectRatio above 0 is set on the host's defaultResolution and connected to every
  // node. A loadFrom other than "" is where the module file is opened (a descriptor's
  // /proc/self/fd/N); messages still name modulePath.
  static std::unique_ptr<HostFrustumDrawer> create(const std::string& modulePath,
                                                   const std::vector<ViewCamera>& cameras,
                                                   std::string& error, double deviceAspectRatio = 0,
                                                   const std::string& loadFrom = "");
  ~HostFrustumDrawer() override;

  std::size_t nodeCount() const override { return nodes_.size(); }
  void drawNode(std::size_t node, int displayStyle, bool active) override;
  void lookThrough(std::size_t camera) override;
  // The host's object for the vistrelNode of camera `node`, for reading its plugs directly.
  MObject nodeObject(std::size_t node) const;
  // Sets one of the node's own attributes (a display option); false if the host refuses.
  bool setNodeValue(std::size_t node, const std::string& attribute, double value);
  // The name of camera i's transform, as a user names the camera to a command.
  std::string cameraTransformName(std::size_t camera) const;
  // The host the nodes live in, for adding to its scene and running its commands.
  vistrel_host::HostSession& session() { return *host_; }

 private:
  HostFrustumDrawer();

  std::unique_ptr<vistrel_host::HostSession> host_;
  int module_ = -1;
  bool initialized_ = false;
  std::vector<int> nodes_;
  std::vector<int> cameras_;  // each node's camera shape
  int lookThrough_ = -1;      // the camera shape the view looks through
};

#endif
