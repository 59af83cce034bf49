// Host calls that fail: what the plug-in reports and returns, and what the host is left with.
#include "host_test_support.h"

#include <maya/M3dView.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MPxNode.h>
#include <maya/MString.h>

#include <cstdio>
#include <optional>

namespace {

using namespace host_test;
using vistrel_host::HostOperation;
using vistrel_host::NodeTypeInfo;

void expectNothingRegistered(HostSession& host, ModuleId module) {
  EXPECT_FALSE(host.scene().typeInfo("vistrelNode").has_value());
  EXPECT_TRUE(host.typesOf(module).empty());
  std::string error;
  EXPECT_EQ(host.scene().createNode("vistrelNode", &error), -1)
      << "a node of a refused type was made";
}

enum class Phase { Registration, Drawing, Deregistration };

const char* phaseName(Phase phase) {
  switch (phase) {
    case Phase::Registration:
      return "registration";
    case Phase::Drawing:
      return "drawing";
    case Phase::Deregistration:
      return "deregistration";
  }
  return "?";
}

// Inputs in the order draw reads them; a failed read leaves the starting value.
enum : unsigned {
  kMatrix = 1u << 0,  // the identity
  kNear = 1u << 1,    // 0 from here on
  kFar = 1u << 2,
  kHorizontal = 1u << 3,
  kVertical = 1u << 4,
  kFocal = 1u << 5,
  kScalars = kNear | kFar | kHorizontal | kVertical | kFocal,
  kAll = kMatrix | kScalars,
};

struct HostFault {
  Phase phase;  // the fault is set as the phase begins; nth counts the calls from there
  HostOperation op;
  int nth;
  int times;  // -1: every call from the nth on
  MStatus::MStatusCode code;
  const char* perror;   // everything the host's error output must receive
  int attributesAdded;  // registration: addAttribute calls made before initialize gave up
  unsigned defaulted;   // drawing: the inputs drawn from their starting value
  const char* reason;
};

using Op = HostOperation;
const MStatus::MStatusCode kFailure = MStatus::kFailure;
const MStatus::MStatusCode kMemory = MStatus::kInsufficientMemory;
const MStatus::MStatusCode kInvalid = MStatus::kInvalidParameter;
const MStatus::MStatusCode kNotFound = MStatus::kNotFound;
const MStatus::MStatusCode kNotImplemented = MStatus::kNotImplemented;
const Phase kRegistration = Phase::Registration;
const Phase kDrawing = Phase::Drawing;
const Phase kDeregistration = Phase::Deregistration;

// Registration: initialize returns the first failing status and tries nothing after it; the host
// refuses the type and initializePlugin reports it once with "registerNode" and returns it.
// Drawing: no status is examined and nothing is reported; a failed call leaves the starting value
// of whatever it should have read. Deregistration: reported once with "deregisterNode" and
// returned; the type stays, usable, until a deregistration succeeds.
const HostFault kHostFaults[] = {
    {kRegistration, Op::RegisterNode, 1, 1, kMemory, "registerNode: Insufficient memory\n", 0, 0,
     "the host refuses the type before initialize runs"},
    {kRegistration, Op::TypedAttributeCreate, 1, 1, kFailure, "registerNode: Failure\n", 0, 0,
     "cameraMatrix not created"},
    // nearClip and farClip are distances (MFnUnitAttribute), the three after them numbers.
    {kRegistration, Op::UnitAttributeCreate, 1, 1, kMemory, "registerNode: Insufficient memory\n",
     1, 0, "nearClip not created"},
    {kRegistration, Op::UnitAttributeCreate, 2, 1, kFailure, "registerNode: Failure\n", 2, 0,
     "farClip not created"},
    {kRegistration, Op::NumericAttributeCreate, 1, 1, kInvalid, "registerNode: Invalid parameter\n",
     3, 0, "horizontalFilmAperture not created"},
    {kRegistration, Op::NumericAttributeCreate, 2, 1, kNotFound, "registerNode: Not found\n", 4, 0,
     "verticalFilmAperture not created"},
    {kRegistration, Op::NumericAttributeCreate, 3, 1, kNotImplemented,
     "registerNode: Not implemented\n", 5, 0, "focalLength not created"},
    {kRegistration, Op::UnitAttributeCreate, 3, 1, kFailure, "registerNode: Failure\n", 13, 0,
     "orthographicWidth not created"},
    {kRegistration, Op::SetStorable, 1, 1, kFailure, "registerNode: Failure\n", 0, 0,
     "cameraMatrix storable flag"},
    {kRegistration, Op::SetStorable, 2, 1, kInvalid, "registerNode: Invalid parameter\n", 1, 0,
     "nearClip storable flag"},
    {kRegistration, Op::SetStorable, 3, 1, kFailure, "registerNode: Failure\n", 2, 0,
     "farClip storable flag"},
    {kRegistration, Op::SetStorable, 4, 1, kNotFound, "registerNode: Not found\n", 3, 0,
     "horizontalFilmAperture storable flag"},
    {kRegistration, Op::SetStorable, 5, 1, kFailure, "registerNode: Failure\n", 4, 0,
     "verticalFilmAperture storable flag"},
    {kRegistration, Op::SetStorable, 6, 1, kMemory, "registerNode: Insufficient memory\n", 5, 0,
     "focalLength storable flag"},
    {kRegistration, Op::SetConnectable, 1, 1, kNotFound, "registerNode: Not found\n", 0, 0,
     "cameraMatrix connectable flag"},
    {kRegistration, Op::SetConnectable, 2, 1, kFailure, "registerNode: Failure\n", 1, 0,
     "nearClip connectable flag"},
    {kRegistration, Op::SetConnectable, 3, 1, kFailure, "registerNode: Failure\n", 2, 0,
     "farClip connectable flag"},
    {kRegistration, Op::SetConnectable, 4, 1, kInvalid, "registerNode: Invalid parameter\n", 3, 0,
     "horizontalFilmAperture connectable flag"},
    {kRegistration, Op::SetConnectable, 5, 1, kFailure, "registerNode: Failure\n", 4, 0,
     "verticalFilmAperture connectable flag"},
    {kRegistration, Op::SetConnectable, 6, 1, kNotImplemented, "registerNode: Not implemented\n", 5,
     0, "focalLength connectable flag"},
    {kRegistration, Op::AddAttribute, 1, 1, kFailure, "registerNode: Failure\n", 1, 0,
     "cameraMatrix not added"},
    {kRegistration, Op::AddAttribute, 2, 1, kFailure, "registerNode: Failure\n", 2, 0,
     "nearClip not added"},
    {kRegistration, Op::AddAttribute, 3, 1, kMemory, "registerNode: Insufficient memory\n", 3, 0,
     "farClip not added"},
    {kRegistration, Op::AddAttribute, 4, 1, kFailure, "registerNode: Failure\n", 4, 0,
     "horizontalFilmAperture not added"},
    {kRegistration, Op::AddAttribute, 5, 1, kInvalid, "registerNode: Invalid parameter\n", 5, 0,
     "verticalFilmAperture not added"},
    {kRegistration, Op::AddAttribute, 6, 1, kFailure, "registerNode: Failure\n", 6, 0,
     "focalLength not added"},
    {kRegistration, Op::AddAttribute, 1, -1, kFailure, "registerNode: Failure\n", 1, 0,
     "every addAttribute fails: initialize stops at the first"},

    {kDrawing, Op::ThisMObject, 1, 1, kFailure, "", 0, kAll,
     "no object of its own: every plug lookup fails"},
    {kDrawing, Op::FindPlug, 1, 1, kInvalid, "", 0, kMatrix, "cameraMatrix plug not found"},
    {kDrawing, Op::FindPlug, 2, 1, kInvalid, "", 0, kNear, "nearClip plug not found"},
    {kDrawing, Op::FindPlug, 3, 1, kInvalid, "", 0, kFar, "farClip plug not found"},
    {kDrawing, Op::FindPlug, 4, 1, kInvalid, "", 0, kHorizontal,
     "horizontalFilmAperture plug not found"},
    {kDrawing, Op::FindPlug, 5, 1, kInvalid, "", 0, kVertical,
     "verticalFilmAperture plug not found"},
    {kDrawing, Op::FindPlug, 6, 1, kInvalid, "", 0, kFocal, "focalLength plug not found"},
    {kDrawing, Op::FindPlug, 1, -1, kFailure, "", 0, kAll, "no plug found at all"},
    {kDrawing, Op::GetValue, 1, 1, kFailure, "", 0, kMatrix, "cameraMatrix not read"},
    {kDrawing, Op::GetValue, 2, 1, kFailure, "", 0, kNear, "nearClip not read"},
    {kDrawing, Op::GetValue, 3, 1, kMemory, "", 0, kFar, "farClip not read"},
    {kDrawing, Op::GetValue, 4, 1, kFailure, "", 0, kHorizontal, "horizontalFilmAperture not read"},
    {kDrawing, Op::GetValue, 5, 1, kFailure, "", 0, kVertical, "verticalFilmAperture not read"},
    {kDrawing, Op::GetValue, 6, 1, kNotFound, "", 0, kFocal, "focalLength not read"},
    {kDrawing, Op::GetValue, 2, -1, kFailure, "", 0, kScalars, "only the matrix is read"},
    {kDrawing, Op::MatrixData, 1, 1, kInvalid, "", 0, kMatrix,
     "the matrix data cannot be attached"},

    {kDeregistration, Op::DeregisterNode, 1, 1, kNotImplemented,
     "deregisterNode: Not implemented\n", 0, 0, "the host refuses once"},
    {kDeregistration, Op::DeregisterNode, 1, 1, kFailure, "deregisterNode: Failure\n", 0, 0,
     "the host refuses once, plain failure"},
    {kDeregistration, Op::DeregisterNode, 1, -1, kFailure,
     "deregisterNode: Failure\nderegisterNode: Failure\n", 0, 0,
     "the host refuses every time: the module cannot be unloaded"},
};

std::string describeFault(const HostFault& f) {
  return std::string(phaseName(f.phase)) + ", " + vistrel_host::operationName(f.op) + " call " +
         std::to_string(f.nth) + (f.times < 0 ? " on" : "") + ": " + f.reason;
}

// Empty when the node draws, in a shaded style, the frustum of these inputs.
std::string checkDraw(HostSession& host, NodeId node, const FrustumInputs& inputs) {
  const std::vector<Call> want =
      libraryDrawThroughTheNode(computeFrustumPoints(inputs), M3dView::kFlatShaded);
  resetRecordedGL();
  HostView view = recordingView();
  if (!host.draw(node, view, M3dView::kFlatShaded)) {
    return "the host refused to draw";
  }
  const std::vector<Call> got = recordedCalls();
  if (got.size() != want.size()) {
    return std::to_string(got.size()) + " calls, want " + std::to_string(want.size());
  }
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (!sameCall(got[i], want[i])) {
      return "call " + std::to_string(i) + " is " + describe(got[i]) + ", want " +
             describe(want[i]);
    }
  }
  return std::string();
}

FrustumInputs withStartingValues(FrustumInputs in, unsigned defaulted) {
  if ((defaulted & kMatrix) != 0) {
    MMatrix().get(in.cameraMatrix);
  }
  double* const scalars[] = {&in.nearClip, &in.farClip, &in.horizontalFilmAperture,
                             &in.verticalFilmAperture, &in.focalLength};
  for (int i = 0; i < 5; ++i) {
    if ((defaulted & (kNear << i)) != 0) {
      *scalars[i] = 0.0;
    }
  }
  return in;
}

// One case, from load to unload, so each starts with a freshly loaded module.
void runFault(HostSession& host, const HostFault& f, int attributesBaseline) {
  std::string error;
  const ModuleId module = host.loadModule(VISTREL_MODULE_PATH, &error);
  ASSERT_GE(module, 0) << error;
  host.clearErrorOutput();

  if (f.phase == kRegistration) {
    const int addsBefore = host.scene().faults().calls(Op::AddAttribute);
    host.scene().faults().inject(f.op, f.nth, f.times, f.code);
    const vistrel_host::HostStatus status = host.initializePlugin(module);
    host.scene().faults().clear();
    EXPECT_EQ(status.statusCode(), f.code);
    EXPECT_EQ(host.errorOutput(), f.perror);
    EXPECT_EQ(host.scene().faults().calls(Op::AddAttribute) - addsBefore, f.attributesAdded)
        << "addAttribute calls";
    expectNothingRegistered(host, module);
  } else {
    ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
    const NodeId camera = host.scene().createNode("camera");
    const NodeId node = host.scene().createNode("vistrelNode");
    ASSERT_GE(node, 0);
    const CameraValues values = skewCamera();
    setCamera(host, camera, values);
    ASSERT_TRUE(connectCamera(host, camera, node, &error)) << error;
    const FrustumInputs fromCamera = inputsThroughNode(values);

    if (f.phase == kDrawing) {
      // The same failure draws the same thing every time; once it is gone, the camera again.
      for (int round = 1; round <= 2; ++round) {
        host.scene().faults().inject(f.op, f.nth, f.times, f.code);
        EXPECT_EQ(checkDraw(host, node, withStartingValues(fromCamera, f.defaulted)), "")
            << "round " << round << " with the fault";
        host.scene().faults().clear();
      }
      EXPECT_EQ(checkDraw(host, node, fromCamera), "") << "after the fault";
      EXPECT_EQ(host.errorOutput(), f.perror);
      ASSERT_TRUE(host.scene().destroyNode(node));
      ASSERT_TRUE(host.scene().destroyNode(camera));
      EXPECT_TRUE(host.uninitializePlugin(module)) << host.errorOutput();
    } else {
      ASSERT_TRUE(host.scene().destroyNode(node));
      ASSERT_TRUE(host.scene().destroyNode(camera));
      host.scene().faults().inject(f.op, f.nth, f.times, f.code);
      EXPECT_EQ(host.uninitializePlugin(module).statusCode(), f.code);
      if (f.times < 0) {
        EXPECT_EQ(host.uninitializePlugin(module).statusCode(), f.code) << "second attempt";
        EXPECT_FALSE(host.unloadModule(module, &error)) << "unloaded with its type registered";
      }
      host.scene().faults().clear();
      EXPECT_EQ(host.errorOutput(), f.perror);

      // The type is still there, whole, and its nodes still draw from their camera.
      const std::optional<NodeTypeInfo> type = host.scene().typeInfo("vistrelNode");
      ASSERT_TRUE(type.has_value()) << "the host refused to remove it";
      EXPECT_EQ(type->attributes.size(), kExpectedNodeAttributeCount);
      const NodeId laterCamera = host.scene().createNode("camera");
      const NodeId later = host.scene().createNode("vistrelNode");
      ASSERT_GE(later, 0);
      setCamera(host, laterCamera, values);
      ASSERT_TRUE(connectCamera(host, laterCamera, later, &error)) << error;
      EXPECT_EQ(checkDraw(host, later, fromCamera), "") << "a node made after the refusal";
      ASSERT_TRUE(host.scene().destroyNode(later));
      ASSERT_TRUE(host.scene().destroyNode(laterCamera));

      host.clearErrorOutput();
      EXPECT_TRUE(host.uninitializePlugin(module)) << "once the host agrees";
      EXPECT_EQ(host.errorOutput(), "");
      expectNothingRegistered(host, module);
    }
  }
  ASSERT_TRUE(host.unloadModule(module, &error)) << error;
  EXPECT_EQ(host.attributeObjectsAlive(), attributesBaseline) << "attribute objects left alive";
}

TEST(HostFaults, EachFailingHostCallHasItsDefinedResult) {
  HostSession host;
  const int attributesBaseline = host.attributeObjectsAlive();
  for (const HostFault& f : kHostFaults) {
    SCOPED_TRACE(describeFault(f));
    runFault(host, f, attributesBaseline);
    host.scene().faults().clear();
    resetRecordedGL();
  }
  std::printf("%zu host-fault cases\n", sizeof kHostFaults / sizeof kHostFaults[0]);
}

TEST_F(InitializedModuleTest, ASecondRegistrationOfTheTypeIsRefused) {
  const vistrel_host::HostStatus status = host.initializePlugin(module);
  EXPECT_EQ(status.statusCode(), MStatus::kFailure);
  EXPECT_EQ(host.errorOutput(), "registerNode: Failure\n");
  EXPECT_EQ(host.typesOf(module), std::vector<std::string>{"vistrelNode"});
  EXPECT_EQ(host.scene().typeInfo("vistrelNode")->attributes.size(), kExpectedNodeAttributeCount)
      << "the first one is intact";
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
  MObject pluginObject = MHostInternal::wrap(host.inProcessPluginObject());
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
    EXPECT_EQ(plugin.registerNode(c.name, MTypeId(c.id), OtherNode::creator, OtherNode::initialize)
                  .statusCode(),
              MStatus::kFailure)
        << c.reason;
  }
  EXPECT_FALSE(host.scene().typeInfo("otherNode").has_value());
  EXPECT_EQ(host.typesOf(module), std::vector<std::string>{"vistrelNode"}) << "still the module's";

  // With a fresh name and id it is accepted; a failing initializer is refused with its status.
  EXPECT_TRUE(
      plugin.registerNode("otherNode", MTypeId(0x1236), OtherNode::creator, OtherNode::initialize));
  EXPECT_EQ(plugin
                .registerNode("thirdNode", MTypeId(0x1237), OtherNode::creator,
                              OtherNode::failingInitialize)
                .statusCode(),
            MStatus::kNotFound);
  EXPECT_FALSE(host.scene().typeInfo("thirdNode").has_value());
  // Only the plug-in that registered a type may deregister it.
  MObject otherPlugin = MHostInternal::wrap(host.inProcessPluginObject());
  MFnPlugin stranger(otherPlugin);
  EXPECT_FALSE(stranger.deregisterNode(MTypeId(0x29191)));
  EXPECT_TRUE(host.scene().typeInfo("vistrelNode").has_value());
  EXPECT_TRUE(plugin.deregisterNode(MTypeId(0x1236)));
}

// The command's registration and deregistration refused: reported by name and returned, and the
// host left as it was before the call, so the load or unload can be tried again.
TEST(HostFaults, ARefusedCommandLeavesThePluginAsItWas) {
  struct Case {
    Op op;
    MStatus::MStatusCode code;
    bool initialize;  // else uninitialize, after a successful initialize
    const char* perror;
    bool registeredAfter;  // the node type and the command, both or neither
    const char* reason;
  };
  const Case cases[] = {
      {Op::RegisterCommand, kMemory, true, "registerCommand: Insufficient memory\n", false,
       "the node type is deregistered again"},
      {Op::RegisterCommand, kFailure, true, "registerCommand: Failure\n", false, "plain failure"},
      {Op::DeregisterCommand, kNotImplemented, false, "deregisterCommand: Not implemented\n", true,
       "the node type is left registered"},
      {Op::DeregisterNode, kFailure, false, "deregisterNode: Failure\n", true,
       "the commands are registered again"},
  };
  HostSession host;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(vistrel_host::operationName(c.op)) + ": " + c.reason);
    std::string error;
    const ModuleId module = host.loadModule(VISTREL_MODULE_PATH, &error);
    ASSERT_GE(module, 0) << error;
    if (!c.initialize) {
      ASSERT_TRUE(host.initializePlugin(module)) << host.errorOutput();
    }
    host.clearErrorOutput();
    host.scene().faults().inject(c.op, 1, 1, c.code);
    const vistrel_host::HostStatus status =
        c.initialize ? host.initializePlugin(module) : host.uninitializePlugin(module);
    host.scene().faults().clear();
    EXPECT_EQ(status.statusCode(), c.code);
    EXPECT_EQ(host.errorOutput(), c.perror);
    const std::vector<std::string> types =
        c.registeredAfter ? std::vector<std::string>{"vistrelNode"} : std::vector<std::string>();
    const std::vector<std::string> commands =
        c.registeredAfter
            ? std::vector<std::string>{"vistrelFrustum", "vistrelInView", "vistrelBake"}
            : std::vector<std::string>();
    EXPECT_EQ(host.typesOf(module), types);
    EXPECT_EQ(host.commandsOf(module), commands);
    // Tried again, the call goes through.
    host.clearErrorOutput();
    EXPECT_TRUE(c.initialize ? host.initializePlugin(module) : host.uninitializePlugin(module));
    EXPECT_EQ(host.errorOutput(), "");
    if (c.initialize) {
      ASSERT_TRUE(host.uninitializePlugin(module));
    }
    ASSERT_TRUE(host.unloadModule(module, &error)) << error;
  }
}

}  // namespace
