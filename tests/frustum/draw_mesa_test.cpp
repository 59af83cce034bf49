// drawFrustum in a real Mesa context: the pixels it lights and the state it leaves behind.
#include "frustum_draw.h"
#include "offscreen_gl_context.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

const int kSize = 96;
const double kViewHalf = 12.0;  // the orthographic view spans [-12, 12] in x and y
const float kBackground[3] = {0.25f, 0.25f, 0.25f};
const float kEdgeColour[3] = {1.0f, 1.0f, 0.0f};

// Camera at the origin looking down -z with tangents of 1: the far rectangle (depth 10) has half
// extents of about 10 and the near rectangle (depth 1) of about 1.
FrustumPoints knownFrustum() {
  FrustumInputs in = {};
  for (int i = 0; i < 4; ++i) {
    in.cameraMatrix[i][i] = 1;
  }
  in.nearClip = 1;
  in.farClip = 10;
  in.focalLength = 25.4;
  in.horizontalFilmAperture = 2 * 25.4 * 0.03937;
  in.verticalFilmAperture = 2 * 25.4 * 0.03937;
  return computeFrustumPoints(in);
}

struct GLStateSnapshotColour {
  GLfloat rgba[4];
};

GLStateSnapshotColour currentColour() {
  GLStateSnapshotColour c;
  glGetFloatv(GL_CURRENT_COLOR, c.rgba);
  return c;
}

FrustumPoints newNodeFrustum() {
  FrustumInputs in = {};
  for (int i = 0; i < 4; ++i) {
    in.cameraMatrix[i][i] = 1;
  }
  in.nearClip = 0.1;
  in.farClip = 1000;
  return computeFrustumPoints(in);
}

class MesaDraw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    context_ = std::make_unique<OffscreenGLContext>(kSize, kSize);
    context_->makeCurrent();
  }
  static void TearDownTestSuite() { context_.reset(); }

  // The host's viewport as a test scene: looking down -z from in front of the camera.
  void SetUp() override {
    glViewport(0, 0, kSize, kSize);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kViewHalf, kViewHalf, -kViewHalf, kViewHalf, -1, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1);
    glClearDepth(1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(kEdgeColour[0], kEdgeColour[1], kEdgeColour[2]);
  }

  // Pixel (column, row from the top) nearest to the scene point (x, y).
  static const unsigned char* pixelAt(const std::vector<unsigned char>& rgba, double x, double y) {
    const int col = static_cast<int>((x + kViewHalf) / (2 * kViewHalf) * kSize);
    const int row = static_cast<int>((kViewHalf - y) / (2 * kViewHalf) * kSize);
    return &rgba[(static_cast<size_t>(row) * kSize + col) * 4];
  }

  static bool isBackground(const unsigned char* px) {
    for (int c = 0; c < 3; ++c) {
      if (std::abs(px[c] - kBackground[c] * 255.0) > 1.0) {
        return false;
      }
    }
    return true;
  }

  static std::unique_ptr<OffscreenGLContext> context_;
};

std::unique_ptr<OffscreenGLContext> MesaDraw::context_;

struct Style {
  int value;
  const char* name;
};

void PrintTo(const Style& s, std::ostream* out) {
  *out << s.value << " (" << s.name << ")";
}

std::string styleTestName(const ::testing::TestParamInfo<Style>& info) {
  return info.param.name;
}

const Style kShadedStyles[] = {{1, "FlatShaded"}, {2, "SmoothShaded"}};
// The host's five styles and one outside its range.
const Style kStyles[] = {{0, "BoundingBox"}, {1, "FlatShaded"}, {2, "SmoothShaded"},
                         {3, "Wireframe"},   {4, "Points"},     {7, "Style7"}};

class MesaShadedDraw : public MesaDraw, public ::testing::WithParamInterface<Style> {};
class MesaNewNodeDraw : public MesaDraw, public ::testing::WithParamInterface<Style> {};

TEST_F(MesaDraw, WireframeLightsTheEdgesAndNothingOutsideTheFarRectangle) {
  drawFrustum(knownFrustum(), 3);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<unsigned char> rgba = context_->readPixels();

  int lit = 0;
  for (int row = 0; row < kSize; ++row) {
    for (int col = 0; col < kSize; ++col) {
      const unsigned char* px = &rgba[(static_cast<size_t>(row) * kSize + col) * 4];
      const double x = (col + 0.5) / kSize * 2 * kViewHalf - kViewHalf;
      const double y = kViewHalf - (row + 0.5) / kSize * 2 * kViewHalf;
      if (isBackground(px)) {
        continue;
      }
      ++lit;
      EXPECT_TRUE(px[0] == 255 && px[1] == 255 && px[2] == 0)
          << "pixel (" << col << ", " << row << ") is lit in another colour than the edges'";
      EXPECT_TRUE(std::fabs(x) < 10.6 && std::fabs(y) < 10.6)
          << "pixel (" << col << ", " << row << ") at (" << x << ", " << y
          << ") lies outside the far rectangle";
    }
  }
  // The far rectangle alone is about 4 x 80 pixels long.
  EXPECT_GT(lit, 250) << "too few edge pixels lit";
  // Interior points away from every edge stay background.
  EXPECT_TRUE(isBackground(pixelAt(rgba, 5, 1)));
  EXPECT_TRUE(isBackground(pixelAt(rgba, 0.2, -0.5)));
}

// Two layers of the faces' colour (0.05, 0.6, 0.2) at alpha 0.2 over the background 0.25, worked
// out by hand: once 0.2 * face + 0.8 * 0.25 = (0.21, 0.32, 0.24), twice 0.2 * face + 0.8 * once =
// (0.178, 0.376, 0.232), times 255.
const double kTwoFaceLayers[3] = {45.39, 95.88, 59.16};

TEST_P(MesaShadedDraw, BlendsTwoFaceLayersOverTheBackground) {
  const int style = GetParam().value;
  drawFrustum(knownFrustum(), style);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const std::vector<unsigned char> rgba = context_->readPixels();
  // Looking down the axis, every ray inside the far rectangle crosses two faces: the near and
  // far planes inside the near rectangle, the far plane and one side face outside it.
  const double points[][2] = {{5, 1}, {-6, 3}, {2, -7}, {0.2, -0.5}};
  for (const auto& p : points) {
    const unsigned char* px = pixelAt(rgba, p[0], p[1]);
    for (int c = 0; c < 3; ++c) {
      // The framebuffer's 8 bits round each layer: within 2 of the exact blend.
      EXPECT_NEAR(px[c], kTwoFaceLayers[c], 2.0)
          << "point (" << p[0] << ", " << p[1] << "), channel " << c;
    }
  }
  EXPECT_TRUE(isBackground(pixelAt(rgba, 11.5, 11.5)));
  EXPECT_TRUE(isBackground(pixelAt(rgba, -11.5, 0)));
}

INSTANTIATE_TEST_SUITE_P(ShadedStyles, MesaShadedDraw, ::testing::ValuesIn(kShadedStyles),
                         styleTestName);

// Faces in a chosen colour (0.8, 0.1, 0.4) at opacity 0.5 over the background 0.25, by hand: once
// 0.5 * face + 0.5 * 0.25 = (0.525, 0.175, 0.325), twice 0.5 * face + 0.5 * once =
// (0.6625, 0.1375, 0.3625), times 255. The current colour comes back as it was.
TEST_F(MesaDraw, FacesInAChosenColourAndOpacityBlendToTheWorkedPixel) {
  const double twoLayers[3] = {168.94, 35.06, 92.44};
  FrustumDrawOptions options = defaultFrustumDrawOptions();
  options.faceColor[0] = 0.8f;
  options.faceColor[1] = 0.1f;
  options.faceColor[2] = 0.4f;
  options.faceColor[3] = 0.5f;
  const GLStateSnapshotColour before = currentColour();
  drawFrustum(knownFrustum(), 2, options);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  const GLStateSnapshotColour after = currentColour();
  const std::vector<unsigned char> rgba = context_->readPixels();
  const double points[][2] = {{5, 1}, {-6, 3}, {2, -7}, {0.2, -0.5}};
  for (const auto& p : points) {
    const unsigned char* px = pixelAt(rgba, p[0], p[1]);
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(px[c], twoLayers[c], 2.0)
          << "point (" << p[0] << ", " << p[1] << "), channel " << c;
    }
  }
  EXPECT_TRUE(isBackground(pixelAt(rgba, 11.5, 11.5)));
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(after.rgba[c], before.rgba[c]) << "current colour " << c;
  }
}

// A wide coloured edge: width 5 lights pixels 1.6 px beside the far rectangle's right edge
// (x = 10.001, 4 px per unit) in the edge colour, width 1 leaves them background, and the
// caller's colour and width come back afterwards.
TEST_F(MesaDraw, AWideColouredEdgeLightsItsWidthInItsColour) {
  const double beside = 10.001 + 0.4;
  const double inside = 10.001 - 0.4;
  drawFrustum(knownFrustum(), 3);
  std::vector<unsigned char> rgba = context_->readPixels();
  EXPECT_TRUE(isBackground(pixelAt(rgba, beside, 5))) << "width 1 is one pixel wide";
  EXPECT_TRUE(isBackground(pixelAt(rgba, inside, 5)));

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  FrustumDrawOptions options = defaultFrustumDrawOptions();
  options.lineWidth = 5;
  options.useEdgeColor = true;
  options.edgeColor[0] = 0.0f;
  options.edgeColor[1] = 1.0f;
  options.edgeColor[2] = 1.0f;
  drawFrustum(knownFrustum(), 3, options);
  ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  rgba = context_->readPixels();
  for (const double x : {beside, inside}) {
    const unsigned char* px = pixelAt(rgba, x, 5);
    EXPECT_TRUE(px[0] == 0 && px[1] == 255 && px[2] == 255)
        << "at x " << x << ": " << int(px[0]) << ", " << int(px[1]) << ", " << int(px[2]);
  }
  GLfloat width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  EXPECT_EQ(width, 1.0f);
  const GLStateSnapshotColour after = currentColour();
  EXPECT_EQ(after.rgba[0], kEdgeColour[0]);
  EXPECT_EQ(after.rgba[1], kEdgeColour[1]);
  EXPECT_EQ(after.rgba[2], kEdgeColour[2]);
}

TEST_P(MesaNewNodeDraw, TheNotANumberShapeLightsNoPixel) {
  drawFrustum(newNodeFrustum(), GetParam().value);
  const std::vector<unsigned char> rgba = context_->readPixels();
  int lit = 0;
  for (size_t i = 0; i < rgba.size(); i += 4) {
    lit += isBackground(&rgba[i]) ? 0 : 1;
  }
  EXPECT_EQ(lit, 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, MesaNewNodeDraw, ::testing::ValuesIn(kStyles), styleTestName);

struct GLStateSnapshot {
  GLboolean blend, depthTest, depthMask;
  GLint depthFunc, shadeModel, blendSrc, blendDst, attribStackDepth;
  GLfloat colour[4];

  static GLStateSnapshot read() {
    GLStateSnapshot s;
    s.blend = glIsEnabled(GL_BLEND);
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
    glGetIntegerv(GL_DEPTH_FUNC, &s.depthFunc);
    glGetIntegerv(GL_SHADE_MODEL, &s.shadeModel);
    glGetIntegerv(GL_BLEND_SRC, &s.blendSrc);
    glGetIntegerv(GL_BLEND_DST, &s.blendDst);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &s.attribStackDepth);
    glGetFloatv(GL_CURRENT_COLOR, s.colour);
    return s;
  }
};

void expectSameState(const GLStateSnapshot& before, const GLStateSnapshot& after,
                     const std::string& what) {
  EXPECT_EQ(after.blend, before.blend) << what << ": blend";
  EXPECT_EQ(after.depthTest, before.depthTest) << what << ": depth test";
  EXPECT_EQ(after.depthMask, before.depthMask) << what << ": depth mask";
  EXPECT_EQ(after.depthFunc, before.depthFunc) << what << ": depth function";
  EXPECT_EQ(after.shadeModel, before.shadeModel) << what << ": shade model";
  EXPECT_EQ(after.blendSrc, before.blendSrc) << what << ": blend source factor";
  EXPECT_EQ(after.blendDst, before.blendDst) << what << ": blend destination factor";
  EXPECT_EQ(after.attribStackDepth, before.attribStackDepth) << what << ": attribute stack depth";
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(after.colour[c], before.colour[c]) << what << ": current colour " << c;
  }
}

// Host states before a draw: GL's defaults, one where every value differs from what the faces
// set, and one with the depth test on and the depth mask off.
struct HostState {
  const char* name;
  bool blend, depthTest, depthMask;
  GLenum depthFunc, shadeModel, blendSrc, blendDst;
  GLfloat colour[4];
};

const HostState kHostStates[] = {
    {"GLDefaults", false, false, true, GL_LESS, GL_SMOOTH, GL_ONE, GL_ZERO, {1, 1, 1, 1}},
    {"EveryValueChanged",
     true,
     false,
     true,
     GL_GREATER,
     GL_FLAT,
     GL_ONE,
     GL_ONE,
     {0.3f, 0.4f, 0.5f, 0.75f}},
    {"DepthTestOn",
     false,
     true,
     false,
     GL_ALWAYS,
     GL_FLAT,
     GL_DST_COLOR,
     GL_SRC_COLOR,
     {0.0f, 0.0f, 1.0f, 1.0f}},
};

void PrintTo(const HostState& h, std::ostream* out) {
  *out << h.name;
}

class MesaStateDraw : public MesaDraw,
                      public ::testing::WithParamInterface<std::tuple<HostState, Style>> {};

TEST_P(MesaStateDraw, LeavesTheStateAsItFoundIt) {
  const HostState& h = std::get<0>(GetParam());
  const int style = std::get<1>(GetParam()).value;
  h.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
  h.depthTest ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
  glDepthMask(h.depthMask ? GL_TRUE : GL_FALSE);
  glDepthFunc(h.depthFunc);
  glShadeModel(h.shadeModel);
  glBlendFunc(h.blendSrc, h.blendDst);
  glColor4fv(h.colour);
  const GLStateSnapshot before = GLStateSnapshot::read();
  drawFrustum(knownFrustum(), style);
  const GLStateSnapshot after = GLStateSnapshot::read();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  expectSameState(before, after, std::string(h.name) + ", style " + std::to_string(style));
}

INSTANTIATE_TEST_SUITE_P(HostStatesAndStyles, MesaStateDraw,
                         ::testing::Combine(::testing::ValuesIn(kHostStates),
                                            ::testing::ValuesIn(kStyles)),
                         [](const ::testing::TestParamInfo<std::tuple<HostState, Style>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
