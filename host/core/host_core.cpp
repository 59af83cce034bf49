// The core's life: one per process, made with the host's built-in types, and reset to that
// state between tests (every node destroyed, every type, plug-in object, fault and count
// forgotten). The SDK libraries of the loaded version install the bridges through which the core
// calls plug-in code.
#include "core_internal.h"

namespace vistrel_host {

HostCore& HostCore::instance() {
  static HostCore core;
  return core;
}

HostCore::HostCore() {
  addBuiltInTypes();
}

void HostCore::reset() {
  undo_.flush();
  while (!nodes_.empty()) {
    destroyNode(nodes_.begin()->first);
  }
  selection_.clear();
  dagChanged();     // node ids start again at 1
  units_.reset();
  commands_.clear();
  result_.clear();
  types_.clear();
  pending_.reset();
  plugins_.clear();
  nextPlugin_ = 0;
  faults_.reset();
  nextNode_ = 1;
  defaultResolution_ = -1;
  time_.reset();
  curves_.clear();
  meshes_.clear();
  addBuiltInTypes();
}

void HostCore::installNodeBridge(int apiVersion, const VhNodeBridge* bridge) {
  nodeBridge_ = bridge;
  bridgeApiVersion_ = apiVersion;
}

void HostCore::installLocatorBridge(int apiVersion, const VhLocatorBridge* bridge) {
  locatorBridge_ = bridge;
  bridgeApiVersion_ = apiVersion;
}

}  // namespace vistrel_host

void vh_install_node_bridge(int apiVersion, const VhNodeBridge* bridge) {
  core().installNodeBridge(apiVersion, bridge);
}

void vh_install_locator_bridge(int apiVersion, const VhLocatorBridge* bridge) {
  core().installLocatorBridge(apiVersion, bridge);
}

void vh_install_command_bridge(int, const VhCommandBridge* bridge) {
  core().installCommandBridge(bridge);
}
