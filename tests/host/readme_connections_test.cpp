// The MEL lines the README gives a user connect a camera's shape to a vistrelNode; made in the
// stand-in host exactly as written, they feed the node the camera's values.
#include "host_test_support.h"

#include <maya/M3dView.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <utility>

namespace {

using namespace host_test;

std::vector<std::pair<std::string, std::string>> readmeConnections() {
  std::ifstream file(VISTREL_README_PATH);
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

std::string readmeText() {
  std::ifstream file(VISTREL_README_PATH);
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

TEST_F(InitializedModuleTest, TheReadmesConnectionsFeedTheNodeTheCamerasValues) {
  const auto connections = readmeConnections();
  const std::vector<std::pair<std::string, std::string>> want = {
      {"worldMatrix[0]", "cameraMatrix"},
      {"nearClipPlane", "nearClip"},
      {"farClipPlane", "farClip"},
      {"horizontalFilmAperture", "horizontalFilmAperture"},
      {"verticalFilmAperture", "verticalFilmAperture"},
      {"focalLength", "focalLength"},
      {"filmFit", "filmFit"},
      {"lensSqueezeRatio", "lensSqueezeRatio"},
      {"horizontalFilmOffset", "horizontalFilmOffset"},
      {"verticalFilmOffset", "verticalFilmOffset"},
      {"cameraScale", "cameraScale"},
      {"orthographic", "orthographic"},
      {"orthographicWidth", "orthographicWidth"}};
  ASSERT_EQ(connections, want) << "the README's connectAttr lines, in order";
  const std::vector<std::pair<std::string, std::string>> named = {
      {"defaultResolution.deviceAspectRatio", "deviceAspectRatio"}};
  ASSERT_EQ(readmeNamedConnections(), named) << "the README's resolution connection";
  const std::vector<std::pair<std::string, std::vector<double>>> settings = {
      {"farDisplayLimit", {60}}, {"faceColor", {0.9, 0.35, 0.1}}, {"faceOpacity", {0.3}}};
  ASSERT_EQ(readmeSettings(), settings) << "the README's setAttr lines";

  const NodeId camera = host.createNode("camera");
  const NodeId node = host.createNode("vistrelNode");
  const CameraValues values = skewCamera();
  setCamera(host, camera, values);
  for (const auto& [from, to] : connections) {
    std::string error;
    ASSERT_TRUE(host.connect(camera, from, node, to, &error))
        << from << " -> " << to << ": " << error;
  }
  std::string error;
  ASSERT_TRUE(host.connect(host.defaultResolution(), "deviceAspectRatio", node, "deviceAspectRatio",
                           &error))
      << error;
  ASSERT_TRUE(host.setDouble(node, "farDisplayLimit", settings[0].second[0], &error)) << error;
  ASSERT_TRUE(host.setColor(node, "faceColor",
                            {settings[1].second[0], settings[1].second[1], settings[1].second[2]},
                            &error))
      << error;
  ASSERT_TRUE(host.setDouble(node, "faceOpacity", settings[2].second[0], &error)) << error;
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

}  // namespace
