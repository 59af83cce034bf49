// One node drawn by the host into a real Mesa context: the edges light pixels in every style and
// the shaded styles tint the volume between them.
#include "camera_wiring.h"
#include "frustum_geometry.h"
#include "host_session.h"
#include "offscreen_gl_context.h"
#include "offscreen_view.h"
#include "vistrel_deliverable.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <maya/M3dView.h>

#include <memory>
#include <string>

namespace {

using vistrel_host::HostSession;
using vistrel_host::HostView;
using vistrel_host::NodeId;

const int kSize = 64;

struct Pixel {
  int r, g, b;
};

Pixel at(const std::vector<unsigned char>& rgba, int column, int rowFromTop) {
  const unsigned char* p = &rgba[(static_cast<std::size_t>(rowFromTop) * kSize + column) * 4];
  return {p[0], p[1], p[2]};
}

std::string text(const Pixel& p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

class NodePixels : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      context = std::make_unique<OffscreenGLContext>(kSize, kSize);
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
    std::string error;
    const auto module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
    ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
    const NodeId camera = host.scene().createNode("camera");
    node = host.scene().createNode("vistrelNode");
    ASSERT_TRUE(connectCamera(host, camera, node, &error)) << error;
    // Looking down -z from the origin with half angles of tangent 0.5 (25.4 mm is one inch):
    // with identity GL matrices the far rectangle spans x and y in [-0.4, 0.4] on screen.
    host.scene().setDouble(camera, "nearClipPlane", 0.2);
    host.scene().setDouble(camera, "farClipPlane", 0.8);
    host.scene().setDouble(camera, "horizontalFilmAperture", 1.0);
    host.scene().setDouble(camera, "verticalFilmAperture", 1.0);
    host.scene().setDouble(camera, "focalLength", 25.4);
  }

  std::vector<unsigned char> render(M3dView::DisplayStyle style) {
    context->makeCurrent();
    glViewport(0, 0, kSize, kSize);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(1, 1, 1);  // the host's colour for the edges
    HostView view = vistrel_host::offscreenView(*context);
    EXPECT_TRUE(host.draw(node, view, style));
    EXPECT_FALSE(context->isCurrent()) << "endGL releases the context";
    context->makeCurrent();
    std::vector<unsigned char> pixels = context->readPixels();
    context->release();
    return pixels;
  }

  // The top edge of the far rectangle (y = 0.4) near x = 0, and a point inside the volume that no
  // edge crosses (x = 0.25, y = -0.05).
  Pixel brightestOnTopEdge(const std::vector<unsigned char>& pixels) {
    Pixel best = {0, 0, 0};
    for (int row = 17; row <= 21; ++row) {
      const Pixel p = at(pixels, 30, row);
      if (p.r + p.g + p.b > best.r + best.g + best.b) {
        best = p;
      }
    }
    return best;
  }

  std::unique_ptr<OffscreenGLContext> context;
  HostSession host;
  NodeId node = -1;
};

TEST_F(NodePixels, WireframeLightsTheEdgesOnly) {
  const std::vector<unsigned char> pixels = render(M3dView::kWireFrame);
  const Pixel edge = brightestOnTopEdge(pixels);
  EXPECT_GT(edge.r, 200) << "edge " << text(edge);
  EXPECT_GT(edge.g, 200) << "edge " << text(edge);
  const Pixel inside = at(pixels, 40, 33);
  EXPECT_LT(inside.r + inside.g + inside.b, 10) << "inside " << text(inside);
}

TEST_F(NodePixels, ShadedTintsTheVolumeGreen) {
  const std::vector<unsigned char> pixels = render(M3dView::kGouraudShaded);
  const Pixel edge = brightestOnTopEdge(pixels);
  EXPECT_GT(edge.r, 150) << "edge " << text(edge);
  const Pixel inside = at(pixels, 40, 33);
  EXPECT_GT(inside.g, 10) << "inside " << text(inside);
  EXPECT_GT(inside.g, 2 * inside.r) << "inside " << text(inside);
  EXPECT_GT(inside.g, inside.b) << "inside " << text(inside);
  const Pixel outside = at(pixels, 60, 33);
  EXPECT_LT(outside.r + outside.g + outside.b, 10) << "outside " << text(outside);
}

// The node's own colour and opacity, set as the README sets them: (1, 0.5, 0) at 0.5 over black.
// The point crosses two faces (the far plane and a side), so by hand once 0.5 * colour, twice
// 0.5 * colour + 0.5 * once = 0.75 * colour: (191.25, 95.6, 0) in 8 bits.
TEST_F(NodePixels, ShadedBlendsTheNodesFaceColourAndOpacity) {
  std::string error;
  ASSERT_TRUE(host.scene().setComponents(node, "faceColor", {1.0, 0.5, 0.0}, &error)) << error;
  ASSERT_TRUE(host.scene().setDouble(node, "faceOpacity", 0.5, &error)) << error;
  const std::vector<unsigned char> pixels = render(M3dView::kGouraudShaded);
  const Pixel inside = at(pixels, 40, 33);
  EXPECT_NEAR(inside.r, 191.25, 2.0) << "inside " << text(inside);
  EXPECT_NEAR(inside.g, 95.6, 2.0) << "inside " << text(inside);
  EXPECT_NEAR(inside.b, 0.0, 1.0) << "inside " << text(inside);
  const Pixel outside = at(pixels, 60, 33);
  EXPECT_LT(outside.r + outside.g + outside.b, 10) << "outside " << text(outside);
}

}  // namespace
