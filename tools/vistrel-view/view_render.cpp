#include "view_render.h"

#include <GL/gl.h>

#include "direct_frustum_drawer.h"
#include "viewport_scene.h"

RgbImage renderView(const ViewOptions& options, FrustumNodeDrawer& drawer,
                    OffscreenGLContext& context) {
  std::vector<FrustumPoints> frustums;
  for (const ViewCamera& camera : options.cameras) {
    frustums.push_back(computeLensFrustumPoints(
        frustumInputsOf(camera), frustumLensOf(camera, deviceAspectRatioOf(options))));
  }
  const SceneBounds bounds = frustumBounds(frustums);
  const double aspect = double(options.panelWidth) / double(options.panelHeight);
  const OverviewCamera overview =
      options.hasOverview ? overviewFrom(options.overviewEye, options.overviewAim, bounds)
                          : frameOverview(bounds, aspect);

  for (std::size_t panel = 0; panel < options.styles.size(); ++panel) {
    context.makeCurrent();
    drawViewportSurroundings(overview, static_cast<int>(panel) * options.panelWidth, 0,
                             options.panelWidth, options.panelHeight);
    for (std::size_t node = 0; node < drawer.nodeCount(); ++node) {
      // A node's draw may leave another context current or none; the viewport takes its own back.
      if (!context.isCurrent()) {
        context.makeCurrent();
      }
      const bool active = options.cameras[node].active;
      setHostEdgeState(active);
      drawer.drawNode(node, options.styles[panel], active);
    }
  }
  context.makeCurrent();
  return rgbFromRgba(context.width(), context.height(), context.readPixels());
}
