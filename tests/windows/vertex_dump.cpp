// Loads a module through the stand-in host runtime, draws a node fed by each of a table of
// cameras in every display style, and prints every call that the recording GL received with its
// arguments as hexadecimal bits. The same program on Linux and, under Wine, on Windows: the two
// outputs must be identical for the same deliverable.
//
//   vertex_dump MODULE
#include "scenario_support.h"

#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using vistrel_host::HostSession;
using vistrel_host::NodeId;

// Prints one draw's calls; false if the host refused the draw.
bool dump(HostSession& host, NodeId node, const std::string& label) {
  for (int style = 0; style <= 4; ++style) {
    vistrel_host::HostView view = scenario::recordingView();
    resetRecordedGL();
    if (!host.draw(node, view, style)) {
      std::cerr << "vertex_dump: the host refused to draw " << label << "\n";
      return false;
    }
    for (const RecordedGLCall& call : scenario::recordedCalls()) {
      std::cout << label << " style " << style << ": " << scenario::describeCall(call) << "\n";
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  if (argc != 2 || argv[1][0] == '-') {
    std::cerr << "usage: vertex_dump MODULE\n";
    return 2;
  }
  HostSession host;
  std::string error;
  const vistrel_host::ModuleId module = host.loadModule(argv[1], &error);
  if (module < 0) {
    std::cerr << "vertex_dump: " << error << "\n";
    return 1;
  }
  if (!host.initializePlugin(module)) {
    std::cerr << "vertex_dump: initializePlugin failed for " << argv[1] << "\n";
    return 1;
  }
  std::cout << "MApiVersion " << host.apiVersion(module) << "\n";
  for (const scenario::CameraCase& c : scenario::cameraCases()) {
    const NodeId camera = scenario::createCamera(host, c, &error);
    const NodeId node = host.createNode("vistrelNode", &error);
    if (camera < 0 || node < 0 || !host.connectCamera(camera, node, &error)) {
      std::cerr << "vertex_dump: " << c.name << ": " << error << "\n";
      return 1;
    }
    if (!dump(host, node, c.name)) {
      return 1;
    }
    host.destroyNode(node);
    host.destroyNode(camera);
  }
  const NodeId loose = host.createNode("vistrelNode", &error);
  if (loose < 0 || !dump(host, loose, "unconnected")) {
    std::cerr << "vertex_dump: unconnected node: " << error << "\n";
    return 1;
  }
  host.destroyNode(loose);
  if (!host.uninitializePlugin(module)) {
    std::cerr << "vertex_dump: uninitializePlugin failed for " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
