// The node in the scenes users have: a scene in any working unit draws what the same scene in
// centimetres draws, and a frustum node grouped, moved, rotated, scaled or parented under its
// camera draws, under the matrix the host draws it with, the camera's frustum in the world.
#include "frustum_lens.h"
#include "host_test_support.h"

#include <maya/M3dView.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace host_test;
using vistrel_host::HostCore;
using vistrel_host::Matrix4;

struct Vertex {
  double x, y, z;
};

std::vector<Vertex> vertices(const std::vector<Call>& calls) {
  std::vector<Vertex> found;
  for (const Call& call : calls) {
    if (call.name == "glVertex3f") {
      found.push_back({call.args[0], call.args[1], call.args[2]});
    }
  }
  return found;
}

class NodePlacement : public InitializedModuleTest {
 protected:
  std::string run(const std::string& mel) {
    const vistrel_host::CommandOutcome outcome = host.runMel(mel);
    EXPECT_EQ(outcome.status, VH_SUCCESS) << mel << "\n" << host.errorOutput();
    return outcome.result.empty() ? std::string() : outcome.result[0];
  }
  // One draw of the node; its calls, and the matrix the view was given.
  std::vector<Call> draw(NodeId node, int style, Matrix4* placed = nullptr) {
    resetRecordedGL();
    HostView view = recordingView();
    EXPECT_TRUE(host.draw(node, view, style));
    if (placed != nullptr) {
      *placed = view.modelMatrix();
    }
    std::vector<Call> calls = recordedCalls();
    resetRecordedGL();
    return calls;
  }
};

const char* const kUnits[] = {"mm", "cm", "m", "in", "ft"};
// Centimetres per unit, and what the unit conversion the host put between a camera's distance
// and a plain number multiplied by.
const double kCentimetres[] = {0.1, 1.0, 100.0, 2.54, 30.48};

// In every working unit the command's scene and the README's hand connections draw what they draw
// in centimetres, bit for bit: the node's distances take the camera's without a conversion.
TEST_F(NodePlacement, EachWorkingUnitDrawsTheSceneOfCentimetres) {
  std::vector<Call> byCommand[5];
  std::vector<Call> byHand[5];
  std::vector<Call> orthographic[5];
  for (int u = 0; u < 5; ++u) {
    SCOPED_TRACE(kUnits[u]);
    run(std::string("currentUnit -linear ") + kUnits[u]);
    const NodeId camera = host.scene().createNode("camera");
    // The same scene in every unit: its values in the internal unit, as the scene file has them.
    const NodeId transform = host.scene().parentOf(camera);
    const char* const channels[] = {"translateX", "translateY", "translateZ",
                                    "rotateX",    "rotateY",    "rotateZ"};
    const double values[] = {100.0, 200.0, 300.0, 0.17, 0.35, 0.52};
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(host.scene().setDouble(transform, channels[i], values[i]));
    }
    ASSERT_TRUE(host.scene().setDouble(camera, "orthographicWidth", 400.0));
    const NodeId made = host.scene().nodeNamed(run("select -r camera1; vistrelFrustum"));
    ASSERT_GE(made, 0);
    byCommand[u] = draw(made, M3dView::kGouraudShaded);
    const NodeId hand = host.scene().createNode("vistrelNode");
    std::string error;
    ASSERT_TRUE(connectCamera(host, camera, hand, &error)) << error;
    ASSERT_TRUE(connectCameraLens(host, camera, hand, &error)) << error;
    ASSERT_TRUE(host.scene().connect(host.scene().defaultResolution(), "deviceAspectRatio", hand,
                                     "deviceAspectRatio", &error))
        << error;
    byHand[u] = draw(hand, M3dView::kWireFrame);
    ASSERT_TRUE(host.scene().setDouble(camera, "orthographic", 1.0, &error)) << error;
    orthographic[u] = draw(hand, M3dView::kWireFrame);

    // What the node drew before its distances were distances: its plain numbers received the
    // camera's values through the conversion the host made, 1 / (centimetres per unit).
    const double factor = 1.0 / kCentimetres[u];
    FrustumInputs in = FrustumInputs();
    MMatrix().get(in.cameraMatrix);
    in.nearClip = static_cast<float>(0.1 * factor);
    in.farClip = static_cast<float>(10000.0 * factor);
    in.horizontalFilmAperture = 1.417;
    in.verticalFilmAperture = 0.945;
    in.focalLength = 35.0;
    FrustumLens lens = defaultFrustumLens();
    lens.deviceAspectRatio = static_cast<float>(640.0 / 480.0);
    const FrustumPoints before = computeLocalLensPoints(in, lens);
    // The default camera's frustum, far corner 0, as the command's node draws it now.
    host.scene().createNode("camera");
    run("select -r camera2; vistrelFrustum");
    const std::vector<Vertex> now =
        vertices(draw(host.scene().nodeNamed("camera2FrustumShape"), 3));
    ASSERT_FALSE(now.empty());
    std::printf("%-2s far corner 0: before (%.9g, %.9g, %.9g)  after (%.9g, %.9g, %.9g)\n",
                kUnits[u], before.far0[0], before.far0[1], before.far0[2], now[0].x, now[0].y,
                now[0].z);
    run("currentUnit -linear cm");
    host.runMel("select -cl");
    for (const NodeId node : host.scene().nodes()) {
      host.scene().destroyNode(node);
    }
  }
  for (int u = 0; u < 5; ++u) {
    SCOPED_TRACE(kUnits[u]);
    ASSERT_EQ(byCommand[u].size(), byCommand[1].size());
    EXPECT_TRUE(
        std::equal(byCommand[u].begin(), byCommand[u].end(), byCommand[1].begin(), sameCall))
        << "the command's scene";
    ASSERT_EQ(byHand[u].size(), byHand[1].size());
    EXPECT_TRUE(std::equal(byHand[u].begin(), byHand[u].end(), byHand[1].begin(), sameCall))
        << "the README's connections";
    ASSERT_EQ(orthographic[u].size(), orthographic[1].size());
    EXPECT_TRUE(std::equal(orthographic[u].begin(), orthographic[u].end(), orthographic[1].begin(),
                           sameCall))
        << "orthographic";
  }
}

// The largest difference of the world-space vertices (recorded vertex times the matrix the view
// was given) from those of the frustum at the origin.
double largestDifference(const std::vector<Vertex>& origin, const std::vector<Vertex>& placed,
                         const Matrix4& m) {
  double largest = 0;
  for (std::size_t i = 0; i < origin.size(); ++i) {
    const Vertex& v = placed[i];
    const double world[3] = {v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0],
                             v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1],
                             v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2]};
    largest = std::max({largest, std::fabs(world[0] - origin[i].x),
                        std::fabs(world[1] - origin[i].y), std::fabs(world[2] - origin[i].z)});
  }
  return largest;
}

// Grouped and moved, under the camera itself, under a scaled group: the same frustum in the world.
// A group at the identity changes nothing, bit for bit.
TEST_F(NodePlacement, AFrustumAnywhereInTheSceneDrawsTheCamerasFrustum) {
  host.scene().createNode("camera");
  run("setAttr camera1.translate 3 -1.5 7; setAttr camera1.rotate 25 -40 10; "
      "setAttr cameraShape1.farClipPlane 60");
  const NodeId node = host.scene().nodeNamed(run("select -r camera1; vistrelFrustum"));
  ASSERT_GE(node, 0);
  const std::vector<Call> atOrigin = draw(node, M3dView::kGouraudShaded);
  const std::vector<Vertex> origin = vertices(atOrigin);
  ASSERT_EQ(origin.size(), 48u);
  double size = 0;
  for (const Vertex& v : origin) {
    size = std::max({size, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  }

  run("group -name still camera1Frustum");
  Matrix4 placed;
  const std::vector<Call> still = draw(node, M3dView::kGouraudShaded, &placed);
  EXPECT_EQ(placed, Matrix4());
  EXPECT_TRUE(std::equal(still.begin(), still.end(), atOrigin.begin(), atOrigin.end(), sameCall))
      << "a group at the identity";

  struct Case {
    const char* name;
    const char* mel;
  };
  const Case cases[] = {
      {"grouped", "setAttr still.translate 5 -2 3; setAttr still.rotate 30 45 10"},
      {"camera-parented", "parent camera1Frustum camera1"},
      {"scaled group",
       "group -name big camera1Frustum; setAttr big.scale 2 3 0.5; "
       "setAttr big.translate 1 1 1; setAttr big.rotateY 90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.runMel(c.mel);
    const std::vector<Vertex> moved = vertices(draw(node, M3dView::kGouraudShaded, &placed));
    ASSERT_EQ(moved.size(), origin.size());
    EXPECT_FALSE(placed == Matrix4());
    const double difference = largestDifference(origin, moved, placed);
    // Single precision: the vertices are floats, twice rounded (before and after the matrix).
    EXPECT_LE(difference, size * 4.0 * 1.2e-7);
    std::printf(
        "%s: largest world-space difference from the frustum at the origin %.3g (vertices "
        "up to %.3g)\n",
        c.name, difference, size);
  }
}

}  // namespace
