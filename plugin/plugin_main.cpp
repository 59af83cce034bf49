#include "plugin_main.h"

#include "bake_command.h"
#include "frustum_command.h"
#include "in_view_command.h"
#include "locator_node.h"
#include "plugin_ui.h"
#include "vistrel_deliverable.h"

// Defines MApiVersion from the SDK's own version, and on Windows the DLL entry point.
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxNode.h>
#include <maya/MStringArray.h>

namespace {

struct Command {
  const char* name;
  void* (*creator)();
};

// The commands in the order they are registered; they are deregistered the other way round.
const unsigned kCommandCount = 3;

void commands(Command table[kCommandCount]) {
  table[0].name = vistrelFrustum::name;
  table[0].creator = vistrelFrustum::creator;
  table[1].name = vistrelInView::name;
  table[1].creator = vistrelInView::creator;
  table[2].name = vistrelBake::name;
  table[2].creator = vistrelBake::creator;
}

// Deregisters the first count commands, last first.
void deregisterCommands(MFnPlugin& plugin, const Command table[kCommandCount], unsigned count) {
  while (count > 0) {
    --count;
    plugin.deregisterCommand(table[count].name);
  }
}

// Registers the commands from first on, in order; a refusal is reported with "perror" and the
// ones registered here go again.
MStatus registerCommands(MFnPlugin& plugin, const Command table[kCommandCount], unsigned first,
                         unsigned last) {
  for (unsigned i = first; i < last; ++i) {
    const MStatus status = plugin.registerCommand(table[i].name, table[i].creator);
    if (!status) {
      status.perror("registerCommand");
      for (unsigned j = i; j > first; --j) {
        plugin.deregisterCommand(table[j - 1].name);
      }
      return status;
    }
  }
  return MStatus::kSuccess;
}

}  // namespace

MStatus initializePlugin(MObject obj) {
  MStatus status;
  MFnPlugin plugin(obj, VISTREL_VENDOR, VISTREL_PLUGIN_VERSION, "Any");
  status = plugin.registerNode(VISTREL_NODE_TYPE_NAME, vistrelNode::id, vistrelNode::creator,
                               vistrelNode::initialize, MPxNode::kLocatorNode);
  if (!status) {
    status.perror("registerNode");
    return status;
  }
  Command table[kCommandCount];
  commands(table);
  status = registerCommands(plugin, table, 0, kCommandCount);
  if (!status) {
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
    deregisterCommands(plugin, table, kCommandCount);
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

// Either all go or the plug-in stays whole, so that unloading can be tried again (for instance
// once the scene's vistrelNodes are deleted).
MStatus uninitializePlugin(MObject obj) {
  MStatus status;
  MFnPlugin plugin(obj, "Unknown", "Unknown", "Any");
  Command table[kCommandCount];
  commands(table);
  for (unsigned i = kCommandCount; i > 0; --i) {
    status = plugin.deregisterCommand(table[i - 1].name);
    if (!status) {
      status.perror("deregisterCommand");
      registerCommands(plugin, table, i, kCommandCount);
      return status;
    }
  }
  status = plugin.deregisterNode(vistrelNode::id);
  if (!status) {
    status.perror("deregisterNode");
    sayNodesRemain();
    registerCommands(plugin, table, 0, kCommandCount);
  }
  return status;
}
