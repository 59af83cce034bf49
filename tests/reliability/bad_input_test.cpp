// Bad values reach the node through the host: set on the node itself, or on a camera connected to
// it. Each value goes on each of the five camera values in turn and on each matrix entry, and the
// node draws it in every style. Nothing is validated, so what is drawn must follow the frustum
// arithmetic exactly, not-a-number and infinities included (frustum_reference.h), and the
// sanitizers must stay silent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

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
    node = host.createNode("vistrelNode", &error);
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
      const reference::Camera seen = throughNode(c.camera);
      const std::string held = checkHeld(host, node, seen);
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
  const NodeId camera = host.createNode("camera", &error);
  ASSERT_GE(camera, 0) << error;
  ASSERT_TRUE(host.connectCamera(camera, node, &error)) << error;
  runTable(camera, kCameraAttributes);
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
