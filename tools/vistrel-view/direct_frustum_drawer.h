// Draws each camera's frustum with the frustum library alone, without a module or host: what the
// node's draw does after its plug reads. The benchmarks use it as the floor.
#ifndef VISTREL_DIRECT_FRUSTUM_DRAWER_H
#define VISTREL_DIRECT_FRUSTUM_DRAWER_H

#include <vector>

#include "camera_frustum.h"
#include "frustum_draw.h"
#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "frustum_node_drawer.h"
#include "view_options.h"

FrustumDrawOptions frustumDrawOptionsOf(const ViewCamera& camera);

class DirectFrustumDrawer : public FrustumNodeDrawer {
 public:
  explicit DirectFrustumDrawer(const std::vector<ViewCamera>& cameras,
                               double deviceAspectRatio = 0);
  std::size_t nodeCount() const override { return points_.size(); }
  void drawNode(std::size_t node, int displayStyle, bool active) override;

 private:
  std::vector<FrustumPoints> points_;
  std::vector<FrustumDrawOptions> options_;
};

#endif
