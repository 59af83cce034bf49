// The whole life of a module, several times over in one process.
#include "host_test_support.h"

#include <maya/M3dView.h>

namespace {

using namespace host_test;

TEST(LoadCycle, LoadDrawUnloadRepeatsWithTheSameResult) {
  HostSession host;
  const int attributesBaseline = host.attributeObjectsAlive();
  const std::vector<std::string> typesBaseline = host.registeredTypes();
  const M3dView::DisplayStyle styles[] = {M3dView::kBoundingBox, M3dView::kFlatShaded,
                                          M3dView::kGouraudShaded, M3dView::kWireFrame,
                                          M3dView::kPoints};
  std::vector<std::vector<Call>> firstCycle;

  for (int cycle = 0; cycle < 5; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    std::string error;
    const ModuleId module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
    ASSERT_EQ(host.apiVersion(module), expectedDeliverable(VISTREL_MODULE_NAME).apiVersion);
    ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();

    const NodeId camera = host.createNode("camera");
    const NodeId nodes[] = {host.createNode("vistrelNode"), host.createNode("vistrelNode")};
    setCamera(host, camera, skewCamera());
    for (NodeId node : nodes) {
      ASSERT_GE(node, 0);
      ASSERT_TRUE(connectCamera(host, camera, node, &error)) << error;
    }

    std::vector<std::vector<Call>> drawings;
    for (NodeId node : nodes) {
      for (M3dView::DisplayStyle style : styles) {
        resetRecordedGL();
        HostView view = recordingView();
        ASSERT_TRUE(host.draw(node, view, style));
        drawings.push_back(recordedCalls());
      }
    }
    if (cycle == 0) {
      firstCycle = drawings;
    } else {
      ASSERT_EQ(drawings.size(), firstCycle.size());
      for (std::size_t d = 0; d < drawings.size(); ++d) {
        ASSERT_EQ(drawings[d].size(), firstCycle[d].size()) << "drawing " << d;
        for (std::size_t i = 0; i < drawings[d].size(); ++i) {
          ASSERT_TRUE(sameCall(drawings[d][i], firstCycle[d][i]))
              << "drawing " << d << ", call " << i << ": " << describe(drawings[d][i]);
        }
      }
    }

    for (NodeId node : nodes) {
      ASSERT_TRUE(host.destroyNode(node));
    }
    ASSERT_TRUE(host.destroyNode(camera));
    ASSERT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
    ASSERT_TRUE(host.unloadModule(module, &error)) << error;

    EXPECT_TRUE(host.nodes().empty());
    EXPECT_EQ(host.registeredTypes(), typesBaseline);
    EXPECT_EQ(host.attributeObjectsAlive(), attributesBaseline) << "attribute objects leaked";
  }
  EXPECT_EQ(host.errorOutput(), "");
}

}  // namespace
