// The module's boundary with the host: the entry points it exports, undecorated. The API version
// text the host checks before loading a module, MApiVersion, is defined by <maya/MFnPlugin.h>.
// Compiles as C++98.
#ifndef VISTREL_PLUGIN_MAIN_H
#define VISTREL_PLUGIN_MAIN_H

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

// The host's ABI returns MStatus from unmangled entry points.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#elif defined(_MSC_VER)
#pragma warning(push)
#pragma warning(disable : 4190)  // C linkage returning a class
#endif

extern "C" {
// Registers vistrelNode, then the vistrelFrustum, vistrelInView and vistrelBake commands, defines
// the attribute-editor template and the menu's procedures (plugin_ui.h) and registers those with
// registerUI; a refusal is reported with "registerNode", "registerCommand", "executeCommand" or
// "registerUI" and returned, and what was registered before it is deregistered again.
PLUGIN_EXPORT MStatus initializePlugin(MObject obj);
// Deregisters the commands (last first), then the node type, reporting a refusal with
// "deregisterCommand" or "deregisterNode" and returning it; the commands deregistered before a
// refusal are registered again, so the plug-in stays whole.
PLUGIN_EXPORT MStatus uninitializePlugin(MObject obj);
}

#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(_MSC_VER)
#pragma warning(pop)
#endif

#endif
