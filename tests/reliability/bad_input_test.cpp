// Bad values reach the node through the host: set on the node itself, or on a camera connected to
// it. Each value goes on each of the five camera values in turn and on each matrix entry, and the
// node draws it in every style. Nothing is validated, so what is drawn must follow the frustum
// arithmetic exactly, not-a-number and infinities included (frustum_reference.h), and the
// sanitizers must stay silent.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "camera_wiring.h"
#include "reliability_support.h"

namespace {

using namespace reliability;

struct BadValue {
  const char* name;
  double value;
};

const BadValue kBadValues[] = {
    {"not-a-number", std::numeric_limits<double>::quiet_NaN()},
    {"+infinity", std::numeric_limits<double>::infinity()},
    {"-infinity", -std::numeric_limits<double>::infinity()},
    {"zero", 0.0},
    {"negative zero", -0.0},
    {"negative", -2.5},
    {"1e308", 1e308},  // past the float range: infinity on nearClip and farClip
    {"smallest subnormal", std::numeric_limits<double>::denorm_min()},  // zero as a float
};

struct Case {
  std::string name;
  reference::Camera camera;
};

std::vector<Case> badInputCases() {
  std::vector<Case> cases;
  for (const BadValue& bad : kBadValues) {
    for (int input = 1; input < 6; ++input) {
      Case c{std::string(kNodeAttributes[input]) + " = " + bad.name, typicalCamera()};
      *scalarField(c.camera, input) = bad.value;
      cases.push_back(c);
    }
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        Case c{"cameraMatrix[" + std::to_string(i) + "][" + std::to_string(j) + "] = " + bad.name,
               typicalCamera()};
        c.camera.matrix[i][j] = bad.value;
        cases.push_back(c);
      }
    }
  }
  // Near beyond far: the rectangles swap depths and sizes, nothing is reordered.
  Case swapped{"nearClip 1000 beyond farClip 0.1", typicalCamera()};
  swapped.camera.nearClip = 1000.0;
  swapped.camera.farClip = 0.1;
  cases.push_back(swapped);
  Case negative{"nearClip -0.1 beyond farClip -1000", typicalCamera()};
  negative.camera.nearClip = -0.1;
  negative.camera.farClip = -1000.0;
  cases.push_back(negative);
  return cases;
}

bool sameBits(double a, double b) {
  return reference::sameDouble(a, b);
}

// Empty when the node holds exactly the values it should see.
std::string checkHeld(HostSession& host, NodeId node, const reference::Camera& want) {
  const std::optional<vistrel_host::Matrix4> matrix = host.readMatrix(node, kNodeAttributes[0]);
  if (!matrix) {
    return "cameraMatrix cannot be read";
  }
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (!sameBits(matrix->m[i][j], want.matrix[i][j])) {
        return "cameraMatrix[" + std::to_string(i) + "][" + std::to_string(j) + "] holds " +
               reference::describe(matrix->m[i][j]);
      }
    }
  }
  reference::Camera copy = want;
  for (int input = 1; input < 6; ++input) {
    const std::optional<double> held = host.readDouble(node, kNodeAttributes[input]);
    const double expected = *scalarField(copy, input);
    if (!held || !sameBits(*held, expected)) {
      return std::string(kNodeAttributes[input]) + " holds " +
             (held ? reference::describe(*held) : "nothing") + ", want " +
             reference::describe(expected);
    }
  }
  return std::string();
}

class BadInput : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
    ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
    node = host.scene().createNode("vistrelNode", &error);
    ASSERT_GE(node, 0) << error;
  }

  void TearDown() override { resetRecordedGL(); }

  // Sets each case through `setOn` (the node, or the camera feeding it), then checks what the
  // node holds and what it draws in every style.
  void runTable(NodeId setOn, const char* const names[6]) {
    const std::vector<Case> cases = badInputCases();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      std::string error;
      ASSERT_TRUE(setValues(host, setOn, names, c.camera, &error)) << error;
      // The node holds the distances as given and draws with their single-precision values.
      const reference::Camera seen = throughNode(c.camera);
      const std::string held = checkHeld(host, node, c.camera);
      EXPECT_EQ(held, "");
      for (const M3dView::DisplayStyle style : kStyles) {
        resetRecordedGL();
        HostView view = recordingView();
        ASSERT_TRUE(host.draw(node, view, style));
        EXPECT_EQ(checkRecordedDraw(seen, style), "") << "style " << style;
      }
    }
    EXPECT_EQ(host.errorOutput(), "") << "draw reports nothing";
    std::printf("%s: %zu bad-input cases, each drawn in %zu styles\n", VISTREL_MODULE_NAME,
                cases.size(), sizeof kStyles / sizeof kStyles[0]);
  }

  HostSession host;
  ModuleId module = -1;
  NodeId node = -1;
};

TEST_F(BadInput, SetOnTheNodeItIsDrawnAsTheArithmeticSays) {
  runTable(node, kNodeAttributes);
}

// A connection passes the camera's doubles into the node's float clipping attributes, so the
// rounding (1e308 to infinity, the subnormal to zero) happens on the way.
TEST_F(BadInput, FedByACameraItIsDrawnAsTheArithmeticSays) {
  std::string error;
  const NodeId camera = host.scene().createNode("camera", &error);
  ASSERT_GE(camera, 0) << error;
  ASSERT_TRUE(connectCamera(host, camera, node, &error)) << error;
  runTable(camera, kCameraAttributes);
}

// The lens inputs and display options take the same bad values, on the node and (for the camera
// inputs) through the camera or the resolution node. A short (filmFit) holds a value truncated
// toward zero and saturated, 0 for not-a-number; a boolean (orthographic) holds its truth, so
// not-a-number is true; a float its nearest float.
enum LensHolds { kLensDouble, kLensFloat, kLensShort, kLensBoolean };
struct LensInput {
  const char* name;
  const char* source;  // on the camera, or "resolution", or null for a display option
  LensHolds holds;
};
const LensInput kLensInputs[] = {
    {"filmFit", "camera", kLensShort},
    {"deviceAspectRatio", "resolution", kLensDouble},
    {"lensSqueezeRatio", "camera", kLensDouble},
    {"horizontalFilmOffset", "camera", kLensDouble},
    {"verticalFilmOffset", "camera", kLensDouble},
    {"cameraScale", "camera", kLensDouble},
    {"orthographic", "camera", kLensBoolean},
    {"orthographicWidth", "camera", kLensDouble},
    {"farDisplayLimit", nullptr, kLensDouble},
    {"faceOpacity", nullptr, kLensFloat},
};

// What each bad value becomes in a short and in a boolean, written out.
struct HeldAs {
  double asShort;
  double asBoolean;
};
const HeldAs kHeldAs[] = {
    {0, 1},       // not-a-number
    {32767, 1},   // +infinity
    {-32768, 1},  // -infinity
    {0, 0},       // zero
    {0, 0},       // negative zero: the short holds +0
    {-2, 1},      // -2.5
    {32767, 1},   // 1e308
    {0, 1},       // the smallest subnormal
};

// A lens away from every default, so that each input matters to the drawing.
reference::Lens typicalLens() {
  reference::Lens lens;
  lens.filmFit = 3;
  lens.deviceAspectRatio = static_cast<float>(1.5);
  lens.lensSqueezeRatio = 1.25;
  lens.horizontalFilmOffset = 0.125;
  lens.verticalFilmOffset = -0.0625;
  lens.cameraScale = 1.5;
  lens.orthographicWidth = 30;
  lens.farDisplayLimit = 400;
  lens.faceColor[0] = 0.75f;
  lens.faceColor[3] = 0.375f;
  return lens;
}

double* lensField(reference::Lens& lens, int input, double& scratch) {
  switch (input) {
    case 1:
      return &lens.deviceAspectRatio;
    case 2:
      return &lens.lensSqueezeRatio;
    case 3:
      return &lens.horizontalFilmOffset;
    case 4:
      return &lens.verticalFilmOffset;
    case 5:
      return &lens.cameraScale;
    case 7:
      return &lens.orthographicWidth;
    case 8:
      return &lens.farDisplayLimit;
    default:
      return &scratch;
  }
}

class BadLensInput : public BadInput {
 protected:
  // Sets the typical lens with one value replaced on the node (or on its source when `fed`),
  // then checks what the node holds and draws.
  void runLensTable(bool fed) {
    std::string error;
    const NodeId camera = host.scene().createNode("camera", &error);
    const NodeId resolution = host.scene().createNode("resolution", &error);
    ASSERT_TRUE(setValues(host, node, kNodeAttributes, typicalCamera(), &error)) << error;
    if (fed) {
      ASSERT_TRUE(connectCameraLens(host, camera, node, &error)) << error;
      ASSERT_TRUE(
          host.scene().connect(resolution, "deviceAspectRatio", node, "deviceAspectRatio", &error))
          << error;
    }
    int cases = 0;
    for (std::size_t b = 0; b < std::size(kBadValues); ++b) {
      const BadValue& bad = kBadValues[b];
      for (int input = 0; input < static_cast<int>(std::size(kLensInputs)); ++input) {
        const LensInput& in = kLensInputs[input];
        if (fed && in.source == nullptr) {
          continue;  // a display option is set on the node only
        }
        SCOPED_TRACE(std::string(in.name) + " = " + bad.name + (fed ? ", fed" : ", on the node"));
        reference::Lens want = typicalLens();
        double given[std::size(kLensInputs)] = {
            double(want.filmFit),          want.deviceAspectRatio,
            want.lensSqueezeRatio,         want.horizontalFilmOffset,
            want.verticalFilmOffset,       want.cameraScale,
            want.orthographic ? 1.0 : 0.0, want.orthographicWidth,
            want.farDisplayLimit,          want.faceColor[3]};
        given[input] = bad.value;
        for (int i = 0; i < static_cast<int>(std::size(kLensInputs)); ++i) {
          const LensInput& other = kLensInputs[i];
          const NodeId target = !fed || other.source == nullptr             ? node
                                : std::string(other.source) == "resolution" ? resolution
                                                                            : camera;
          ASSERT_TRUE(host.scene().setDouble(target, other.name, given[i], &error)) << error;
        }
        ASSERT_TRUE(host.scene().setComponents(
            node, "faceColor", {want.faceColor[0], want.faceColor[1], want.faceColor[2]}, &error))
            << error;
        // What the node holds: through a float source (the resolution) the value is rounded.
        double held = bad.value;
        if (in.holds == kLensShort) {
          held = kHeldAs[b].asShort;
        } else if (in.holds == kLensBoolean) {
          held = kHeldAs[b].asBoolean;
        } else if (in.holds == kLensFloat || (fed && input == 1)) {
          held = nearestFloat(bad.value);
        }
        const std::optional<double> got = host.readDouble(node, in.name);
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(sameBits(*got, held))
            << "holds " << reference::describe(*got) << ", want " << reference::describe(held);
        double scratch = 0;
        *lensField(want, input, scratch) = held;
        if (input == 0) {
          want.filmFit = static_cast<int>(held);
        } else if (input == 6) {
          want.orthographic = held != 0;
        } else if (input == 9) {
          want.faceColor[3] = static_cast<float>(held);
        }
        for (const M3dView::DisplayStyle style : kStyles) {
          resetRecordedGL();
          HostView view = recordingView();
          ASSERT_TRUE(host.draw(node, view, style));
          EXPECT_EQ(checkRecordedDraw(throughNode(typicalCamera()), want, style), "")
              << "style " << style;
        }
        ++cases;
      }
    }
    // The colour's components, one at a time, on the node.
    if (!fed) {
      for (const BadValue& bad : kBadValues) {
        for (int c = 0; c < 3; ++c) {
          SCOPED_TRACE(std::string("faceColor[") + std::to_string(c) + "] = " + bad.name);
          reference::Lens want = typicalLens();
          ASSERT_TRUE(host.scene().setDouble(node, "faceOpacity", want.faceColor[3], &error))
              << error;
          std::array<double, 3> color = {want.faceColor[0], want.faceColor[1], want.faceColor[2]};
          color[c] = bad.value;
          ASSERT_TRUE(host.scene().setComponents(node, "faceColor", color, &error)) << error;
          want.faceColor[c] = static_cast<float>(nearestFloat(bad.value));
          for (const M3dView::DisplayStyle style : kStyles) {
            resetRecordedGL();
            HostView view = recordingView();
            ASSERT_TRUE(host.draw(node, view, style));
            EXPECT_EQ(checkRecordedDraw(throughNode(typicalCamera()), want, style), "")
                << "style " << style;
          }
          ++cases;
        }
      }
    }
    EXPECT_EQ(host.errorOutput(), "") << "draw reports nothing";
    std::printf("%s: %d bad lens cases %s, each drawn in %zu styles\n", VISTREL_MODULE_NAME, cases,
                fed ? "through the camera and resolution" : "on the node", std::size(kStyles));
  }
};

TEST_F(BadLensInput, SetOnTheNodeItIsDrawnAsTheRulesSay) {
  runLensTable(false);
}

TEST_F(BadLensInput, FedByTheCameraAndTheResolutionItIsDrawnAsTheRulesSay) {
  runLensTable(true);
}

// The rounding the reference relies on, at the edges that matter here.
TEST(NearestFloat, RoundsAsAFloatAttributeStores) {
  const double inf = std::numeric_limits<double>::infinity();
  const double floatMax = std::numeric_limits<float>::max();
  struct Rounding {
    double in;
    double out;
  } const cases[] = {{1e308, inf},
                     {-1e308, -inf},
                     {floatMax, floatMax},
                     {3.4028235677973362e38, floatMax},  // just under the halfway point
                     {std::numeric_limits<double>::denorm_min(), 0.0},
                     {-std::numeric_limits<double>::denorm_min(), -0.0},
                     {0.1, 0.100000001490116119384765625},
                     {-0.0, -0.0}};
  for (const Rounding& r : cases) {
    EXPECT_TRUE(sameBits(nearestFloat(r.in), r.out))
        << reference::describe(r.in) << " gives " << reference::describe(nearestFloat(r.in));
  }
  EXPECT_TRUE(std::isnan(nearestFloat(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
