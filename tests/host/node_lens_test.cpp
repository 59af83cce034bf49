// The node's lens inputs and display options, read through its plugs and drawn.
#include "host_test_support.h"

#include <maya/M3dView.h>

#include <array>
#include <cstdio>
#include <limits>
#include <set>

namespace {

using namespace host_test;
using vistrel_host::HostOperation;

const M3dView::DisplayStyle kEveryStyle[] = {M3dView::kBoundingBox, M3dView::kFlatShaded,
                                             M3dView::kGouraudShaded, M3dView::kWireFrame,
                                             M3dView::kPoints};

class LensDrawTest : public InitializedModuleTest {
 protected:
  std::vector<Call> drawAndRecord(NodeId target, int style) {
    resetRecordedGL();
    HostView view = recordingView();
    EXPECT_TRUE(host.draw(target, view, style));
    std::vector<Call> calls = recordedCalls();
    resetRecordedGL();
    return calls;
  }

  // A camera with the skewed values and a node fed by its six connections.
  NodeId sixInputNode(NodeId& camera) {
    camera = host.scene().createNode("camera");
    setCamera(host, camera, skewCamera());
    const NodeId node = host.scene().createNode("vistrelNode");
    std::string error;
    EXPECT_TRUE(connectCamera(host, camera, node, &error)) << error;
    return node;
  }

  // The camera's lens values and the node's display options set from a reference lens, and
  // connected as the README says; the resolution from its own node when given one.
  void setLens(NodeId camera, NodeId node, const reference::Lens& lens, NodeId resolution) {
    std::string error;
    ASSERT_TRUE(host.scene().setDouble(camera, "filmFit", lens.filmFit, &error)) << error;
    ASSERT_TRUE(host.scene().setDouble(camera, "lensSqueezeRatio", lens.lensSqueezeRatio, &error));
    ASSERT_TRUE(
        host.scene().setDouble(camera, "horizontalFilmOffset", lens.horizontalFilmOffset, &error));
    ASSERT_TRUE(
        host.scene().setDouble(camera, "verticalFilmOffset", lens.verticalFilmOffset, &error));
    ASSERT_TRUE(host.scene().setDouble(camera, "cameraScale", lens.cameraScale, &error));
    ASSERT_TRUE(host.scene().setDouble(camera, "orthographic", lens.orthographic ? 1 : 0, &error));
    ASSERT_TRUE(
        host.scene().setDouble(camera, "orthographicWidth", lens.orthographicWidth, &error));
    if (lensConnected_.insert(node).second) {
      ASSERT_TRUE(connectCameraLens(host, camera, node, &error)) << error;
    }
    if (resolution >= 0) {
      ASSERT_TRUE(
          host.scene().setDouble(resolution, "deviceAspectRatio", lens.deviceAspectRatio, &error))
          << error;
      host.scene().disconnect(node, "deviceAspectRatio");
      ASSERT_TRUE(
          host.scene().connect(resolution, "deviceAspectRatio", node, "deviceAspectRatio", &error))
          << error;
    }
    ASSERT_TRUE(host.scene().setDouble(node, "farDisplayLimit", lens.farDisplayLimit, &error))
        << error;
    ASSERT_TRUE(host.scene().setComponents(
        node, "faceColor", {lens.faceColor[0], lens.faceColor[1], lens.faceColor[2]}, &error))
        << error;
    ASSERT_TRUE(host.scene().setDouble(node, "faceOpacity", lens.faceColor[3], &error)) << error;
  }

  std::set<NodeId> lensConnected_;
};

// With every new input connected (or set) at its default, each style's command stream is the
// six-input stream, every argument bit for bit: what a scene made before the lens draws.
TEST_F(LensDrawTest, EveryNewInputAtItsDefaultGivesTheSixInputStreamBitForBit) {
  NodeId oldCamera = -1;
  NodeId newCamera = -1;
  const NodeId old = sixInputNode(oldCamera);
  const NodeId full = sixInputNode(newCamera);
  const NodeId resolution = host.scene().createNode("resolution");
  reference::Lens defaults;
  defaults.deviceAspectRatio = 0;  // the node's default: no resolution, the film gate
  setLens(newCamera, full, defaults, resolution);
  ASSERT_FALSE(HasFatalFailure());

  std::size_t compared = 0;
  for (const M3dView::DisplayStyle style : kEveryStyle) {
    const std::vector<Call> six = drawAndRecord(old, style);
    const std::vector<Call> all = drawAndRecord(full, style);
    ASSERT_EQ(all.size(), six.size()) << "style " << style;
    for (std::size_t i = 0; i < six.size(); ++i) {
      ASSERT_TRUE(sameCall(all[i], six[i]))
          << "style " << style << ", call " << i << ": " << describe(all[i]) << ", six inputs "
          << describe(six[i]);
    }
    // And both are what the six values of old draw, by the reference that knows no lens.
    EXPECT_EQ(referenceDrawingFault(host, full, inputsThroughNode(skewCamera()), style), "");
    compared += six.size();
  }
  std::printf("stream at defaults: %zu GL calls over 5 styles, identical to the six-input node\n",
              compared);
}

// Through the host's own camera and defaultResolution (640 x 480, Fill): the far rectangle's
// tangents are 0.63 / 1.37795 and 0.4725 / 1.37795 by hand, not the gate's 0.7085 / 1.37795.
TEST_F(LensDrawTest, TheHostsDefaultCameraAtItsDefaultResolutionDrawsWhatItRenders) {
  const NodeId camera = host.scene().createNode("camera");
  const NodeId node = host.scene().createNode("vistrelNode");
  std::string error;
  ASSERT_TRUE(connectCamera(host, camera, node, &error)) << error;
  ASSERT_TRUE(connectCameraLens(host, camera, node, &error)) << error;
  ASSERT_TRUE(host.scene().connect(host.scene().defaultResolution(), "deviceAspectRatio", node,
                                   "deviceAspectRatio", &error))
      << error;
  EXPECT_EQ(host.readDouble(node, "deviceAspectRatio"), static_cast<double>(640.0f / 480.0f));
  const std::vector<Call> calls = drawAndRecord(node, M3dView::kWireFrame);
  ASSERT_EQ(calls.size(), 28u);
  const Call& far0 = calls[2];  // the first vertex after beginGL and glBegin
  EXPECT_NEAR(far0.args[0] / -far0.args[2], 0.63 / 1.37795, 1e-6);
  EXPECT_NEAR(far0.args[1] / -far0.args[2], 0.4725 / 1.37795, 1e-6);
  EXPECT_EQ(static_cast<float>(far0.args[2]), static_cast<float>(-(10000.0 + 0.001)));
}

struct LensCase {
  const char* name;
  reference::Lens lens;
};

reference::Lens lensOf(int fit, double dar, double lsr, double hfo, double vfo, double cs,
                       bool ortho, double ow, double fdl,
                       std::array<float, 4> color = {0.05f, 0.6f, 0.2f, 0.2f}) {
  reference::Lens l;
  l.filmFit = fit;
  l.deviceAspectRatio = dar;
  l.lensSqueezeRatio = lsr;
  l.horizontalFilmOffset = hfo;
  l.verticalFilmOffset = vfo;
  l.cameraScale = cs;
  l.orthographic = ortho;
  l.orthographicWidth = ow;
  l.farDisplayLimit = fdl;
  for (int i = 0; i < 4; ++i) {
    l.faceColor[i] = color[i];
  }
  return l;
}

// The resolution's aspect passes through its single-precision attribute.
const double k169 = static_cast<float>(16.0 / 9.0);
const double k43 = static_cast<float>(4.0 / 3.0);

const LensCase kLensCases[] = {
    {"Fill at 4:3", lensOf(0, k43, 1, 0, 0, 1, false, 30, 0)},
    {"Fill at 16:9", lensOf(0, k169, 1, 0, 0, 1, false, 30, 0)},
    {"Horizontal at 4:3", lensOf(1, k43, 1, 0, 0, 1, false, 30, 0)},
    {"Vertical at 16:9", lensOf(2, k169, 1, 0, 0, 1, false, 30, 0)},
    {"Overscan at 16:9", lensOf(3, k169, 1, 0, 0, 1, false, 30, 0)},
    {"film offset", lensOf(0, k169, 1, 0.25, -0.125, 1, false, 30, 0)},
    {"squeeze 2 with an offset", lensOf(0, 0, 2, 0.1, 0.05, 1, false, 30, 0)},
    {"camera scale 2", lensOf(0, k43, 1, 0, 0, 2, false, 30, 0)},
    {"orthographic Fill", lensOf(0, k169, 1, 0, 0, 1, true, 12, 0)},
    {"orthographic Vertical", lensOf(2, k169, 1, 0, 0, 1, true, 12, 0)},
    {"far limit below the far clip", lensOf(0, 0, 1, 0, 0, 1, false, 30, 7.5)},
    {"far limit below the near clip", lensOf(0, 0, 1, 0, 0, 1, false, 30, 0.01)},
    {"faces in red at half opacity", lensOf(0, 0, 1, 0, 0, 1, false, 30, 0, {0.9f, 0.1f, 0, 0.5f})},
};

// Each lens through the camera's connections and the node's options, in every style, against the
// reference written from the rules.
TEST_F(LensDrawTest, EachLensDrawsAsTheReferenceSays) {
  NodeId camera = -1;
  const NodeId node = sixInputNode(camera);
  const NodeId resolution = host.scene().createNode("resolution");
  for (const LensCase& c : kLensCases) {
    SCOPED_TRACE(c.name);
    setLens(camera, node, c.lens, resolution);
    ASSERT_FALSE(HasFatalFailure());
    for (const M3dView::DisplayStyle style : kEveryStyle) {
      EXPECT_EQ(referenceDrawingFault(host, node, inputsThroughNode(skewCamera()), c.lens, style),
                "")
          << "style " << style;
    }
  }
}

// The reads: one findPlug and one getValue per camera input and lens attribute and draw, and the
// display options of a default node through their handles, every one before beginGL.
TEST_F(LensDrawTest, ReadsEveryPlugOncePerDrawAllBeforeBeginGL) {
  NodeId camera = -1;
  const NodeId node = sixInputNode(camera);
  std::string error;
  ASSERT_TRUE(connectCameraLens(host, camera, node, &error)) << error;
  for (int round = 0; round < 2; ++round) {
    const int finds = host.scene().faults().calls(HostOperation::FindPlug);
    const int reads = host.scene().faults().calls(HostOperation::GetValue);
    int readsAtBegin = -1;
    int findsAtBegin = -1;
    HostView view(
        [&] {
          findsAtBegin = host.scene().faults().calls(HostOperation::FindPlug) - finds;
          readsAtBegin = host.scene().faults().calls(HostOperation::GetValue) - reads;
        },
        nullptr);
    ASSERT_TRUE(host.draw(node, view, M3dView::kGouraudShaded));
    EXPECT_EQ(findsAtBegin, 17) << "round " << round;
    EXPECT_EQ(readsAtBegin, 17 + kDefaultOptionReads) << "round " << round;
    EXPECT_EQ(host.scene().faults().calls(HostOperation::FindPlug) - finds, 17)
        << "round " << round;
    EXPECT_EQ(host.scene().faults().calls(HostOperation::GetValue) - reads,
              17 + kDefaultOptionReads)
        << "round " << round;
  }
}

// A new input whose read fails draws as its default, the same every time: the rest still count.
TEST_F(LensDrawTest, AFailedReadOfANewInputDrawsItsDefault) {
  NodeId camera = -1;
  const NodeId node = sixInputNode(camera);
  const NodeId resolution = host.scene().createNode("resolution");
  const reference::Lens set =
      lensOf(3, k169, 1.5, 0.2, -0.1, 1.25, false, 30, 9, {0.9f, 0.1f, 0.3f, 0.45f});
  setLens(camera, node, set, resolution);
  ASSERT_FALSE(HasFatalFailure());
  const reference::Lens defaults;
  // Read order after the six: filmFit, deviceAspectRatio, lensSqueezeRatio, horizontalFilmOffset,
  // verticalFilmOffset, cameraScale, orthographic, orthographicWidth, farDisplayLimit, faceColor,
  // faceOpacity.
  for (int read = 7; read <= 17; ++read) {
    reference::Lens want = set;
    switch (read) {
      case 7:
        want.filmFit = defaults.filmFit;
        break;
      case 8:
        want.deviceAspectRatio = defaults.deviceAspectRatio;
        break;
      case 9:
        want.lensSqueezeRatio = defaults.lensSqueezeRatio;
        break;
      case 10:
        want.horizontalFilmOffset = defaults.horizontalFilmOffset;
        break;
      case 11:
        want.verticalFilmOffset = defaults.verticalFilmOffset;
        break;
      case 12:
        want.cameraScale = defaults.cameraScale;
        break;
      case 13:
        want.orthographic = defaults.orthographic;
        break;
      case 14:
        want.orthographicWidth = defaults.orthographicWidth;
        break;
      case 15:
        want.farDisplayLimit = defaults.farDisplayLimit;
        break;
      case 16:
        for (int i = 0; i < 3; ++i) {
          want.faceColor[i] = defaults.faceColor[i];
        }
        break;
      default:
        want.faceColor[3] = defaults.faceColor[3];
        break;
    }
    for (const HostOperation op : {HostOperation::GetValue, HostOperation::FindPlug}) {
      host.scene().faults().inject(op, read, 1, VH_FAILURE);
      EXPECT_EQ(referenceDrawingFault(host, node, inputsThroughNode(skewCamera()), want,
                                      M3dView::kFlatShaded),
                "")
          << "read " << read << " fails in "
          << (op == HostOperation::GetValue ? "getValue" : "findPlug");
      host.scene().faults().clear();
    }
  }
  EXPECT_EQ(
      referenceDrawingFault(host, node, inputsThroughNode(skewCamera()), set, M3dView::kFlatShaded),
      "")
      << "after the faults";
}

// An orthographic camera with an infinite width, a not-a-number squeeze or a zero scale is
// drawn as the arithmetic says, and the GL state is balanced: never a crash. A face colour out of
// limits is drawn within them (not a number: the default's).
TEST_F(LensDrawTest, NonFiniteLensValuesAreCarriedThrough) {
  NodeId camera = -1;
  const NodeId node = sixInputNode(camera);
  const NodeId resolution = host.scene().createNode("resolution");
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const LensCase cases[] = {
      {"infinite orthographic width", lensOf(0, k43, 1, 0, 0, 1, true, inf, 0)},
      {"not-a-number squeeze", lensOf(0, k43, nan, 0, 0, 1, false, 30, 0)},
      {"zero camera scale", lensOf(0, 0, 1, 0, 0, 0, false, 30, 0)},
      {"not-a-number offset", lensOf(0, 0, 1, nan, -inf, 1, false, 30, 0)},
      {"unknown film fit", lensOf(9, k169, 1, 0, 0, 1, false, 30, 0)},
      {"negative film fit", lensOf(-2, k169, 1, 0, 0, 1, false, 30, 0)},
      {"not-a-number far limit", lensOf(0, 0, 1, 0, 0, 1, false, 30, nan)},
      {"not-a-number face colour",
       lensOf(0, 0, 1, 0, 0, 1, false, 30, 0, {std::numeric_limits<float>::quiet_NaN(), 0, 2, -1})},
  };
  for (const LensCase& c : cases) {
    SCOPED_TRACE(c.name);
    setLens(camera, node, c.lens, resolution);
    ASSERT_FALSE(HasFatalFailure());
    for (const M3dView::DisplayStyle style : kEveryStyle) {
      EXPECT_EQ(referenceDrawingFault(host, node, inputsThroughNode(skewCamera()), c.lens, style),
                "")
          << "style " << style;
    }
  }
}

}  // namespace
