#include "view_render.h"

#include <GL/gl.h>

#include <cmath>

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
  OverviewCamera overview = options.hasOverview
                                ? overviewFrom(options.overviewEye, options.overviewAim, bounds)
                                : frameOverview(bounds, aspect);
  if (options.lookThrough >= 0) {
    // From camera K's eye along its view (-z), with its vertical angle of view on the film.
    const ViewCamera& k = options.cameras[static_cast<std::size_t>(options.lookThrough)];
    double eye[3];
    double aim[3];
    for (int j = 0; j < 3; ++j) {
      eye[j] = k.worldMatrix[3][j];
      aim[j] = eye[j] - k.worldMatrix[2][j];
    }
    overview = overviewFrom(eye, aim, bounds);
    overview.fieldOfViewY =
        2 * std::atan(k.verticalFilmAperture * 0.5 / (k.focalLength / k.cameraScale * 0.03937)) *
        180 / 3.14159265358979323846;
    drawer.lookThrough(static_cast<std::size_t>(options.lookThrough));
  }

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
