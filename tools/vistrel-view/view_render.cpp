#include "view_render.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstring>

#include "direct_frustum_drawer.h"
#include "view_box.h"
#include "viewport_scene.h"

namespace {

// The view through a camera is its own projection: its lens fitted to the panel by its film fit,
// as the host fits a camera to the view it looks through, with its film offset, camera scale
// and orthographic window, from the lens rules the node draws with. Its clip planes are the
// overview's, which hold the whole scene, taken into the camera's own units.
OverviewCamera viewThrough(const ViewCamera& camera, double panelAspect,
                           const SceneBounds& bounds) {
  const double(*m)[4] = camera.worldMatrix;
  double eye[3];
  double aim[3];
  for (int j = 0; j < 3; ++j) {
    eye[j] = m[3][j];
    aim[j] = eye[j] - m[2][j];
  }
  OverviewCamera view = overviewFrom(eye, aim, bounds);
  const double depthScale = std::sqrt(m[2][0] * m[2][0] + m[2][1] * m[2][1] + m[2][2] * m[2][2]);
  view.nearClip /= depthScale;
  view.farClip /= depthScale;
  double corners[4][4];
  computeLocalLensRectangle(frustumInputsOf(camera), frustumLensOf(camera, panelAspect),
                            view.nearClip, corners);
  // Corner 0 is the right top one, corner 2 the left bottom one.
  view.window[0] = corners[2][0];
  view.window[1] = corners[0][0];
  view.window[2] = corners[2][1];
  view.window[3] = corners[0][1];
  view.throughCamera = true;
  view.orthographic = camera.lens.orthographic;
  std::memcpy(view.cameraToWorld, m, sizeof view.cameraToWorld);
  return view;
}

}  // namespace

RgbImage renderView(const ViewOptions& options, FrustumNodeDrawer& drawer,
                    OffscreenGLContext& context, const std::vector<std::size_t>& activeBoxes) {
  std::vector<bool> boxActive(options.boxes.size(), false);
  for (const std::size_t box : activeBoxes) {
    if (box < boxActive.size()) {
      boxActive[box] = true;
    }
  }
  std::vector<FrustumPoints> frustums;
  for (const ViewCamera& camera : options.cameras) {
    frustums.push_back(computeLensFrustumPoints(
        frustumInputsOf(camera), frustumLensOf(camera, deviceAspectRatioOf(options))));
  }
  SceneBounds bounds = frustumBounds(frustums);
  std::vector<std::array<double[3], 8>> boxes(options.boxes.size());
  for (std::size_t i = 0; i < options.boxes.size(); ++i) {
    boxCorners(options.boxes[i], boxes[i].data());
    for (const double* corner : boxes[i]) {
      includePoint(bounds, corner);
    }
  }
  const double aspect = double(options.panelWidth) / double(options.panelHeight);
  OverviewCamera overview = options.hasOverview
                                ? overviewFrom(options.overviewEye, options.overviewAim, bounds)
                                : frameOverview(bounds, aspect);
  if (options.lookThrough >= 0) {
    const std::size_t k = static_cast<std::size_t>(options.lookThrough);
    overview = viewThrough(options.cameras[k], aspect, bounds);
    drawer.lookThrough(k);
  }

  for (std::size_t panel = 0; panel < options.styles.size(); ++panel) {
    context.makeCurrent();
    drawViewportSurroundings(overview, static_cast<int>(panel) * options.panelWidth, 0,
                             options.panelWidth, options.panelHeight);
    for (std::size_t box = 0; box < boxes.size(); ++box) {
      drawBoxEdges(boxes[box].data(), boxActive[box] ? kActiveEdgeColor : kDormantEdgeColor);
    }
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
