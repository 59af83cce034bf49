// What the host gets back when it calls the node's compute and bounds queries.
#include "host_test_support.h"

#include <maya/MPxLocatorNode.h>
#include <maya/MPxNode.h>

namespace {

using namespace host_test;

class NodeTest : public InitializedModuleTest {
 protected:
  void SetUp() override {
    InitializedModuleTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    std::string error;
    node = host.scene().createNode("vistrelNode", &error);
    ASSERT_GE(node, 0) << error;
  }

  NodeId node = -1;
};

// Every plug, the node's own inputs by long and short name included, answers kUnknownParameter
// and the data block is left alone.
TEST_F(NodeTest, ComputeAnswersUnknownParameterForEveryPlug) {
  ASSERT_TRUE(host.scene().setDouble(node, "focalLength", 35.0));
  const char* const plugs[] = {"cameraMatrix",
                               "nearClip",
                               "farClip",
                               "horizontalFilmAperture",
                               "verticalFilmAperture",
                               "focalLength",
                               "cm",
                               "nc",
                               "fl"};
  for (const char* plug : plugs) {
    int accesses = -1;
    const vistrel_host::HostStatus status = host.compute(node, plug, &accesses);
    EXPECT_EQ(status.statusCode(), MStatus::kUnknownParameter) << plug;
    EXPECT_EQ(accesses, 0) << plug << ": compute touched the data block";
  }
  EXPECT_EQ(host.readDouble(node, "focalLength"), 35.0) << "compute changed a value";
  EXPECT_EQ(host.readDouble(node, "nearClip"), 0.1) << "a distance, in centimetres";
}

TEST_F(NodeTest, IsAnUnboundedLocator) {
  MPxLocatorNode* locator = dynamic_cast<MPxLocatorNode*>(host.instance(node));
  ASSERT_NE(locator, nullptr);
  // Through the base classes' slots, as the host calls them.
  EXPECT_EQ(locator->type(), MPxNode::kLocatorNode);
  EXPECT_FALSE(locator->isBounded());
  ASSERT_TRUE(host.scene().setDouble(node, "farClip", 1.0e6));
  EXPECT_FALSE(locator->isBounded()) << "with other values";
}

TEST_F(NodeTest, EachInstanceHasItsOwnObject) {
  const NodeId other = host.scene().createNode("vistrelNode");
  ASSERT_GE(other, 0);
  EXPECT_EQ(MHostInternal::handle(host.instance(node)->thisMObject()),
            host.scene().nodeObject(node));
  EXPECT_EQ(MHostInternal::handle(host.instance(other)->thisMObject()),
            host.scene().nodeObject(other));
  EXPECT_NE(host.scene().nodeObject(node), host.scene().nodeObject(other));
  EXPECT_TRUE(host.scene().destroyNode(other));
  EXPECT_TRUE(host.scene().destroyNode(node));
  EXPECT_TRUE(host.scene().nodes().empty());
  EXPECT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
}

TEST_F(NodeTest, DeregistrationIsRefusedWhileNodesExist) {
  const vistrel_host::HostStatus refused = host.uninitializePlugin(module);
  EXPECT_FALSE(refused);
  EXPECT_EQ(host.errorOutput(),
            "deregisterNode: Failure\n"
            "Error: 1 vistrelNode node is still in the scene: delete it before unloading the "
            "plug-in\n");
  EXPECT_TRUE(host.scene().typeInfo("vistrelNode").has_value());
  ASSERT_TRUE(host.scene().destroyNode(node));
  EXPECT_TRUE(host.uninitializePlugin(module));
}

}  // namespace
