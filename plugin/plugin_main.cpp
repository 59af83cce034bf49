#include "plugin_main.h"

#include "frustum_command.h"
#include "locator_node.h"
#include "plugin_ui.h"
#include "vistrel_deliverable.h"

// Defines MApiVersion from the SDK's own version, and on Windows the DLL entry point.
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxNode.h>
#include <maya/MStringArray.h>

MStatus initializePlugin(MObject obj) {
  MStatus status;
  MFnPlugin plugin(obj, VISTREL_VENDOR, VISTREL_PLUGIN_VERSION, "Any");
  status = plugin.registerNode(VISTREL_NODE_TYPE_NAME, vistrelNode::id, vistrelNode::creator,
                               vistrelNode::initialize, MPxNode::kLocatorNode);
  if (!status) {
    status.perror("registerNode");
    return status;
  }
  status = plugin.registerCommand(vistrelFrustum::name, vistrelFrustum::creator);
  if (!status) {
    status.perror("registerCommand");
    // The host is left as it was before the load.
    plugin.deregisterNode(vistrelNode::id);
    return status;
  }
  // The procedures exist before registerUI names them.
  status = defineVistrelUiProcedures();
  if (!status) {
    status.perror("executeCommand");
  } else {
    status = plugin.registerUI(kVistrelMenuCreationProcedure, kVistrelMenuDeletionProcedure);
    if (!status) {
      status.perror("registerUI");
    }
  }
  if (!status) {
    plugin.deregisterCommand(vistrelFrustum::name);
    plugin.deregisterNode(vistrelNode::id);
  }
  return status;
}

namespace {

// What a user must do before the plug-in can go: "2 vistrelNode nodes are still in the scene:
// ...". The count is the scene's, as the host lists it (nodes undone and kept for redo are not in
// it); when the host cannot list them, the message goes without it.
void sayNodesRemain() {
  MStringArray nodes;
  const bool counted = MGlobal::executeCommand("ls -type " VISTREL_NODE_TYPE_NAME, nodes);
  if (counted && nodes.length() == 0) {
    return;
  }
  MString text;
  if (counted) {
    text += static_cast<int>(nodes.length());
    text += " ";
  }
  text += VISTREL_NODE_TYPE_NAME;
  text += counted && nodes.length() == 1 ? " node is still in the scene: delete it"
                                         : " nodes are still in the scene: delete them";
  text += " before unloading the plug-in";
  MGlobal::displayError(text);
}

}  // namespace

// Either both go or the plug-in stays whole, so that unloading can be tried again (for instance
// once the scene's vistrelNodes are deleted).
MStatus uninitializePlugin(MObject obj) {
  MStatus status;
  MFnPlugin plugin(obj, "Unknown", "Unknown", "Any");
  status = plugin.deregisterCommand(vistrelFrustum::name);
  if (!status) {
    status.perror("deregisterCommand");
    return status;
  }
  status = plugin.deregisterNode(vistrelNode::id);
  if (!status) {
    status.perror("deregisterNode");
    sayNodesRemain();
    const MStatus restored = plugin.registerCommand(vistrelFrustum::name, vistrelFrustum::creator);
    if (!restored) {
      restored.perror("registerCommand");
    }
  }
  return status;
}
