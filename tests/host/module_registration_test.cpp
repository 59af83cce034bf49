// Loading a module and what its entry points hand the host.
#include "host_test_support.h"

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MPxNode.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

using namespace host_test;
using vistrel_host::NodeTypeInfo;
using vistrel_host::PluginFunctionSetRecord;

TEST_F(ModuleTest, ExportsTheApiVersionOfItsHost) {
  const ExpectedDeliverable expected = expectedDeliverable(VISTREL_MODULE_NAME);
  EXPECT_EQ(host.apiVersion(module), expected.apiVersion) << VISTREL_MODULE_PATH;
  EXPECT_EQ(std::to_string(MAYA_API_VERSION), expected.apiVersion)
      << "the test and the module must be built against the same host version";
}

TEST_F(ModuleTest, RegistersTheLocatorTypeWithItsValues) {
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();

  const std::vector<PluginFunctionSetRecord> sets = host.functionSets(module);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].vendor, expectedDeliverable(VISTREL_MODULE_NAME).vendor);
  EXPECT_EQ(sets[0].version, "2.5");
  EXPECT_EQ(sets[0].requiredApiVersion, "Any");

  const std::optional<NodeTypeInfo> type = host.scene().typeInfo("vistrelNode");
  ASSERT_TRUE(type.has_value());
  EXPECT_EQ(type->id, 0x29191u);
  EXPECT_EQ(type->kind, MPxNode::kLocatorNode);
  EXPECT_FALSE(type->hasClassification);
  EXPECT_EQ(host.typesOf(module), std::vector<std::string>{"vistrelNode"});
  EXPECT_EQ(host.commandsOf(module),
            (std::vector<std::string>{"vistrelFrustum", "vistrelInView", "vistrelBake"}));
  EXPECT_EQ(host.errorOutput(), "");
}

// The host's calls, in order: the node type first, then the command; going, the other way round.
TEST_F(ModuleTest, RegistersTheCommandAfterTheTypeAndDeregistersItBefore) {
  using vistrel_host::HostOperation;
  const auto calls = [&] {
    return std::vector<int>{host.scene().faults().calls(HostOperation::RegisterNode),
                            host.scene().faults().calls(HostOperation::RegisterCommand),
                            host.scene().faults().calls(HostOperation::DeregisterCommand),
                            host.scene().faults().calls(HostOperation::DeregisterNode)};
  };
  const std::vector<int> before = calls();
  // The type's registration refused: the command is not tried.
  host.scene().faults().inject(HostOperation::RegisterNode);
  EXPECT_FALSE(host.initializePlugin(module));
  EXPECT_EQ(calls()[1], before[1]) << "registerCommand after a refused registerNode";
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(calls(), (std::vector<int>{before[0] + 2, before[1] + 3, before[2], before[3]}));
  // A command's deregistration refused: the node type is not tried.
  host.scene().faults().inject(HostOperation::DeregisterCommand);
  EXPECT_FALSE(host.uninitializePlugin(module));
  EXPECT_EQ(calls()[3], before[3]) << "deregisterNode after a refused deregisterCommand";
  ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(calls(),
            (std::vector<int>{before[0] + 2, before[1] + 3, before[2] + 4, before[3] + 1}));
  EXPECT_TRUE(host.commandsOf(module).empty());
}

// A refused registration of any of the three commands leaves the host as before the load; a
// refused deregistration of any leaves all three, so that unloading can be tried again.
TEST_F(ModuleTest, ARefusedCommandStepLeavesAllOrNone) {
  using vistrel_host::HostOperation;
  const std::vector<std::string> all = {"vistrelFrustum", "vistrelInView", "vistrelBake"};
  for (int nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE("registerCommand call " + std::to_string(nth) + " refused");
    host.clearErrorOutput();
    host.scene().faults().inject(HostOperation::RegisterCommand, nth);
    EXPECT_FALSE(host.initializePlugin(module));
    host.scene().faults().clear();
    EXPECT_EQ(host.errorOutput(), "registerCommand: Failure\n");
    EXPECT_TRUE(host.commandsOf(module).empty());
    EXPECT_FALSE(host.scene().typeInfo("vistrelNode").has_value());
  }
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  for (int nth = 1; nth <= 3; ++nth) {
    SCOPED_TRACE("deregisterCommand call " + std::to_string(nth) + " refused");
    host.clearErrorOutput();
    host.scene().faults().inject(HostOperation::DeregisterCommand, nth);
    EXPECT_FALSE(host.uninitializePlugin(module));
    host.scene().faults().clear();
    EXPECT_EQ(host.errorOutput(), "deregisterCommand: Failure\n");
    std::vector<std::string> commands = host.commandsOf(module);
    std::sort(commands.begin(), commands.end());
    std::vector<std::string> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(commands, sorted);
    EXPECT_TRUE(host.scene().typeInfo("vistrelNode").has_value());
  }
  ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
  EXPECT_TRUE(host.commandsOf(module).empty());
}

TEST_F(ModuleTest, UninitializeDeregistersWithUnknownVendorAndVersion) {
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();

  const std::vector<PluginFunctionSetRecord> sets = host.functionSets(module);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[1].vendor, "Unknown");
  EXPECT_EQ(sets[1].version, "Unknown");
  EXPECT_EQ(sets[1].requiredApiVersion, "Any");
  EXPECT_FALSE(host.scene().typeInfo("vistrelNode").has_value());
  EXPECT_TRUE(host.typesOf(module).empty());
  EXPECT_EQ(host.errorOutput(), "");
}

struct ExpectedAttribute {
  const char* longName;
  const char* shortName;
  bool numeric;
  int type;               // a distance holds a double in the stand-in
  double numericDefault;  // as the host stores it; float attributes keep single precision
  bool displayOption;     // storable, set by the user; the camera inputs are connected instead
  bool distance = false;  // MFnUnitAttribute::kDistance, its default in centimetres
};

// The six camera inputs of old, the rest of the camera, then the display options; every default
// draws what the six alone draw.
const ExpectedAttribute kAttributes[] = {
    {"cameraMatrix", "cm", false, MFnData::kMatrix, 0.0, false},
    {"nearClip", "nc", true, MFnNumericData::kDouble, 0.1, false, true},
    {"farClip", "fc", true, MFnNumericData::kDouble, 1000.0, false, true},
    {"horizontalFilmAperture", "hfa", true, MFnNumericData::kDouble, 0.0, false},
    {"verticalFilmAperture", "vfa", true, MFnNumericData::kDouble, 0.0, false},
    {"focalLength", "fl", true, MFnNumericData::kDouble, 0.0, false},
    {"filmFit", "ff", true, MFnNumericData::kShort, 0.0, false},
    {"deviceAspectRatio", "dar", true, MFnNumericData::kDouble, 0.0, false},
    {"lensSqueezeRatio", "lsr", true, MFnNumericData::kDouble, 1.0, false},
    {"horizontalFilmOffset", "hfo", true, MFnNumericData::kDouble, 0.0, false},
    {"verticalFilmOffset", "vfo", true, MFnNumericData::kDouble, 0.0, false},
    {"cameraScale", "cs", true, MFnNumericData::kDouble, 1.0, false},
    {"orthographic", "o", true, MFnNumericData::kBoolean, 0.0, false},
    {"orthographicWidth", "ow", true, MFnNumericData::kDouble, 30.0, false, true},
    {"farDisplayLimit", "fdl", true, MFnNumericData::kDouble, 0.0, true, true},
    {"faceColor", "fcl", true, MFnNumericData::k3Float, 0.0, true},
    {"faceOpacity", "fop", true, MFnNumericData::kFloat, static_cast<double>(0.2f), true},
    {"focusDistance", "fd", true, MFnNumericData::kDouble, 5.0, false, true},
    {"fStop", "fs", true, MFnNumericData::kDouble, 5.6, false},
    {"showFocus", "sf", true, MFnNumericData::kShort, 0.0, true},
    {"circleOfConfusion", "coc", true, MFnNumericData::kDouble, 0.03, true},
    {"selectedOnly", "so", true, MFnNumericData::kBoolean, 0.0, true},
    {"hideInOwnView", "hov", true, MFnNumericData::kBoolean, 0.0, true},
    {"lineWidth", "lw", true, MFnNumericData::kFloat, 1.0, true},
    {"useEdgeColor", "uec", true, MFnNumericData::kBoolean, 0.0, true},
    {"edgeColor", "ec", true, MFnNumericData::k3Float, 0.0, true},
    {"showLabel", "sl", true, MFnNumericData::kBoolean, 0.0, true},
};

static_assert(std::size(kAttributes) == kExpectedNodeAttributeCount, "one count of the attributes");

TEST_F(ModuleTest, DeclaresItsInputsAndDisplayOptionsInOrderWithTheirFlags) {
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  const std::optional<NodeTypeInfo> type = host.scene().typeInfo("vistrelNode");
  ASSERT_TRUE(type.has_value());
  ASSERT_EQ(type->attributes.size(), std::size(kAttributes));
  for (std::size_t i = 0; i < std::size(kAttributes); ++i) {
    const ExpectedAttribute& want = kAttributes[i];
    const vistrel_host::AttributeInfo& got = type->attributes[i];
    SCOPED_TRACE(std::string("attribute ") + std::to_string(i) + " " + want.longName);
    EXPECT_EQ(got.longName, want.longName);
    EXPECT_EQ(got.shortName, want.shortName);
    EXPECT_EQ(got.numeric, want.numeric);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.unitType, want.distance ? MFnUnitAttribute::kDistance : 0);
    if (want.numeric) {
      EXPECT_EQ(got.numericDefault, want.numericDefault);
    } else {
      EXPECT_FALSE(got.hasMatrixDefault) << "the matrix has no default data";
    }
    EXPECT_EQ(got.storable, want.displayOption);
    EXPECT_TRUE(got.connectable);
    // Everything else keeps the host's defaults.
    EXPECT_TRUE(got.readable);
    EXPECT_TRUE(got.writable);
    EXPECT_FALSE(got.keyable);
    EXPECT_FALSE(got.hidden);
    EXPECT_TRUE(got.cached);
    EXPECT_FALSE(got.array);
  }
}

// The enumeration has the host camera's fields, and the colour the faces' green of old.
TEST_F(ModuleTest, FilmFitHasTheCameraFieldsAndFaceColorTheOldGreen) {
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  const std::optional<NodeTypeInfo> type = host.scene().typeInfo("vistrelNode");
  ASSERT_TRUE(type.has_value());
  ASSERT_EQ(type->attributes.size(), std::size(kAttributes));
  const vistrel_host::AttributeInfo& fit = type->attributes[6];
  EXPECT_TRUE(fit.enumeration);
  const std::vector<std::pair<std::string, int>> fields = {
      {"Fill", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Overscan", 3}};
  EXPECT_EQ(fit.enumFields, fields);
  const vistrel_host::AttributeInfo& color = type->attributes[15];
  EXPECT_EQ(color.components, 3);
  EXPECT_TRUE(color.usedAsColor);
  EXPECT_EQ(color.componentDefaults[0], static_cast<double>(0.05f));
  EXPECT_EQ(color.componentDefaults[1], static_cast<double>(0.6f));
  EXPECT_EQ(color.componentDefaults[2], static_cast<double>(0.2f));
}

// showFocus has its three fields, and the edge colour is the host's dormant locator colour.
TEST_F(ModuleTest, ShowFocusHasItsFieldsAndEdgeColorTheDormantColour) {
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  const std::optional<NodeTypeInfo> type = host.scene().typeInfo("vistrelNode");
  ASSERT_TRUE(type.has_value());
  ASSERT_EQ(type->attributes.size(), std::size(kAttributes));
  const vistrel_host::AttributeInfo& show = type->attributes[19];
  ASSERT_EQ(show.longName, "showFocus");
  EXPECT_TRUE(show.enumeration);
  const std::vector<std::pair<std::string, int>> fields = {{"Off", 0}, {"Plane", 1}, {"Range", 2}};
  EXPECT_EQ(show.enumFields, fields);
  const vistrel_host::AttributeInfo& color = type->attributes[25];
  ASSERT_EQ(color.longName, "edgeColor");
  EXPECT_EQ(color.components, 3);
  EXPECT_TRUE(color.usedAsColor);
  EXPECT_EQ(color.componentDefaults[0], 0.0);
  EXPECT_EQ(color.componentDefaults[1], static_cast<double>(0.016f));
  EXPECT_EQ(color.componentDefaults[2], static_cast<double>(0.376f));
}

// The static handles hold nothing until initialize, and let go only when the module unloads.
TEST(ModuleStaticHandles, AreNullUntilInitializeAndReleasedOnUnload) {
  HostSession host;
  const int baseline = host.attributeObjectsAlive();
  std::string error;
  const ModuleId module = host.loadModule(VISTREL_MODULE_PATH, &error);
  ASSERT_GE(module, 0) << error;
  EXPECT_EQ(host.attributeObjectsAlive(), baseline) << "after load, before initialize";

  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  // One object per attribute.
  const int attributes = static_cast<int>(std::size(kAttributes));
  EXPECT_EQ(host.attributeObjectsAlive(), baseline + attributes) << "after initialize";
  ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(host.attributeObjectsAlive(), baseline + attributes)
      << "the handles outlive deregistration";
  ASSERT_TRUE(host.unloadModule(module, &error)) << error;
  EXPECT_EQ(host.attributeObjectsAlive(), baseline) << "after unload";
}

TEST_F(ModuleTest, ASecondLoadOfTheLoadedModuleIsRefused) {
  std::string error;
  EXPECT_EQ(host.loadModule(VISTREL_MODULE_PATH, &error), -1);
  EXPECT_NE(error.find("already loaded"), std::string::npos) << error;
  EXPECT_TRUE(host.isLoaded(module));
}

TEST(ModuleLoading, RefusesAFileThatIsNotAPlugin) {
  HostSession host;
  std::string error;
  EXPECT_EQ(host.loadModule("/nonexistent/vistrel_win_7.so", &error), -1);
  EXPECT_NE(error.find("/nonexistent/vistrel_win_7.so"), std::string::npos) << error;
  // A shared library without the entry points.
  EXPECT_EQ(host.loadModule(RECORDING_GL_PATH, &error), -1);
  EXPECT_NE(error.find("not a plug-in"), std::string::npos) << error;
}

TEST_F(ModuleTest, UnloadIsRefusedWhileItsTypeIsRegistered) {
  ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  std::string error;
  EXPECT_FALSE(host.unloadModule(module, &error));
  EXPECT_NE(error.find("still registered"), std::string::npos) << error;
  ASSERT_TRUE(host.uninitializePlugin(module));
  EXPECT_TRUE(host.unloadModule(module, &error)) << error;
  EXPECT_FALSE(host.isLoaded(module));
}

}  // namespace
