// The plug-in in the host's UI, through the stand-in's MEL: the attribute-editor template it
// defines, the menu its registerUI procedures add and remove, batch loads, and refused steps.
#include "expected_camera_connections.h"
#include "host_test_support.h"

#include <maya/MGlobal.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using namespace host_test;
using vistrel_host::EditorLayout;
using vistrel_host::EditorLayoutEntry;
using vistrel_host::HostOperation;
using vistrel_host::MelMenu;

using Kind = EditorLayoutEntry::Kind;

// Where each control and suppression of the layout sits: the section it is in ("" for none).
std::multimap<std::string, std::string> sectionsOf(const EditorLayout& layout) {
  std::multimap<std::string, std::string> placed;
  std::vector<std::string> open;  // by depth
  for (const EditorLayoutEntry& e : layout.entries) {
    open.resize(static_cast<std::size_t>(e.depth));
    if (e.kind == Kind::Section) {
      open.push_back(e.name);
    } else {
      placed.emplace(e.name, open.empty() ? "" : open.back());
    }
  }
  return placed;
}

// Every attribute the host registered for vistrelNode is named by the template exactly once,
// shown or suppressed, and the template names nothing else: an attribute renamed on either side,
// or one added to the node without its line in the template, fails here.
TEST_F(InitializedModuleTest, TheTemplateLaysOutEachAttributeOnce) {
  const NodeId node = host.scene().createNode("vistrelNode");
  EditorLayout layout;
  ASSERT_TRUE(host.attributeEditorLayout(node, layout)) << host.errorOutput();
  std::printf("attribute editor for %s:\n", host.scene().nameOf(node).c_str());
  for (const std::string& line : layout.describe()) {
    std::printf("  %s\n", line.c_str());
  }

  const std::vector<vistrel_host::AttributeInfo> attributes =
      host.scene().typeInfo("vistrelNode")->attributes;
  ASSERT_FALSE(attributes.empty());
  std::map<std::string, int> named;
  for (const EditorLayoutEntry& e : layout.entries) {
    if (e.kind == Kind::ExtraControl) {
      ADD_FAILURE() << e.name << " is left to the extra controls: the template does not name it";
    } else if (e.kind != Kind::Section) {
      const auto attribute = std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) {
        return a.longName == e.name || a.shortName == e.name;
      });
      if (attribute == attributes.end()) {
        ADD_FAILURE() << "the template names " << e.name << ", which vistrelNode lacks";
      } else {
        ++named[attribute->longName];
      }
    }
  }
  for (const vistrel_host::AttributeInfo& attribute : attributes) {
    EXPECT_EQ(named[attribute.longName], 1) << attribute.longName << " shown or suppressed once";
  }

  // The user's display options open, the camera's inputs collapsed, its matrix hidden.
  const std::multimap<std::string, std::string> placed = sectionsOf(layout);
  auto sectionOf = [&](const std::string& name) {
    const auto found = placed.find(name);
    return found != placed.end() ? found->second : "(not in the layout)";
  };
  for (const char* name : {"farDisplayLimit", "faceColor", "faceOpacity"}) {
    EXPECT_EQ(sectionOf(name), "Display") << name;
  }
  for (const auto& [from, to] : expectedCameraConnections()) {
    if (to != "cameraMatrix") {
      EXPECT_EQ(sectionOf(to), "Camera") << to;
    }
  }
  EXPECT_EQ(sectionOf("deviceAspectRatio"), "Camera");
  const std::vector<std::string> lines = layout.describe();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Display (open)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Camera (collapsed)"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "suppressed: cameraMatrix"), lines.end());
  EXPECT_EQ(lines.back(), "Extra Attributes (collapsed)") << "no attribute is left over";
  EXPECT_EQ(host.errorOutput(), "");
}

const char* const kMenuItems[][2] = {
    {"Frustum for Selected Cameras", "vistrelFrustum"},
    {"Film Gate Frustum for Selected Cameras", "vistrelFrustum -fg"},
    {"Select All Frustums", "select -r `ls -type vistrelNode`"},
    {"Select What the Camera Sees",
     "vistrelInView -select -startTime `playbackOptions -q -min` -endTime "
     "`playbackOptions -q -max`"},
    {"Bake Frustum to Mesh", "vistrelBake"},
};

// The menu after a load with the UI; each item's command does what its label says, run as the
// host runs a menu item's command; the unload takes the menu away.
TEST_F(InitializedModuleTest, TheMenuMakesAndSelectsFrustumsAndGoesWithThePlugin) {
  std::vector<MelMenu> menus = host.menus();
  ASSERT_EQ(menus.size(), 1u);
  std::printf("menu \"%s\" (%s) in %s:\n", menus[0].label.c_str(), menus[0].name.c_str(),
              menus[0].parent.c_str());
  for (const auto& item : menus[0].items) {
    std::printf("  %s  ->  %s\n", item.label.c_str(), item.command.c_str());
  }
  EXPECT_EQ(menus[0].parent, "MayaWindow");
  EXPECT_EQ(menus[0].label, "Vistrel");
  ASSERT_EQ(menus[0].items.size(), std::size(kMenuItems));
  for (std::size_t i = 0; i < std::size(kMenuItems); ++i) {
    EXPECT_EQ(menus[0].items[i].label, kMenuItems[i][0]);
    EXPECT_EQ(menus[0].items[i].command, kMenuItems[i][1]);
  }

  const NodeId first = host.scene().createNode("camera");
  const NodeId second = host.scene().createNode("camera");
  ASSERT_EQ(host.runMel("select -r " + host.scene().nameOf(first)).status, VH_SUCCESS);
  ASSERT_EQ(host.runMel(menus[0].items[0].command).status, VH_SUCCESS) << host.errorOutput();
  ASSERT_EQ(host.runMel("select -r " + host.scene().nameOf(second)).status, VH_SUCCESS);
  ASSERT_EQ(host.runMel(menus[0].items[1].command).status, VH_SUCCESS) << host.errorOutput();
  const NodeId fitted = host.scene().nodeNamed("camera1FrustumShape");
  const NodeId gate = host.scene().nodeNamed("camera2FrustumShape");
  ASSERT_GE(fitted, 0);
  ASSERT_GE(gate, 0);
  const std::vector<std::string> scene = host.scene().describeScene();
  auto has = [&](const std::string& line) {
    return std::find(scene.begin(), scene.end(), line) != scene.end();
  };
  EXPECT_TRUE(has("defaultResolution.deviceAspectRatio -> camera1FrustumShape.deviceAspectRatio"));
  EXPECT_FALSE(has("defaultResolution.deviceAspectRatio -> camera2FrustumShape.deviceAspectRatio"))
      << "the film gate item leaves the resolution out";
  EXPECT_TRUE(has("cameraShape2.focalLength -> camera2FrustumShape.focalLength"));

  ASSERT_EQ(host.runMel("select -r " + host.scene().nameOf(first)).status, VH_SUCCESS);
  ASSERT_EQ(host.runMel(menus[0].items[2].command).status, VH_SUCCESS) << host.errorOutput();
  EXPECT_EQ(vistrel_host::HostCore::instance().selection().nodes(),
            (std::vector<NodeId>{fitted, gate}));

  // What camera1 sees over the playback range becomes the selection, the current time stays;
  // the bake item makes camera1's mesh.
  ASSERT_EQ(host.runMel("polyCube -n seen; setAttr seen.translateZ -10; "
                        "polyCube -n later; setAttr later.translateZ -10; "
                        "setAttr later.translateX 200; "
                        "setKeyframe -attribute translateX -time 1 -value 0 camera1; "
                        "setKeyframe -attribute translateX -time 50 -value 200 camera1; "
                        "playbackOptions -min 1 -max 50; currentTime 1; select -r camera1")
                .status,
            VH_SUCCESS)
      << host.errorOutput();
  ASSERT_EQ(host.runMel(menus[0].items[3].command).status, VH_SUCCESS) << host.errorOutput();
  EXPECT_EQ(host.runMel("ls -sl -long").result, (std::vector<std::string>{"|seen", "|later"}));
  EXPECT_EQ(host.runMel("currentTime -q").result, std::vector<std::string>{"1"});
  ASSERT_EQ(host.runMel("select -r camera1; " + menus[0].items[4].command).status, VH_SUCCESS)
      << host.errorOutput();
  EXPECT_GE(host.scene().nodeNamed("camera1FrustumMesh"), 0);

  // Refused while frustums are in the scene, the plug-in stays, and its menu with it.
  EXPECT_FALSE(host.uninitializePlugin(module));
  EXPECT_EQ(host.menus().size(), 1u);
  host.scene().destroyNode(fitted);
  host.scene().destroyNode(gate);
  host.clearErrorOutput();
  ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
  EXPECT_TRUE(host.menus().empty());
  EXPECT_EQ(host.errorOutput(), "");
  ASSERT_TRUE(host.unloadModule(module));
}

// In batch mode the host has no UI: the load adds no menu and says nothing, the unload removes
// none; the template is still defined, for a UI session that shows the node later.
TEST_F(ModuleTest, ABatchLoadAddsNoMenu) {
  host.setBatch(true);
  EXPECT_EQ(MGlobal::mayaState(), MGlobal::kBatch);
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  EXPECT_TRUE(host.menus().empty());
  ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(host.errorOutput(), "");
  host.setBatch(false);
  EXPECT_EQ(MGlobal::mayaState(), MGlobal::kInteractive);
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(host.menus().size(), 1u);
}

struct RefusedStep {
  HostOperation op;
  const char* perror;
};

// A step the host refuses unwinds the load: no type, no command, no menu, and the module can be
// unloaded; a later load succeeds whole.
TEST_F(ModuleTest, ARefusedUiStepLeavesThePluginUnloaded) {
  const RefusedStep kSteps[] = {
      {HostOperation::ExecuteCommand, "executeCommand: Failure\n"},
      {HostOperation::RegisterUI, "registerUI: Failure\n"},
  };
  for (const RefusedStep& step : kSteps) {
    SCOPED_TRACE(vistrel_host::operationName(step.op));
    host.clearErrorOutput();
    host.scene().faults().inject(step.op);
    EXPECT_FALSE(host.initializePlugin(module));
    EXPECT_EQ(host.errorOutput(), step.perror);
    EXPECT_TRUE(host.scene().commandNames().empty());
    EXPECT_FALSE(host.scene().typeInfo("vistrelNode").has_value());
    EXPECT_TRUE(host.menus().empty());
    std::string error;
    ASSERT_TRUE(host.unloadModule(module, &error)) << error;
    module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
  }
  host.clearErrorOutput();
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(host.menus().size(), 1u);
  EXPECT_TRUE(host.scene().typeInfo("vistrelNode").has_value());
}

}  // namespace
