// Host calls that fail: what the plug-in reports and returns, and what the host is left with.
#include "host_test_support.h"

#include <maya/M3dView.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MPxNode.h>
#include <maya/MString.h>

namespace {

using namespace host_test;
using vistrel_host::HostOperation;

std::string perrorLine(const char* text, MStatus::MStatusCode code) {
  return std::string(text) + ": " + MStatus(code).errorString().asChar() + "\n";
}

void expectNothingRegistered(HostSession& host, ModuleId module) {
  EXPECT_FALSE(host.nodeType("vistrelNode").has_value());
  EXPECT_TRUE(host.typesOf(module).empty());
  std::string error;
  EXPECT_EQ(host.createNode("vistrelNode", &error), -1) << "a node of a refused type was made";
}

TEST_F(ModuleTest, ARefusedRegistrationIsReportedAndReturned) {
  const int attributesBefore = host.attributeObjectsAlive();
  host.injectFault(HostOperation::RegisterNode, 1, 1, MStatus::kInsufficientMemory);
  const MStatus status = host.initializePlugin(module);
  EXPECT_EQ(status.statusCode(), MStatus::kInsufficientMemory);
  EXPECT_EQ(host.errorOutput(), perrorLine("registerNode", MStatus::kInsufficientMemory));
  expectNothingRegistered(host, module);
  EXPECT_EQ(host.attributeObjectsAlive(), attributesBefore) << "initialize ran anyway";
}

struct AttributeFault {
  HostOperation op;
  int nth;
  int attribute;  // index of the attribute whose call fails, in creation order
  MStatus::MStatusCode code;
};

const AttributeFault kAttributeFaults[] = {
    {HostOperation::TypedAttributeCreate, 1, 0, MStatus::kFailure},
    {HostOperation::NumericAttributeCreate, 1, 1, MStatus::kInsufficientMemory},
    {HostOperation::NumericAttributeCreate, 2, 2, MStatus::kFailure},
    {HostOperation::NumericAttributeCreate, 3, 3, MStatus::kInvalidParameter},
    {HostOperation::NumericAttributeCreate, 4, 4, MStatus::kFailure},
    {HostOperation::NumericAttributeCreate, 5, 5, MStatus::kNotImplemented},
    {HostOperation::SetStorable, 1, 0, MStatus::kFailure},
    {HostOperation::SetStorable, 2, 1, MStatus::kInvalidParameter},
    {HostOperation::SetStorable, 4, 3, MStatus::kFailure},
    {HostOperation::SetStorable, 6, 5, MStatus::kFailure},
    {HostOperation::SetConnectable, 1, 0, MStatus::kNotFound},
    {HostOperation::SetConnectable, 3, 2, MStatus::kFailure},
    {HostOperation::SetConnectable, 6, 5, MStatus::kFailure},
    {HostOperation::AddAttribute, 1, 0, MStatus::kFailure},
    {HostOperation::AddAttribute, 2, 1, MStatus::kFailure},
    {HostOperation::AddAttribute, 5, 4, MStatus::kInvalidParameter},
    {HostOperation::AddAttribute, 6, 5, MStatus::kFailure},
};

// initialize returns the first failing status; the host refuses the type and initializePlugin
// reports it with "registerNode". Nothing after the failing call is attempted.
TEST_F(ModuleTest, EachAttributeFailureRefusesTheRegistration) {
  for (const AttributeFault& f : kAttributeFaults) {
    const std::string what = std::string(vistrel_host::operationName(f.op)) + " call " +
                             std::to_string(f.nth) + " (attribute " +
                             std::to_string(f.attribute) + ")";
    SCOPED_TRACE(what);
    host.clearErrorOutput();
    const int addsBefore = host.operationCalls(HostOperation::AddAttribute);
    host.injectFault(f.op, f.nth, 1, f.code);

    const MStatus status = host.initializePlugin(module);
    EXPECT_EQ(status.statusCode(), f.code);
    EXPECT_EQ(host.errorOutput(), perrorLine("registerNode", f.code));
    expectNothingRegistered(host, module);
    const int adds = host.operationCalls(HostOperation::AddAttribute) - addsBefore;
    EXPECT_EQ(adds, f.op == HostOperation::AddAttribute ? f.attribute + 1 : f.attribute)
        << "addAttribute calls: initialize went on after the failure";
    host.clearFaults();
  }
  // A refused registration leaves nothing in the way of the next one.
  host.clearErrorOutput();
  EXPECT_TRUE(host.initializePlugin(module)) << host.errorOutput();
  EXPECT_EQ(host.nodeType("vistrelNode")->attributes.size(), 6u);
}

TEST_F(InitializedModuleTest, ARefusedDeregistrationIsReportedAndTheTypeStays) {
  host.injectFault(HostOperation::DeregisterNode, 1, 1, MStatus::kNotImplemented);
  const MStatus status = host.uninitializePlugin(module);
  EXPECT_EQ(status.statusCode(), MStatus::kNotImplemented);
  EXPECT_EQ(host.errorOutput(), perrorLine("deregisterNode", MStatus::kNotImplemented));
  EXPECT_TRUE(host.nodeType("vistrelNode").has_value()) << "the host refused to remove it";

  host.clearErrorOutput();
  EXPECT_TRUE(host.uninitializePlugin(module));
  EXPECT_EQ(host.errorOutput(), "");
  expectNothingRegistered(host, module);
}

TEST_F(InitializedModuleTest, ASecondRegistrationOfTheTypeIsRefused) {
  const MStatus status = host.initializePlugin(module);
  EXPECT_EQ(status.statusCode(), MStatus::kFailure);
  EXPECT_EQ(host.errorOutput(), "registerNode: Failure\n");
  EXPECT_EQ(host.typesOf(module), std::vector<std::string>{"vistrelNode"});
  EXPECT_EQ(host.nodeType("vistrelNode")->attributes.size(), 6u) << "the first one is intact";
}

// A node type registered from the test process, to meet vistrelNode's name or id.
class OtherNode : public MPxNode {
 public:
  static void* creator() { return new OtherNode; }
  static MStatus initialize() {
    MFnNumericAttribute numeric;
    MStatus status;
    const MObject value = numeric.create("value", "v", MFnNumericData::kDouble, 1.0, &status);
    if (!status) {
      return status;
    }
    return addAttribute(value);
  }
  static MStatus failingInitialize() {
    const MStatus added = initialize();
    return added ? MStatus(MStatus::kNotFound) : added;
  }
};

TEST_F(InitializedModuleTest, AnotherTypeWithTheSameNameOrIdIsRefused) {
  MObject pluginObject = host.inProcessPluginObject();
  MFnPlugin plugin(pluginObject, "test", "1", "Any");
  struct Case {
    const char* name;
    unsigned int id;
    const char* reason;
  };
  const Case cases[] = {{"vistrelNode", 0x1234, "same name"},
                        {"otherNode", 0x29191, "same id"},
                        {"camera", 0x1235, "the host's own camera"}};
  for (const Case& c : cases) {
    EXPECT_EQ(plugin.registerNode(c.name, MTypeId(c.id), OtherNode::creator,
                                  OtherNode::initialize)
                  .statusCode(),
              MStatus::kFailure)
        << c.reason;
  }
  EXPECT_FALSE(host.nodeType("otherNode").has_value());
  EXPECT_EQ(host.typesOf(module), std::vector<std::string>{"vistrelNode"}) << "still the module's";

  // With a fresh name and id it is accepted; a failing initializer is refused with its status.
  EXPECT_TRUE(plugin.registerNode("otherNode", MTypeId(0x1236), OtherNode::creator,
                                  OtherNode::initialize));
  EXPECT_EQ(plugin.registerNode("thirdNode", MTypeId(0x1237), OtherNode::creator,
                                OtherNode::failingInitialize)
                .statusCode(),
            MStatus::kNotFound);
  EXPECT_FALSE(host.nodeType("thirdNode").has_value());
  // Only the plug-in that registered a type may deregister it.
  MObject otherPlugin = host.inProcessPluginObject();
  MFnPlugin stranger(otherPlugin);
  EXPECT_FALSE(stranger.deregisterNode(MTypeId(0x29191)));
  EXPECT_TRUE(host.nodeType("vistrelNode").has_value());
  EXPECT_TRUE(plugin.deregisterNode(MTypeId(0x1236)));
}

struct ReadFault {
  HostOperation op;
  int nth;  // the read in draw order: 1 cameraMatrix, 2 nearClip, ... 6 focalLength
  const char* reason;
};

const ReadFault kReadFaults[] = {
    {HostOperation::GetValue, 1, "cameraMatrix read fails: identity"},
    {HostOperation::GetValue, 2, "nearClip read fails: 0"},
    {HostOperation::GetValue, 3, "farClip read fails: 0"},
    {HostOperation::GetValue, 4, "horizontalFilmAperture read fails: 0"},
    {HostOperation::GetValue, 6, "focalLength read fails: 0"},
    {HostOperation::FindPlug, 1, "cameraMatrix plug not found: identity"},
    {HostOperation::FindPlug, 5, "verticalFilmAperture plug not found: 0"},
};

// A read that fails leaves the defined starting value: the identity matrix or zero. The same
// failure draws the same thing every time.
TEST_F(InitializedModuleTest, AFailedReadDrawsWithTheIdentityOrZero) {
  const NodeId camera = host.createNode("camera");
  const NodeId node = host.createNode("vistrelNode");
  const CameraValues values = skewCamera();
  setCamera(host, camera, values);
  ASSERT_TRUE(host.connectCamera(camera, node));

  for (const ReadFault& f : kReadFaults) {
    SCOPED_TRACE(f.reason);
    FrustumInputs in = inputsThroughNode(values);
    double* const fields[] = {nullptr,
                              &in.nearClip,
                              &in.farClip,
                              &in.horizontalFilmAperture,
                              &in.verticalFilmAperture,
                              &in.focalLength};
    if (f.nth == 1) {
      MMatrix().get(in.cameraMatrix);
    } else {
      *fields[f.nth - 1] = 0.0;
    }
    const std::vector<Call> want = expectedDraw(computeFrustumPoints(in), M3dView::kFlatShaded);

    for (int round = 0; round < 2; ++round) {
      host.injectFault(f.op, f.nth);
      resetRecordedGL();
      HostView view = recordingView();
      ASSERT_TRUE(host.draw(node, view, M3dView::kFlatShaded));
      const std::vector<Call> got = recordedCalls();
      ASSERT_EQ(got.size(), want.size()) << "round " << round;
      for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_TRUE(sameCall(got[i], want[i]))
            << "round " << round << ", call " << i << ": " << describe(got[i]) << ", expected "
            << describe(want[i]);
      }
    }
  }
  EXPECT_EQ(host.errorOutput(), "") << "draw reports nothing";
}

}  // namespace
