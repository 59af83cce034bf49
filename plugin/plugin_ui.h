// The plug-in's place in the host's UI, as MEL that the module hands the host when it loads, so
// that the module stays the whole install: the attribute-editor template of vistrelNode
// (AEvistrelNodeTemplate) and the procedures that add and remove the plug-in's menu, which
// MFnPlugin::registerUI names. Compiles as C++98.
#ifndef VISTREL_PLUGIN_UI_H
#define VISTREL_PLUGIN_UI_H

#include <maya/MStatus.h>

// The procedures for MFnPlugin::registerUI: the host runs the first once the plug-in has loaded
// with its UI, and the second before it unloads.
extern const char* const kVistrelMenuCreationProcedure;
extern const char* const kVistrelMenuDeletionProcedure;

// Defines the template and the two menu procedures through MGlobal::executeCommand; the host's
// status when it refuses them.
MStatus defineVistrelUiProcedures();

#endif
