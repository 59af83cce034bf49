#include "plugin_ui.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

const char* const kVistrelMenuCreationProcedure = "vistrelCreateMenu";
const char* const kVistrelMenuDeletionProcedure = "vistrelDeleteMenu";

namespace {

// The attribute editor for a vistrelNode: the user's display options open, the camera's inputs
// (fed by connections, read rather than typed) collapsed, the matrix hidden. Each of the node's
// attributes is named once here, shown or suppressed; a new attribute is one line.
const char kTemplate[] =
    "global proc AEvistrelNodeTemplate(string $nodeName)\n"
    "{\n"
    "  editorTemplate -beginScrollLayout;\n"
    "  editorTemplate -beginLayout \"Display\" -collapse 0;\n"
    "    editorTemplate -addControl \"farDisplayLimit\";\n"
    "    editorTemplate -addControl \"faceColor\";\n"
    "    editorTemplate -addControl \"faceOpacity\";\n"
    "    editorTemplate -addControl \"lineWidth\";\n"
    "    editorTemplate -addControl \"useEdgeColor\";\n"
    "    editorTemplate -addControl \"edgeColor\";\n"
    "    editorTemplate -addControl \"showLabel\";\n"
    "    editorTemplate -addControl \"selectedOnly\";\n"
    "    editorTemplate -addControl \"hideInOwnView\";\n"
    "    editorTemplate -addControl \"showFocus\";\n"
    "    editorTemplate -addControl \"circleOfConfusion\";\n"
    "  editorTemplate -endLayout;\n"
    "  editorTemplate -beginLayout \"Camera\" -collapse 1;\n"
    "    editorTemplate -addControl \"nearClip\";\n"
    "    editorTemplate -addControl \"farClip\";\n"
    "    editorTemplate -addControl \"horizontalFilmAperture\";\n"
    "    editorTemplate -addControl \"verticalFilmAperture\";\n"
    "    editorTemplate -addControl \"focalLength\";\n"
    "    editorTemplate -addControl \"filmFit\";\n"
    "    editorTemplate -addControl \"deviceAspectRatio\";\n"
    "    editorTemplate -addControl \"lensSqueezeRatio\";\n"
    "    editorTemplate -addControl \"horizontalFilmOffset\";\n"
    "    editorTemplate -addControl \"verticalFilmOffset\";\n"
    "    editorTemplate -addControl \"cameraScale\";\n"
    "    editorTemplate -addControl \"orthographic\";\n"
    "    editorTemplate -addControl \"orthographicWidth\";\n"
    "    editorTemplate -addControl \"focusDistance\";\n"
    "    editorTemplate -addControl \"fStop\";\n"
    "  editorTemplate -endLayout;\n"
    "  editorTemplate -suppress \"cameraMatrix\";\n"
    "  editorTemplate -addExtraControls;\n"
    "  editorTemplate -endScrollLayout;\n"
    "}\n";

// A menu of the plug-in's own in the main window's menu bar, found there in every host version
// and whatever menu set is showing, and removed whole. Selecting what the camera sees asks the
// host for its playback range when the item is chosen, in the time unit the command reads. 5.0's
// registerUI has no batch-mode procedures, so the creation procedure itself does nothing without
// the UI.
const char kMenu[] =
    "global proc vistrelCreateMenu()\n"
    "{\n"
    "  global string $gMainWindow;\n"
    "  if (`about -batch`) return;\n"
    "  menu -label \"Vistrel\" -parent $gMainWindow -tearOff true vistrelMenu;\n"
    "  menuItem -label \"Frustum for Selected Cameras\" -command \"vistrelFrustum\"\n"
    "      vistrelFrustumItem;\n"
    "  menuItem -label \"Film Gate Frustum for Selected Cameras\"\n"
    "      -command \"vistrelFrustum -fg\" vistrelFilmGateFrustumItem;\n"
    "  menuItem -label \"Select All Frustums\" -command \"select -r `ls -type vistrelNode`\"\n"
    "      vistrelSelectFrustumsItem;\n"
    "  menuItem -label \"Select What the Camera Sees\"\n"
    "      -command \"vistrelInView -select -startTime `playbackOptions -q -min` -endTime "
    "`playbackOptions -q -max`\"\n"
    "      vistrelSelectInViewItem;\n"
    "  menuItem -label \"Bake Frustum to Mesh\" -command \"vistrelBake\" vistrelBakeItem;\n"
    "  setParent -menu ..;\n"
    "}\n"
    "global proc vistrelDeleteMenu()\n"
    "{\n"
    "  if (`about -batch`) return;\n"
    "  deleteUI -menu vistrelMenu;\n"
    "}\n";

}  // namespace

MStatus defineVistrelUiProcedures() {
  const MStatus status = MGlobal::executeCommand(kTemplate);
  if (!status) {
    return status;
  }
  return MGlobal::executeCommand(kMenu);
}
