// Arbitrary bytes -> a session with the 7.0 module's vistrelNode and a camera: values set on the
// node's attributes or on the camera, attributes connected and disconnected one by one, draws in
// any style. A model of what the node holds predicts every answer of the host and every vertex
// drawn (frustum_reference.h). A failed check prints the case and aborts, so libFuzzer keeps
// the input.
//
// Layout, front to back (see fuzz_input.h for values): an operation byte, op % 5 the kind and
// op / 5 % 6 the attribute in the node's order; a set is followed by a matrix entry byte
// (matrix only) and a value, a draw by a style byte. A final draw follows the last operation.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "reliability_support.h"

namespace {

using namespace reliability;

const int kMaxOperations = 64;

// What each side holds, and which of the node's inputs are fed by the camera.
struct Model {
  reference::Camera node;
  reference::Camera camera;
  bool connected[6];
};

// The defaults: a cameraMatrix never given a value reads as the identity.
Model startingModel() {
  const reference::Camera node = {
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, nearestFloat(0.1), 1000.0, 0, 0, 0};
  const reference::Camera camera = {
      {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}, 0.1, 10000.0, 1.417, 0.945, 35.0};
  Model m = {node, camera, {false, false, false, false, false, false}};
  return m;
}

reference::Camera seen(const Model& m) {
  reference::Camera c = m.node;
  reference::Camera fed = throughNode(m.camera);
  if (m.connected[0]) {
    std::memcpy(c.matrix, fed.matrix, sizeof c.matrix);
  }
  for (int input = 1; input < 6; ++input) {
    if (m.connected[input]) {
      *scalarField(c, input) = *scalarField(fed, input);
    }
  }
  return c;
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

void draw(HostSession& host, NodeId node, const Model& m, int style) {
  trail += " draw(" + std::to_string(style) + ")";
  resetRecordedGL();
  HostView view = recordingView();
  if (!host.draw(node, view, static_cast<M3dView::DisplayStyle>(style))) {
    fail("the host refused to draw");
  }
  const std::string problem = checkRecordedDraw(seen(m), style);
  if (!problem.empty()) {
    fail("style " + std::to_string(style) + ": " + problem);
  }
}

// Sets one value (one matrix entry) on the node or the camera, which the host must allow exactly
// when the attribute is not the destination of a connection.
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
    accepted = host.setMatrix(target, name, next.matrix);
    if (accepted) {
      std::memcpy(held.matrix, next.matrix, sizeof held.matrix);
    }
  } else {
    const double value = in.value();
    trail += std::string(" set ") + name + "=" + reference::describe(value);
    accepted = host.setDouble(target, name, value);
    if (accepted) {
      *scalarField(held, input) = onCamera || input > 2 ? value : nearestFloat(value);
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
  const NodeId camera = host.createNode("camera");
  const NodeId node = host.createNode("vistrelNode");
  if (camera < 0 || node < 0) {
    fail("cannot create the nodes");
  }
  Model m = startingModel();

  FuzzInput in(data, size);
  for (int op = 0; op < kMaxOperations && !in.empty(); ++op) {
    const std::uint8_t code = in.byte();
    const int input = code / 5 % 6;
    switch (code % 5) {
      case 0:
        set(host, node, false, input, in, m);
        break;
      case 1:
        set(host, camera, true, input, in, m);
        break;
      case 2: {
        trail += std::string(" connect ") + kNodeAttributes[input];
        const bool made =
            host.connect(camera, kCameraAttributes[input], node, kNodeAttributes[input]);
        if (made == m.connected[input]) {
          fail(made ? "connected twice" : "connection refused");
        }
        m.connected[input] = true;
        break;
      }
      case 3: {
        trail += std::string(" disconnect ") + kNodeAttributes[input];
        const bool broken = host.disconnect(node, kNodeAttributes[input]);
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

  if (!host.destroyNode(node) || !host.destroyNode(camera)) {
    fail("cannot destroy the nodes");
  }
  if (!host.errorOutput().empty()) {
    fail("the host's error output received: " + host.errorOutput());
  }
  resetRecordedGL();
  return 0;
}
