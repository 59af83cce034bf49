#include "plugin_main.h"

#include "locator_node.h"
#include "vistrel_deliverable.h"

#include <maya/MFnPlugin.h>
#include <maya/MPxNode.h>

#ifdef _WIN32
#include <windows.h>

// Nothing to set up or tear down per process or thread.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) {
  return TRUE;
}
#endif

const char MApiVersion[] = VISTREL_API_VERSION;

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
