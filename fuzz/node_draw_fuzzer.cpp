// Arbitrary bytes -> a session with the 7.0 module's vistrelNode, a camera and a resolution node:
// values set on the node's attributes or on their sources, attributes connected and disconnected
// one by one, draws in any style. A model of what the node holds predicts every answer of the
// host and every vertex and face colour drawn (frustum_reference.h). A failed check prints the
// case and aborts, so libFuzzer keeps the input.
//
// Layout, front to back (see fuzz_input.h for values): an operation byte, op % 5 the kind and
// op / 5 % 17 the attribute in the node's order (the six camera inputs first, so codes below 30
// mean what they meant before the lens); a set is followed by a matrix entry byte (matrix only)
// and a value (three for the colour), a draw by a style byte. A final draw follows the last
// operation. The display options have no source: setting or connecting one there does nothing.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "reliability_support.h"

namespace {

using namespace reliability;

const int kMaxOperations = 64;
const int kInputs = 17;

// The inputs after the six: their names on the node and on the source, the source (the camera,
// the resolution node, or none for a display option), and how the node's attribute holds a value.
enum Holds { kDouble, kFloat, kShort, kBoolean, kColor };
enum Source { kFromCamera, kFromResolution, kNoSource };
struct LensInput {
  const char* name;
  Source source;
  Holds nodeHolds;
  Holds sourceHolds;
};
const LensInput kLensInputs[kInputs - 6] = {
    {"filmFit", kFromCamera, kShort, kShort},
    {"deviceAspectRatio", kFromResolution, kDouble, kFloat},
    {"lensSqueezeRatio", kFromCamera, kDouble, kDouble},
    {"horizontalFilmOffset", kFromCamera, kDouble, kDouble},
    {"verticalFilmOffset", kFromCamera, kDouble, kDouble},
    {"cameraScale", kFromCamera, kDouble, kDouble},
    {"orthographic", kFromCamera, kBoolean, kBoolean},
    {"orthographicWidth", kFromCamera, kDouble, kDouble},
    {"farDisplayLimit", kNoSource, kDouble, kDouble},
    {"faceColor", kNoSource, kColor, kColor},
    {"faceOpacity", kNoSource, kFloat, kFloat},
};

// As the host stores a value in an attribute that holds it so.
double held(Holds holds, double v) {
  switch (holds) {
    case kFloat:
    case kColor:
      return nearestFloat(v);
    case kBoolean:
      return v != 0 ? 1 : 0;
    case kShort:
      if (std::isnan(v)) {
        return 0;
      }
      return v >= 32767 ? 32767 : v <= -32768 ? -32768 : std::trunc(v) + 0.0;
    default:
      return v;
  }
}

// What each side holds, and which of the node's inputs are fed by their sources.
struct Model {
  reference::Camera node;
  reference::Camera camera;
  double nodeLens[kInputs - 6][3];
  double sourceLens[kInputs - 6];
  bool connected[kInputs];
};

// The defaults: a cameraMatrix never given a value reads as the identity.
Model startingModel() {
  const reference::Camera node = {
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 0.1, 1000.0, 0, 0, 0};
  const reference::Camera camera = {
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 0.1, 10000.0, 1.417, 0.945, 35.0};
  Model m = {node, camera, {}, {}, {}};
  const reference::Lens lens;
  const double nodeDefaults[kInputs - 6] = {0, 0, 1, 0, 0, 1, 0, 30, 0, 0, lens.faceColor[3]};
  // The camera's own defaults, and the resolution's 640 / 480 as a float.
  const double sourceDefaults[kInputs - 6] = {
      0, nearestFloat(640.0 / 480.0), 1, 0, 0, 1, 0, 30, 0, 0, 0};
  for (int i = 0; i < kInputs - 6; ++i) {
    m.nodeLens[i][0] = nodeDefaults[i];
    m.sourceLens[i] = sourceDefaults[i];
  }
  for (int c = 0; c < 3; ++c) {
    m.nodeLens[9][c] = lens.faceColor[c];
  }
  return m;
}

// The lens the node reads: each input from its source when connected, else its own value.
reference::Lens seenLens(const Model& m) {
  double v[kInputs - 6];
  for (int i = 0; i < kInputs - 6; ++i) {
    v[i] = m.connected[6 + i] ? held(kLensInputs[i].nodeHolds, m.sourceLens[i]) : m.nodeLens[i][0];
  }
  reference::Lens lens;
  lens.filmFit = static_cast<int>(v[0]);
  lens.deviceAspectRatio = v[1];
  lens.lensSqueezeRatio = v[2];
  lens.horizontalFilmOffset = v[3];
  lens.verticalFilmOffset = v[4];
  lens.cameraScale = v[5];
  lens.orthographic = v[6] != 0;
  lens.orthographicWidth = v[7];
  lens.farDisplayLimit = v[8];
  for (int c = 0; c < 3; ++c) {
    lens.faceColor[c] = static_cast<float>(m.nodeLens[9][c]);
  }
  lens.faceColor[3] = static_cast<float>(v[10]);
  return lens;
}

// The node holds its distances as given and draws with their single-precision values.
reference::Camera seen(const Model& m) {
  reference::Camera c = m.node;
  reference::Camera fed = m.camera;
  if (m.connected[0]) {
    std::memcpy(c.matrix, fed.matrix, sizeof c.matrix);
  }
  for (int input = 1; input < 6; ++input) {
    if (m.connected[input]) {
      *scalarField(c, input) = *scalarField(fed, input);
    }
  }
  return throughNode(c);
}

std::string trail;  // the operations of the current input, for the failure report

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "node_draw_fuzzer: %s\n  after:%s\n", what.c_str(), trail.c_str());
  std::abort();
}

HostSession& session() {
  static HostSession host;
  static bool loaded = false;
  if (!loaded) {
    std::string error;
    const ModuleId module = host.loadModule(VISTREL_MODULE_PATH, &error);
    if (module < 0 || !host.initializePlugin(module)) {
      std::fprintf(stderr, "node_draw_fuzzer: cannot load %s: %s%s\n", VISTREL_MODULE_PATH,
                   error.c_str(), host.errorOutput().c_str());
      std::exit(1);
    }
    loaded = true;
  }
  return host;
}

const char* nodeName(int input) {
  return input < 6 ? kNodeAttributes[input] : kLensInputs[input - 6].name;
}

const char* sourceName(int input) {
  return input < 6 ? kCameraAttributes[input] : kLensInputs[input - 6].name;
}

void draw(HostSession& host, NodeId node, const Model& m, int style) {
  trail += " draw(" + std::to_string(style) + ")";
  resetRecordedGL();
  HostView view = recordingView();
  if (!host.draw(node, view, static_cast<M3dView::DisplayStyle>(style))) {
    fail("the host refused to draw");
  }
  const std::string problem = checkRecordedDraw(seen(m), seenLens(m), style);
  if (!problem.empty()) {
    fail("style " + std::to_string(style) + ": " + problem);
  }
}

// Sets one value (one matrix entry) on the node or the camera, which the host must allow exactly
// when the attribute is not the destination of a connection.
// One of the inputs after the six, on the node or on its source.
void setLens(HostSession& host, NodeId target, bool onSource, int input, FuzzInput& in, Model& m) {
  const LensInput& lens = kLensInputs[input - 6];
  const bool allowed = onSource || !m.connected[input];
  bool accepted;
  if (lens.nodeHolds == kColor) {
    const std::array<double, 3> value = {in.value(), in.value(), in.value()};
    trail += std::string(" set ") + lens.name + "=" + reference::describe(value[0]) + "," +
             reference::describe(value[1]) + "," + reference::describe(value[2]);
    accepted = host.scene().setComponents(target, lens.name, value);
    if (accepted) {
      for (int c = 0; c < 3; ++c) {
        m.nodeLens[input - 6][c] = held(kColor, value[c]);
      }
    }
  } else {
    const double value = in.value();
    trail += std::string(" set ") + (onSource ? "source " : "") + lens.name + "=" +
             reference::describe(value);
    accepted = host.scene().setDouble(target, lens.name, value);
    if (accepted) {
      if (onSource) {
        m.sourceLens[input - 6] = held(lens.sourceHolds, value);
      } else {
        m.nodeLens[input - 6][0] = held(lens.nodeHolds, value);
      }
    }
  }
  if (accepted != allowed) {
    fail(std::string("setting ") + lens.name + (accepted ? " was allowed" : " was refused"));
  }
}

void set(HostSession& host, NodeId target, bool onCamera, int input, FuzzInput& in, Model& m) {
  reference::Camera& held = onCamera ? m.camera : m.node;
  const char* const name = (onCamera ? kCameraAttributes : kNodeAttributes)[input];
  const bool allowed = onCamera || !m.connected[input];
  bool accepted;
  if (input == 0) {
    const int entry = in.byte() % 16;
    reference::Camera next = held;
    next.matrix[entry / 4][entry % 4] = in.value();
    trail += std::string(" set ") + name + "[" + std::to_string(entry) +
             "]=" + reference::describe(next.matrix[entry / 4][entry % 4]);
    // A camera's worldMatrix is its transform's matrix.
    accepted = onCamera ? host.placeCamera(target, next.matrix)
                        : host.scene().setMatrix(target, name, next.matrix);
    if (accepted) {
      std::memcpy(held.matrix, next.matrix, sizeof held.matrix);
    }
  } else {
    const double value = in.value();
    trail += std::string(" set ") + name + "=" + reference::describe(value);
    accepted = host.scene().setDouble(target, name, value);
    if (accepted) {
      *scalarField(held, input) = value;
    }
  }
  if (accepted != allowed) {
    fail(std::string("setting ") + name + (accepted ? " was allowed" : " was refused"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HostSession& host = session();
  trail.clear();
  const NodeId camera = host.scene().createNode("camera");
  const NodeId resolution = host.scene().createNode("resolution");
  const NodeId node = host.scene().createNode("vistrelNode");
  if (camera < 0 || resolution < 0 || node < 0) {
    fail("cannot create the nodes");
  }
  Model m = startingModel();

  FuzzInput in(data, size);
  for (int op = 0; op < kMaxOperations && !in.empty(); ++op) {
    const std::uint8_t code = in.byte();
    const int input = code / 5 % kInputs;
    const Source source = input < 6 ? kFromCamera : kLensInputs[input - 6].source;
    const NodeId sourceNode = source == kFromResolution ? resolution : camera;
    if (source == kNoSource && (code % 5 == 1 || code % 5 == 2)) {
      continue;  // a display option has nothing to be set on or connected from
    }
    switch (code % 5) {
      case 0:
        if (input < 6) {
          set(host, node, false, input, in, m);
        } else {
          setLens(host, node, false, input, in, m);
        }
        break;
      case 1:
        if (input < 6) {
          set(host, camera, true, input, in, m);
        } else {
          setLens(host, sourceNode, true, input, in, m);
        }
        break;
      case 2: {
        trail += std::string(" connect ") + nodeName(input);
        const bool made =
            host.scene().connect(sourceNode, sourceName(input), node, nodeName(input));
        if (made == m.connected[input]) {
          fail(made ? "connected twice" : "connection refused");
        }
        m.connected[input] = true;
        break;
      }
      case 3: {
        trail += std::string(" disconnect ") + nodeName(input);
        const bool broken = host.scene().disconnect(node, nodeName(input));
        if (broken != m.connected[input]) {
          fail(broken ? "disconnected what was not connected" : "disconnection refused");
        }
        m.connected[input] = false;
        break;
      }
      default:
        // The host's five styles and the rest of the enumeration's range.
        draw(host, node, m, in.byte() % 8);
        break;
    }
  }
  draw(host, node, m, in.byte() % 8);

  if (!host.scene().destroyNode(node) || !host.scene().destroyNode(camera) ||
      !host.scene().destroyNode(resolution)) {
    fail("cannot destroy the nodes");
  }
  if (!host.errorOutput().empty()) {
    fail("the host's error output received: " + host.errorOutput());
  }
  resetRecordedGL();
  return 0;
}
