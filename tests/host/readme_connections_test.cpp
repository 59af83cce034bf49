// The MEL lines the docs give a user: the command line the README leads with, run in the stand-in
// host, and the connections the page on the node (docs/the-node.md) lists for wiring by hand,
// made exactly as written; either way the node is fed the camera's values.
#include "expected_camera_connections.h"
#include "host_test_support.h"

#include <maya/M3dView.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace {

using namespace host_test;

std::vector<std::pair<std::string, std::string>> readmeConnections() {
  std::ifstream file(VISTREL_NODE_PAGE_PATH);
  std::stringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  const std::regex line(R"re(connectAttr \(\$shape \+ "\.([A-Za-z]+(\[0\])?)"\) )re"
                        R"re(\(\$frustum \+ "\.([A-Za-z]+)"\);)re");
  std::vector<std::pair<std::string, std::string>> connections;
  for (std::sregex_iterator it(readme.begin(), readme.end(), line), end; it != end; ++it) {
    connections.emplace_back((*it)[1].str(), (*it)[3].str());
  }
  return connections;
}

const std::vector<std::pair<std::string, std::string>> kWant = {
    {"worldMatrix[0]", "cameraMatrix"},
    {"nearClipPlane", "nearClip"},
    {"farClipPlane", "farClip"},
    {"horizontalFilmAperture", "horizontalFilmAperture"},
    {"verticalFilmAperture", "verticalFilmAperture"},
    {"focalLength", "focalLength"}};

// The first line of the README's MEL that runs the command.
std::string readmeCommandLine() {
  std::ifstream file(VISTREL_README_PATH);
  std::string line;
  bool inMel = false;
  while (std::getline(file, line)) {
    const std::size_t text = line.find_first_not_of(' ');
    const std::string trimmed = text == std::string::npos ? "" : line.substr(text);
    if (trimmed.rfind("```", 0) == 0) {
      inMel = trimmed == "```mel";
    } else if (inMel && trimmed.find("vistrelFrustum") != std::string::npos) {
      return trimmed;
    }
  }
  return "";
}

// The page on the node in the host (docs/the-node.md), which holds the MEL for wiring a node by
// hand and setting its options.
std::string readmeText() {
  std::ifstream file(VISTREL_NODE_PAGE_PATH);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The node connections from a named node ("defaultResolution.deviceAspectRatio").
std::vector<std::pair<std::string, std::string>> readmeNamedConnections() {
  const std::string readme = readmeText();
  const std::regex line(R"re(connectAttr "([A-Za-z]+\.[A-Za-z]+)" )re"
                        R"re(\(\$frustum \+ "\.([A-Za-z]+)"\);)re");
  std::vector<std::pair<std::string, std::string>> connections;
  for (std::sregex_iterator it(readme.begin(), readme.end(), line), end; it != end; ++it) {
    connections.emplace_back((*it)[1].str(), (*it)[2].str());
  }
  return connections;
}

// The setAttr lines: attribute and values.
std::vector<std::pair<std::string, std::vector<double>>> readmeSettings() {
  const std::string readme = readmeText();
  const std::regex line(R"re(setAttr \(\$frustum \+ "\.([A-Za-z]+)"\) (-type double3 )?)re"
                        R"re(([-0-9. ]+);)re");
  std::vector<std::pair<std::string, std::vector<double>>> settings;
  for (std::sregex_iterator it(readme.begin(), readme.end(), line), end; it != end; ++it) {
    std::istringstream values((*it)[3].str());
    std::vector<double> numbers;
    for (double v; values >> v;) {
      numbers.push_back(v);
    }
    settings.emplace_back((*it)[1].str(), numbers);
  }
  return settings;
}

TEST_F(InitializedModuleTest, TheReadmesCommandLineConnectsAndDrawsTheCamera) {
  const std::string line = readmeCommandLine();
  ASSERT_EQ(line, "select -r camera1; vistrelFrustum;") << "the line the README leads with";
  const NodeId camera = host.scene().createNode("camera");
  ASSERT_EQ(host.scene().nameOf(host.scene().parentOf(camera)), "camera1");
  const CameraValues values = skewCamera();
  setCamera(host, camera, values);

  const vistrel_host::CommandOutcome outcome = host.runMel(line);
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  ASSERT_EQ(outcome.result, std::vector<std::string>{"camera1FrustumShape"});
  // Exactly the connections the README lists for wiring by hand, from the camera's shape and
  // from defaultResolution.
  std::vector<std::string> want;
  for (const auto& [from, to] : readmeConnections()) {
    want.push_back("cameraShape1." + from + " -> camera1FrustumShape." + to);
  }
  for (const auto& [from, to] : readmeNamedConnections()) {
    want.push_back(from + " -> camera1FrustumShape." + to);
  }
  ASSERT_EQ(want.size(), 16u) << "the README's connectAttr lines";
  std::sort(want.begin(), want.end());
  std::vector<std::string> scene = host.scene().describeScene();
  scene.erase(
      std::remove_if(scene.begin(), scene.end(),
                     [](const std::string& l) { return l.find(" -> ") == std::string::npos; }),
      scene.end());
  EXPECT_EQ(scene, want) << "the connections the command made";
  std::printf("%s -> [%s], the scene after:\n", line.c_str(), outcome.result[0].c_str());
  for (const std::string& l : host.scene().describeScene()) {
    std::printf("  %s\n", l.c_str());
  }
  // The host's default camera lens, fitted to the default resolution, 640 x 480.
  reference::Lens lens;
  lens.deviceAspectRatio = static_cast<float>(640.0 / 480.0);
  EXPECT_EQ(referenceDrawingFault(host, host.scene().nodeNamed("camera1FrustumShape"),
                                  inputsThroughNode(values), lens, M3dView::kGouraudShaded),
            "");
}

TEST_F(InitializedModuleTest, TheReadmesConnectionsFeedTheNodeTheCamerasValues) {
  const auto connections = readmeConnections();
  const auto& want = expectedCameraConnections();
  ASSERT_EQ(connections, want) << "the README's connectAttr lines, in order";
  const std::vector<std::pair<std::string, std::string>> named = {
      {"defaultResolution.deviceAspectRatio", "deviceAspectRatio"}};
  ASSERT_EQ(readmeNamedConnections(), named) << "the README's resolution connection";
  const std::vector<std::pair<std::string, std::vector<double>>> settings = {
      {"farDisplayLimit", {60}}, {"faceColor", {0.9, 0.35, 0.1}}, {"faceOpacity", {0.3}}};
  ASSERT_EQ(readmeSettings(), settings) << "the README's setAttr lines";

  const NodeId camera = host.scene().createNode("camera");
  const NodeId node = host.scene().createNode("vistrelNode");
  const CameraValues values = skewCamera();
  setCamera(host, camera, values);
  for (const auto& [from, to] : connections) {
    std::string error;
    ASSERT_TRUE(host.scene().connect(camera, from, node, to, &error))
        << from << " -> " << to << ": " << error;
  }
  std::string error;
  ASSERT_TRUE(host.scene().connect(host.scene().defaultResolution(), "deviceAspectRatio", node,
                                   "deviceAspectRatio", &error))
      << error;
  ASSERT_TRUE(host.scene().setDouble(node, "farDisplayLimit", settings[0].second[0], &error))
      << error;
  ASSERT_TRUE(host.scene().setComponents(
      node, "faceColor", {settings[1].second[0], settings[1].second[1], settings[1].second[2]},
      &error))
      << error;
  ASSERT_TRUE(host.scene().setDouble(node, "faceOpacity", settings[2].second[0], &error)) << error;
  // The host's camera lens (Fill, no squeeze, offset or scale, perspective) at its default
  // resolution, 640 x 480 kept as a float; drawn to 60 and in the README's colour.
  reference::Lens lens;
  lens.deviceAspectRatio = static_cast<float>(640.0 / 480.0);
  lens.farDisplayLimit = 60;
  lens.faceColor[0] = 0.9f;
  lens.faceColor[1] = 0.35f;
  lens.faceColor[2] = 0.1f;
  lens.faceColor[3] = 0.3f;
  EXPECT_EQ(
      referenceDrawingFault(host, node, inputsThroughNode(values), lens, M3dView::kGouraudShaded),
      "");
}

// The README's examples that set a node's attribute by name (its frustum's and its camera's, after
// the command line it leads with) name attributes that are in that scene: a node the host would
// not find is an error for the user who copies the line.
TEST_F(InitializedModuleTest, TheReadmesNamedSetAttrLinesNameAttributesOfTheScene) {
  const NodeId camera = host.scene().createNode("camera");
  ASSERT_EQ(host.scene().nameOf(host.scene().parentOf(camera)), "camera1");
  ASSERT_EQ(host.runMel(readmeCommandLine()).status, 0) << host.errorOutput();
  const std::string readme = readmeText();
  const std::regex line(R"re(\nsetAttr ([A-Za-z][A-Za-z0-9]*\.[A-Za-z]+) )re");
  int lines = 0;
  for (std::sregex_iterator it(readme.begin(), readme.end(), line), end; it != end; ++it) {
    ++lines;
    const std::string plug = (*it)[1].str();
    const std::string::size_type dot = plug.find('.');
    const NodeId node = host.scene().nodeNamed(plug.substr(0, dot));
    ASSERT_GE(node, 0) << "the README sets " << plug << ": no node " << plug.substr(0, dot);
    const std::string attribute = plug.substr(dot + 1);
    EXPECT_TRUE(host.readDouble(node, attribute) || host.readColor(node, attribute))
        << "the README sets " << plug << ": no such attribute";
  }
  EXPECT_GE(lines, 10) << "the README's focus example";
}

// Every line of the README that sets a colour with -type double3, and the step-by-step lines that
// set the frustum's own attributes, run in the stand-in as written and set what they say.
TEST_F(InitializedModuleTest, TheReadmesSetAttrLinesRunAsWritten) {
  ASSERT_GE(host.scene().createNode("camera"), 0);
  ASSERT_EQ(host.runMel("vistrelFrustum camera1").status, 0) << host.errorOutput();
  const std::string readme = readmeText();
  const std::regex line(R"re(setAttr [^\n]*-type double3[^\n]*;|setAttr \(\$frustum[^\n]*;)re");
  std::string script = "string $frustum = \"camera1FrustumShape\";\n";
  int lines = 0;
  for (std::sregex_iterator it(readme.begin(), readme.end(), line), end; it != end; ++it) {
    script += it->str() + "\n";
    ++lines;
  }
  EXPECT_EQ(lines, 4) << "faceColor, farDisplayLimit and faceOpacity in the steps, edgeColor";
  host.clearErrorOutput();
  ASSERT_EQ(host.runMel(script).status, 0) << script << host.errorOutput();
  const NodeId node = host.scene().nodeNamed("camera1FrustumShape");
  const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  EXPECT_EQ(*host.readColor(node, "faceColor"), (std::array<double, 3>{f(0.9), f(0.35), f(0.1)}));
  EXPECT_EQ(*host.readColor(node, "edgeColor"), (std::array<double, 3>{1, f(0.55), f(0.1)}));
  EXPECT_EQ(*host.readDouble(node, "farDisplayLimit"), 60.0);
  EXPECT_EQ(*host.readDouble(node, "faceOpacity"), f(0.3));
}

// -type double3 says three numbers: taken for translate as for a colour, refused for an attribute
// of one number; a type the stand-in does not model is refused as such. Refused, nothing is set.
TEST_F(InitializedModuleTest, SetAttrTypeDouble3TakesThreeNumbers) {
  const NodeId camera = host.scene().createNode("camera");
  ASSERT_EQ(host.runMel("vistrelFrustum camera1").status, 0) << host.errorOutput();
  ASSERT_EQ(host.runMel("setAttr -type double3 camera1.translate 1 2 3").status, 0)
      << host.errorOutput();
  EXPECT_EQ(*host.readDouble(host.scene().parentOf(camera), "translateZ"), 3.0);
  struct Case {
    const char* mel;
    const char* output;
  };
  const Case refused[] = {
      {"setAttr camera1FrustumShape.lineWidth -type double3 1 2 3",
       "Error: setAttr: -type double3 is for three numbers, and camera1FrustumShape.lineWidth "
       "takes 1\n"},
      {"setAttr camera1FrustumShape.faceColor -type string red",
       "Error: line 1: setAttr -type string is beyond the stand-in's MEL subset\n"},
      {"setAttr camera1FrustumShape.faceColor -type double3 1 0",
       "Error: setAttr: camera1FrustumShape.faceColor takes 3 value(s)\n"},
      {"setAttr camera1FrustumShape.faceColor -type double3 1 0 red",
       "Error: setAttr: cannot set camera1FrustumShape.faceColor: red is not a number\n"},
  };
  const NodeId node = host.scene().nodeNamed("camera1FrustumShape");
  const std::array<double, 3> color = *host.readColor(node, "faceColor");
  for (const Case& c : refused) {
    host.clearErrorOutput();
    EXPECT_NE(host.runMel(c.mel).status, 0) << c.mel;
    EXPECT_EQ(host.errorOutput(), c.output) << c.mel;
    EXPECT_EQ(*host.readColor(node, "faceColor"), color) << c.mel;
    EXPECT_EQ(*host.readDouble(node, "lineWidth"), 1.0) << c.mel;
  }
}

}  // namespace
