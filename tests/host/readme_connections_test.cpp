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

TEST_F(InitializedModuleTest, TheReadmesConnectionsFeedTheNodeTheCamerasValues) {
  const auto connections = readmeConnections();
  const std::vector<std::pair<std::string, std::string>> want = {
      {"worldMatrix[0]", "cameraMatrix"},
      {"nearClipPlane", "nearClip"},
      {"farClipPlane", "farClip"},
      {"horizontalFilmAperture", "horizontalFilmAperture"},
      {"verticalFilmAperture", "verticalFilmAperture"},
      {"focalLength", "focalLength"}};
  ASSERT_EQ(connections, want) << "the README's connectAttr lines, in order";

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
