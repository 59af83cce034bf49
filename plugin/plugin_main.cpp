#include "plugin_main.h"

#include "locator_node.h"
#include "vistrel_deliverable.h"

// Defines MApiVersion from the SDK's own version, and on Windows the DLL entry point.
#include <maya/MFnPlugin.h>
#include <maya/MPxNode.h>

MStatus initializePlugin(MObject obj) {
  MStatus status;
  MFnPlugin plugin(obj, VISTREL_VENDOR, "2.5", "Any");
  status = plugin.registerNode("vistrelNode", vistrelNode::id, vistrelNode::creator,
                               vistrelNode::initialize, MPxNode::kLocatorNode);
  if (!status) {
    status.perror("registerNode");
  }
  return status;
}

MStatus uninitializePlugin(MObject obj) {
  MStatus status;
  MFnPlugin plugin(obj, "Unknown", "Unknown", "Any");
  status = plugin.deregisterNode(vistrelNode::id);
  if (!status) {
    status.perror("deregisterNode");
  }
  return status;
}
