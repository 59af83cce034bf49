// host_load_check <module>: loads a module through the host runtime, checks what it registers
// against this build's deliverable texts, creates and destroys a node, and unloads it. Prints one
// line; exits 0 when everything matched.
#include "expected_deliverables.h"
#include "host_session.h"
#include "vistrel_deliverable.h"

#include <maya/MPxNode.h>

#include <iostream>
#include <string>

namespace {

int fail(const std::string& module, const std::string& what) {
  std::cerr << "host_load_check: " << module << ": " << what << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
    std::cerr << "usage: host_load_check <module file>\n";
    return 2;
  }
  const std::string path = argv[1];
  vistrel_host::HostSession host;
  std::string error;
  const vistrel_host::ModuleId module = host.loadModule(path, &error);
  if (module < 0) {
    return fail(path, error);
  }
  const ExpectedDeliverable expected = expectedDeliverable(VISTREL_MODULE_NAME);
  if (host.apiVersion(module) != expected.apiVersion) {
    return fail(path, "MApiVersion is \"" + host.apiVersion(module) + "\", expected \"" +
                          expected.apiVersion + "\"");
  }
  if (!host.initializePlugin(module)) {
    return fail(path, "initializePlugin failed: " + host.errorOutput());
  }
  const auto sets = host.functionSets(module);
  if (sets.size() != 1 || sets[0].vendor != expected.vendor || sets[0].version != "2.5") {
    return fail(path, "registered with the wrong vendor or version");
  }
  const auto type = host.scene().typeInfo("vistrelNode");
  if (!type || type->id != 0x29191u || type->kind != MPxNode::kLocatorNode ||
      type->attributes.size() != kExpectedNodeAttributeCount) {
    return fail(path, "vistrelNode is not registered as expected");
  }
  const vistrel_host::NodeId node = host.scene().createNode("vistrelNode", &error);
  if (node < 0 || !host.scene().destroyNode(node)) {
    return fail(path, "cannot create a vistrelNode: " + error);
  }
  if (!host.uninitializePlugin(module) || !host.unloadModule(module, &error)) {
    return fail(path, "uninitialize or unload failed: " + host.errorOutput() + error);
  }
  std::cout << path << ": MApiVersion " << expected.apiVersion << ", vistrelNode registered by \""
            << expected.vendor << "\", created, destroyed and unloaded\n";
  return 0;
}
