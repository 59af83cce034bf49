// The MEL lines the README gives a user: the command line it leads with, run in the stand-in host,
// and the connections it lists for wiring by hand, made exactly as written; either way the node
// is fed the camera's values.
#include "host_test_support.h"

#include <maya/M3dView.h>

#include <algorithm>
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

TEST_F(InitializedModuleTest, TheReadmesCommandLineConnectsAndDrawsTheCamera) {
  const std::string line = readmeCommandLine();
  ASSERT_EQ(line, "select -r camera1; vistrelFrustum;") << "the line the README leads with";
  const NodeId camera = host.createNode("camera");
  ASSERT_EQ(host.nameOf(host.parentOf(camera)), "camera1");
  const CameraValues values = skewCamera();
  setCamera(host, camera, values);

  const vistrel_host::CommandOutcome outcome = host.runMel(line);
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  ASSERT_EQ(outcome.result, std::vector<std::string>{"camera1FrustumShape"});
  // The six, the camera's lens and the render resolution's aspect ratio.
  std::vector<std::string> want = {
      "defaultResolution.deviceAspectRatio -> camera1FrustumShape.deviceAspectRatio"};
  for (const auto& [from, to] : kWant) {
    want.push_back("cameraShape1." + from + " -> camera1FrustumShape." + to);
  }
  for (const char* lens :
       {"filmFit", "lensSqueezeRatio", "horizontalFilmOffset", "verticalFilmOffset", "cameraScale",
        "orthographic", "orthographicWidth"}) {
    want.push_back(std::string("cameraShape1.") + lens + " -> camera1FrustumShape." + lens);
  }
  std::sort(want.begin(), want.end());
  std::vector<std::string> scene = host.describeScene();
  scene.erase(
      std::remove_if(scene.begin(), scene.end(),
                     [](const std::string& l) { return l.find(" -> ") == std::string::npos; }),
      scene.end());
  EXPECT_EQ(scene, want) << "the connections the command made";
  // The host's default camera lens, fitted to the default resolution, 640 x 480.
  reference::Lens lens;
  lens.deviceAspectRatio = static_cast<float>(640.0 / 480.0);
  EXPECT_EQ(referenceDrawingFault(host, host.nodeNamed("camera1FrustumShape"),
                                  inputsThroughNode(values), lens, M3dView::kGouraudShaded),
            "");
}

TEST_F(InitializedModuleTest, TheReadmesConnectionsFeedTheNodeTheCamerasValues) {
  const auto connections = readmeConnections();
  ASSERT_EQ(connections, kWant) << "the README's connectAttr lines, in order";

  const NodeId camera = host.createNode("camera");
  const NodeId node = host.createNode("vistrelNode");
  const CameraValues values = skewCamera();
  setCamera(host, camera, values);
  for (const auto& [from, to] : connections) {
    std::string error;
    ASSERT_TRUE(host.connect(camera, from, node, to, &error))
        << from << " -> " << to << ": " << error;
  }
  EXPECT_EQ(referenceDrawingFault(host, node, inputsThroughNode(values), M3dView::kGouraudShaded),
            "");
}

}  // namespace
