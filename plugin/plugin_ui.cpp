#include "plugin_ui.h"

#include "locator_node.h"
#include "node_attributes.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

const char* const kVistrelMenuCreationProcedure = "vistrelCreateMenu";
const char* const kVistrelMenuDeletionProcedure = "vistrelDeleteMenu";

namespace {

// The attribute editor for a vistrelNode: the user's display options open, the camera's inputs
// (fed by connections, read rather than typed) collapsed, the matrix hidden. Each layout shows
// its groups of the node's attributes in this order, each group in the node's order.
struct EditorLayout {
  const char* label;
  const char* collapse;
  NodeAttributeEditorGroup groups[4];
  int groupCount;
};

const EditorLayout kEditorLayouts[] = {
    {"Display", "0", {kEditorFaces, kEditorEdges, kEditorShown, kEditorFocus}, 4},
    {"Camera", "1", {kEditorCamera}, 1},
};

// One line per attribute of the group: the start of the line, the attribute's name, its end.
void addLines(MString& mel, NodeAttributeEditorGroup group, const char* line) {
  for (unsigned i = 0; i < kNodeAttributeCount; ++i) {
    if (kNodeAttributes[i].editorGroup == group) {
      mel += line;
      mel += kNodeAttributes[i].longName;
      mel += "\";\n";
    }
  }
}

// Every attribute of the catalogue is named once, shown or suppressed, so none is left to the
// extra controls.
MString editorTemplate() {
  MString mel = "global proc AE" VISTREL_NODE_TYPE_NAME
                "Template(string $nodeName)\n"
                "{\n"
                "  editorTemplate -beginScrollLayout;\n";
  for (unsigned l = 0; l < sizeof kEditorLayouts / sizeof kEditorLayouts[0]; ++l) {
    const EditorLayout& layout = kEditorLayouts[l];
    mel += "  editorTemplate -beginLayout \"";
    mel += layout.label;
    mel += "\" -collapse ";
    mel += layout.collapse;
    mel += ";\n";
    for (int g = 0; g < layout.groupCount; ++g) {
      addLines(mel, layout.groups[g], "    editorTemplate -addControl \"");
    }
    mel += "  editorTemplate -endLayout;\n";
  }
  addLines(mel, kEditorSuppressed, "  editorTemplate -suppress \"");
  mel +=
      "  editorTemplate -addExtraControls;\n"
      "  editorTemplate -endScrollLayout;\n"
      "}\n";
  return mel;
}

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
    "  menuItem -label \"Select All Frustums\" -command \"select -r `ls "
    "-type " VISTREL_NODE_TYPE_NAME
    "`\"\n"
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
  const MStatus status = MGlobal::executeCommand(editorTemplate());
  if (!status) {
    return status;
  }
  return MGlobal::executeCommand(kMenu);
}
