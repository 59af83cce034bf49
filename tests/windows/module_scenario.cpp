// Loads one deliverable's module with LoadLibrary, through the stand-in host runtime, and drives
// it as the host does: exports, registration values, attributes, nodes, compute, isBounded,
// drawing in every display style into the recording opengl32.dll, refused registrations and
// deregistrations, unloading and loading again. Prints a line per check and exits 1 on any
// mismatch.
//
//   module_scenario MODULE [--cycles N --max-growth-kib K | --commands]
//
// With --cycles it then loads, initializes, creates and draws nodes, destroys them, uninitializes
// and unloads the module N times, and reports the process's private memory after the first and
// the last cycle; more growth than K KiB between the two is a failure. With --commands it prints
// what vistrelInView and vistrelBake give on one scene instead, for the comparison of a Windows
// module under Wine with the Linux module of its host version (compare_commands.sh).
#include "camera_wiring.h"
#include "expected_camera_connections.h"
#include "expected_deliverables.h"
#include "scenario_support.h"
#include "vistrel_deliverable.h"

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>
#include <maya/MPxNode.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>

#ifdef _WIN32
#include <windows.h>

// After windows.h, whose types these use.
#include <fcntl.h>
#include <io.h>
#include <psapi.h>
#endif

namespace {

using vistrel_host::HostOperation;
using vistrel_host::HostSession;
using vistrel_host::ModuleId;
using vistrel_host::NodeId;

const unsigned int kTypeId = 0x29191;
const std::vector<std::string> kCommands = {"vistrelFrustum", "vistrelInView", "vistrelBake"};
const ExpectedDeliverable kExpected = expectedDeliverable(VISTREL_MODULE_NAME);

class Report {
 public:
  void section(const std::string& title) { std::cout << title << "\n"; }
  bool expect(bool ok, const std::string& what, const std::string& got = "") {
    ++checks_;
    if (ok) {
      std::cout << "  ok    " << what << "\n";
    } else {
      ++failures_;
      std::cout << "  FAIL  " << what << (got.empty() ? "" : ": got " + got) << "\n";
    }
    return ok;
  }
  int checks() const { return checks_; }
  int failures() const { return failures_; }

 private:
  int checks_ = 0;
  int failures_ = 0;
};

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += (text.empty() ? "" : "; ") + line;
  }
  return text;
}

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string hex(unsigned int value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

std::string statusText(const vistrel_host::HostStatus& status) {
  return "status " + std::to_string(static_cast<int>(status.statusCode()));
}

// The expected calls of one draw, built from the points the node should have computed.
std::vector<std::string> expectedDraw(const FrustumPoints& points, int style) {
  auto call = [](const char* name, std::initializer_list<double> args) {
    RecordedGLCall c = {name, static_cast<int>(args.size()), {0, 0, 0, 0}, nullptr, {0, 0, 0, 0}};
    int i = 0;
    for (double a : args) {
      c.args[i++] = a;
    }
    return scenario::describeCall(c);
  };
  auto vertices = [&](std::vector<std::string>& out, const std::vector<const double*>& order) {
    for (const double* p : order) {
      out.push_back(call("glVertex3f", {static_cast<float>(p[0]), static_cast<float>(p[1]),
                                        static_cast<float>(p[2])}));
    }
  };
  std::vector<std::string> calls = {call("beginGL", {}), call("glBegin", {1 /* GL_LINES */})};
  vertices(calls, scenario::edgeOrder(points));
  calls.push_back(call("glEnd", {}));
  if (style == 1 || style == 2) {
    calls.push_back(call("glPushAttrib", {0x000FFFFF}));
    calls.push_back(call("glEnable", {0x0BE2 /* GL_BLEND */}));
    calls.push_back(call("glEnable", {0x0B71 /* GL_DEPTH_TEST */}));
    calls.push_back(call("glDepthFunc", {0x0203 /* GL_LEQUAL */}));
    calls.push_back(call("glShadeModel", {0x1D01 /* GL_SMOOTH */}));
    calls.push_back(call("glBlendFunc", {0x0302, 0x0303 /* SRC_ALPHA, ONE_MINUS_SRC_ALPHA */}));
    calls.push_back(call("glDepthMask", {0}));
    calls.push_back(call("glColor4f", {0.05f, 0.6f, 0.2f, 0.2f}));
    calls.push_back(call("glBegin", {7 /* GL_QUADS */}));
    vertices(calls, scenario::quadOrder(points));
    calls.push_back(call("glEnd", {}));
    calls.push_back(call("glPopAttrib", {}));
  }
  calls.push_back(call("endGL", {}));
  return calls;
}

std::vector<std::string> recordedDraw(HostSession& host, NodeId node, int style, bool* drawn) {
  vistrel_host::HostView view = scenario::recordingView();
  resetRecordedGL();
  *drawn = host.draw(node, view, style);
  std::vector<std::string> calls;
  for (const RecordedGLCall& c : scenario::recordedCalls()) {
    calls.push_back(scenario::describeCall(c));
  }
  return calls;
}

// A call's text with every NaN written the same way: the sign of a NaN that comes out of
// different but equivalent arithmetic (the host's point product against the library's) is not
// part of the result.
std::string withUniformNaNs(std::string text) {
  for (const char* nan : {"7ff8000000000000", "fff8000000000000"}) {
    for (size_t at = text.find(nan); at != std::string::npos; at = text.find(nan, at + 1)) {
      text.replace(at, 16, "nan_____________");
    }
  }
  return text;
}

// "" when equal, else where the two sequences first differ.
std::string firstDifference(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual, bool anyNaN = false) {
  for (size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
    const std::string e = i < expected.size() ? expected[i] : "(nothing)";
    const std::string a = i < actual.size() ? actual[i] : "(nothing)";
    if (anyNaN ? withUniformNaNs(e) != withUniformNaNs(a) : e != a) {
      return "call " + std::to_string(i) + " is '" + a + "', expected '" + e + "' (" +
             std::to_string(actual.size()) + " calls, expected " + std::to_string(expected.size()) +
             ")";
    }
  }
  return "";
}

// The inputs the node sees through its plugs: a value that cannot be read counts as the identity
// matrix or zero, as the node's drawing starts from those.
FrustumInputs inputsSeenBy(const HostSession& host, NodeId node) {
  FrustumInputs in = {};
  const vistrel_host::Matrix4 matrix =
      host.readMatrix(node, "cameraMatrix").value_or(vistrel_host::Matrix4());
  std::memcpy(in.cameraMatrix, matrix.m, sizeof in.cameraMatrix);
  // The clipping distances are used as single-precision attributes would hold them.
  in.nearClip = static_cast<float>(host.readDouble(node, "nearClip").value_or(0));
  in.farClip = static_cast<float>(host.readDouble(node, "farClip").value_or(0));
  in.horizontalFilmAperture = host.readDouble(node, "horizontalFilmAperture").value_or(0);
  in.verticalFilmAperture = host.readDouble(node, "verticalFilmAperture").value_or(0);
  in.focalLength = host.readDouble(node, "focalLength").value_or(0);
  return in;
}

// M3dView::DisplayStyle, whose header this program, built with another compiler than the SDK,
// does not include.
const int kGouraudShaded = 2;
const int kWireFrame = 3;
const char* const kStyleNames[] = {"bounding box", "flat shaded", "smooth shaded", "wireframe",
                                   "points"};

void checkLoadAndRegistration(Report& report, HostSession& host, ModuleId module) {
  report.section("exports and registration");
  report.expect(host.apiVersion(module) == kExpected.apiVersion,
                "MApiVersion is " + quoted(kExpected.apiVersion), quoted(host.apiVersion(module)));
  const vistrel_host::HostStatus status = host.initializePlugin(module);
  report.expect(static_cast<bool>(status), "initializePlugin succeeds", statusText(status));
  const auto sets = host.functionSets(module);
  const bool oneSet = report.expect(sets.size() == 1, "initializePlugin builds one MFnPlugin",
                                    std::to_string(sets.size()));
  if (oneSet) {
    report.expect(sets[0].vendor == kExpected.vendor, "vendor " + quoted(kExpected.vendor),
                  quoted(sets[0].vendor));
    report.expect(sets[0].version == "2.5", "plug-in version \"2.5\"", quoted(sets[0].version));
    report.expect(sets[0].requiredApiVersion == "Any", "required API version \"Any\"",
                  quoted(sets[0].requiredApiVersion));
  }
  const auto types = host.typesOf(module);
  report.expect(types == std::vector<std::string>{"vistrelNode"},
                "the module registers exactly \"vistrelNode\"", std::to_string(types.size()));
  const auto commands = host.commandsOf(module);
  report.expect(commands == kCommands,
                "and exactly the commands \"vistrelFrustum\", \"vistrelInView\", \"vistrelBake\"",
                joinedLines(commands));
  const auto type = host.scene().typeInfo("vistrelNode");
  if (!report.expect(type.has_value(), "\"vistrelNode\" is a known type")) {
    return;
  }
  report.expect(type->id == kTypeId, "type id 0x29191", hex(type->id));
  report.expect(type->kind == MPxNode::kLocatorNode, "node kind 1 (locator)",
                std::to_string(type->kind));
  report.expect(!type->hasClassification, "no classification", quoted(type->classification));

  report.section("attributes");
  struct Expected {
    const char* longName;
    const char* shortName;
    bool numeric;
    int type;
    double defaultValue;
    bool storable;  // the display options
  };
  const Expected expected[] = {
      {"cameraMatrix", "cm", false, MFnData::kMatrix, 0, false},
      // Distances (MFnUnitAttribute): a double in centimetres.
      {"nearClip", "nc", true, MFnNumericData::kDouble, 0.1, false},
      {"farClip", "fc", true, MFnNumericData::kDouble, 1000, false},
      {"horizontalFilmAperture", "hfa", true, MFnNumericData::kDouble, 0, false},
      {"verticalFilmAperture", "vfa", true, MFnNumericData::kDouble, 0, false},
      {"focalLength", "fl", true, MFnNumericData::kDouble, 0, false},
      {"filmFit", "ff", true, MFnNumericData::kShort, 0, false},
      {"deviceAspectRatio", "dar", true, MFnNumericData::kDouble, 0, false},
      {"lensSqueezeRatio", "lsr", true, MFnNumericData::kDouble, 1, false},
      {"horizontalFilmOffset", "hfo", true, MFnNumericData::kDouble, 0, false},
      {"verticalFilmOffset", "vfo", true, MFnNumericData::kDouble, 0, false},
      {"cameraScale", "cs", true, MFnNumericData::kDouble, 1, false},
      {"orthographic", "o", true, MFnNumericData::kBoolean, 0, false},
      {"orthographicWidth", "ow", true, MFnNumericData::kDouble, 30, false},
      {"farDisplayLimit", "fdl", true, MFnNumericData::kDouble, 0, true},
      {"faceColor", "fcl", true, MFnNumericData::k3Float, 0, true},
      {"faceOpacity", "fop", true, MFnNumericData::kFloat, 0.2, true},
      {"focusDistance", "fd", true, MFnNumericData::kDouble, 5, false},
      {"fStop", "fs", true, MFnNumericData::kDouble, 5.6, false},
      {"showFocus", "sf", true, MFnNumericData::kShort, 0, true},
      {"circleOfConfusion", "coc", true, MFnNumericData::kDouble, 0.03, true},
      {"selectedOnly", "so", true, MFnNumericData::kBoolean, 0, true},
      {"hideInOwnView", "hov", true, MFnNumericData::kBoolean, 0, true},
      {"lineWidth", "lw", true, MFnNumericData::kFloat, 1, true},
      {"useEdgeColor", "uec", true, MFnNumericData::kBoolean, 0, true},
      {"edgeColor", "ec", true, MFnNumericData::k3Float, 0, true},
      {"showLabel", "sl", true, MFnNumericData::kBoolean, 0, true},
  };
  const size_t count = sizeof expected / sizeof expected[0];
  static_assert(sizeof expected / sizeof expected[0] == kExpectedNodeAttributeCount,
                "every attribute listed");
  report.expect(type->attributes.size() == count,
                std::to_string(kExpectedNodeAttributeCount) + " attributes",
                std::to_string(type->attributes.size()));
  for (size_t i = 0; i < count && i < type->attributes.size(); ++i) {
    const Expected& e = expected[i];
    const vistrel_host::AttributeInfo& a = type->attributes[i];
    const std::string label = "attribute " + std::to_string(i) + " " + e.longName;
    report.expect(a.longName == e.longName && a.shortName == e.shortName,
                  label + " named " + quoted(e.longName) + "/" + quoted(e.shortName),
                  quoted(a.longName) + "/" + quoted(a.shortName));
    report.expect(
        a.numeric == e.numeric && a.type == e.type,
        label + (e.numeric ? " numeric" : " typed") + " of type " + std::to_string(e.type),
        std::string(a.numeric ? "numeric" : "typed") + " of type " + std::to_string(a.type));
    if (e.numeric) {
      const bool single = e.type == MFnNumericData::kFloat;
      const bool same =
          single ? static_cast<float>(a.numericDefault) == static_cast<float>(e.defaultValue)
                 : a.numericDefault == e.defaultValue;
      report.expect(same, label + " defaults to " + std::to_string(e.defaultValue),
                    std::to_string(a.numericDefault));
    } else {
      report.expect(!a.hasMatrixDefault, label + " has no default value", "a matrix default");
    }
    report.expect(a.storable == e.storable && a.connectable,
                  label + (e.storable ? " storable" : " not storable") + ", connectable",
                  std::string(a.storable ? "storable" : "not storable") + ", " +
                      (a.connectable ? "connectable" : "not connectable"));
    report.expect(a.readable && a.writable && !a.keyable && !a.hidden && a.cached && !a.array,
                  label + " keeps the host's other defaults");
  }
}

void checkNodes(Report& report, HostSession& host) {
  report.section("nodes, compute and isBounded");
  std::string error;
  const NodeId node = host.scene().createNode("vistrelNode", &error);
  if (!report.expect(node >= 0, "a vistrelNode is created", error)) {
    return;
  }
  if (!report.expect(host.instance(node) != nullptr, "the node has its plug-in instance")) {
    return;
  }
  const int kind = host.nodeKind(node).value_or(-1);
  report.expect(kind == MPxNode::kLocatorNode, "the instance is a locator", std::to_string(kind));
  report.expect(host.isBounded(node) == false, "isBounded is false");
  for (const char* attribute : {"cameraMatrix", "nearClip", "farClip", "horizontalFilmAperture",
                                "verticalFilmAperture", "focalLength"}) {
    int accesses = -1;
    const vistrel_host::HostStatus status = host.compute(node, attribute, &accesses);
    report.expect(status.statusCode() == MStatus::kUnknownParameter && accesses == 0,
                  std::string("compute on ") + attribute +
                      " answers status 5 and leaves the data block untouched",
                  statusText(status) + ", " + std::to_string(accesses) + " data block accesses");
  }
  report.expect(host.scene().destroyNode(node), "the node is destroyed");
}

void checkDrawing(Report& report, HostSession& host) {
  report.section("drawing into the recording opengl32.dll");
  std::string error;
  for (const scenario::CameraCase& c : scenario::cameraCases()) {
    const NodeId camera = scenario::createCamera(host, c, &error);
    const NodeId first = host.scene().createNode("vistrelNode", &error);
    const NodeId second = host.scene().createNode("vistrelNode", &error);
    const bool ready = camera >= 0 && first >= 0 && second >= 0 &&
                       connectCamera(host, camera, first, &error) &&
                       connectCamera(host, camera, second, &error);
    if (!report.expect(ready, std::string(c.name) + ": camera and two connected nodes", error)) {
      continue;
    }
    const FrustumPoints points = computeFrustumPoints(inputsSeenBy(host, first));
    for (int style = 0; style <= 4; ++style) {
      const std::string label = std::string(c.name) + ", " + kStyleNames[style];
      bool drawn = false;
      const auto calls = recordedDraw(host, first, style, &drawn);
      const std::string difference = firstDifference(expectedDraw(points, style), calls);
      report.expect(drawn && difference.empty(),
                    label + ": beginGL, edges" +
                        (style == 1 || style == 2 ? ", faces" : ", no faces") +
                        ", endGL, vertices of the camera's frustum",
                    drawn ? difference : "draw refused");
      const auto again = recordedDraw(host, second, style, &drawn);
      report.expect(drawn && again == calls, label + ": a second node draws the same calls",
                    firstDifference(calls, again));
    }
    host.scene().destroyNode(second);
    host.scene().destroyNode(first);
    host.scene().destroyNode(camera);
  }

  const NodeId loose = host.scene().createNode("vistrelNode", &error);
  if (report.expect(loose >= 0, "an unconnected node is created", error)) {
    const FrustumPoints points = computeFrustumPoints(inputsSeenBy(host, loose));
    bool drawn = false;
    const auto calls = recordedDraw(host, loose, kWireFrame, &drawn);
    const std::string difference = firstDifference(expectedDraw(points, 3), calls, true);
    report.expect(drawn && difference.empty(),
                  "an unconnected node draws the identity camera with its defaults", difference);
    report.expect(!std::isfinite(points.far0[0]), "with focal length 0 that shape is not finite",
                  std::to_string(points.far0[0]));
    host.scene().destroyNode(loose);
  }
}

// The connections the command must make for one camera, as the Linux tests hold them.
std::vector<std::string> commandConnections(const std::string& shape, const std::string& node,
                                            bool filmGate) {
  std::vector<std::string> lines;
  for (const auto& [from, to] : expectedCameraConnections()) {
    lines.push_back(shape + "." + from + " -> " + node + "." + to);
  }
  if (!filmGate) {
    lines.push_back("defaultResolution.deviceAspectRatio -> " + node + ".deviceAspectRatio");
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

std::vector<std::string> connectionsIn(const std::vector<std::string>& scene) {
  std::vector<std::string> links;
  for (const std::string& line : scene) {
    if (line.find(" -> ") != std::string::npos) {
      links.push_back(line);
    }
  }
  return links;
}

// The command through the host's undo queue: the module's doIt, undoIt and redoIt, called by the
// host through the command object's vftable.
void checkCommand(Report& report, HostSession& host) {
  report.section("the vistrelFrustum command");
  std::string error;
  const NodeId camera = scenario::createCamera(host, scenario::cameraCases()[1], &error);
  const NodeId other = host.scene().createNode("transform", &error);
  host.scene().nodeNamed("defaultResolution");
  if (!report.expect(camera >= 0 && other >= 0 &&
                         host.scene().nameOf(host.scene().parentOf(camera)) == "camera1",
                     "a camera camera1 and a transform1 that is none", error)) {
    return;
  }
  const std::vector<std::string> before = host.scene().describeScene();
  host.clearErrorOutput();

  vistrel_host::CommandOutcome outcome =
      host.runMel("select -r transform1 camera1; vistrelFrustum");
  report.expect(
      outcome.status == 0 && outcome.result == std::vector<std::string>{"camera1FrustumShape"},
      "select -r transform1 camera1; vistrelFrustum: one node, its name the result",
      statusText(outcome.status) + ", " + joinedLines(outcome.result));
  report.expect(host.errorOutput() == "Warning: \"transform1\" is not a camera: skipped\n",
                "and a warning for transform1", quoted(host.errorOutput()));
  const std::vector<std::string> made = connectionsIn(host.scene().describeScene());
  report.expect(made == commandConnections("cameraShape1", "camera1FrustumShape", false),
                "the fourteen connections, as on Linux", joinedLines(made));
  report.expect(host.scene().nameOf(host.scene().parentOf(
                    host.scene().nodeNamed("camera1FrustumShape"))) == "camera1Frustum",
                "under a transform camera1Frustum");

  // The node the command made draws what a node wired by hand draws.
  const NodeId byHand = host.scene().createNode("vistrelNode", &error);
  const bool wired = byHand >= 0 && connectCamera(host, camera, byHand, &error) &&
                     connectCameraLens(host, camera, byHand, &error) &&
                     host.scene().connect(host.scene().nodeNamed("defaultResolution"),
                                          "deviceAspectRatio", byHand, "deviceAspectRatio", &error);
  bool drawn = false;
  bool drawnByHand = false;
  const auto calls =
      recordedDraw(host, host.scene().nodeNamed("camera1FrustumShape"), kGouraudShaded, &drawn);
  const auto wanted = recordedDraw(host, byHand, kGouraudShaded, &drawnByHand);
  report.expect(wired && drawn && drawnByHand && calls == wanted,
                "it draws the same calls as a node connected by hand",
                error + firstDifference(wanted, calls));
  host.scene().destroyNode(byHand);

  host.clearErrorOutput();
  outcome = host.runMel("undo");
  report.expect(outcome.status == 0 && host.scene().describeScene() == before,
                "undo (undoIt): the scene exactly as before",
                joinedLines(host.scene().describeScene()));
  outcome = host.runMel("redo");
  report.expect(
      outcome.status == 0 && connectionsIn(host.scene().describeScene()) ==
                                 commandConnections("cameraShape1", "camera1FrustumShape", false),
      "redo (redoIt): made again", joinedLines(host.scene().describeScene()));
  outcome = host.runMel("vistrelFrustum -fg camera1");
  report.expect(
      outcome.status == 0 && outcome.result == std::vector<std::string>{"camera1FrustumShape1"},
      "vistrelFrustum -fg camera1: a second node, named apart", joinedLines(outcome.result));
  std::vector<std::string> both = commandConnections("cameraShape1", "camera1FrustumShape", false);
  const std::vector<std::string> gate =
      commandConnections("cameraShape1", "camera1FrustumShape1", true);
  both.insert(both.end(), gate.begin(), gate.end());
  std::sort(both.begin(), both.end());
  report.expect(connectionsIn(host.scene().describeScene()) == both,
                "-fg leaves the render resolution unconnected",
                joinedLines(connectionsIn(host.scene().describeScene())));

  outcome = host.runMel("vistrelFrustum cameraShape1 camera1 |camera1|cameraShape1");
  report.expect(
      outcome.status == 0 && outcome.result == std::vector<std::string>{"camera1FrustumShape2"},
      "one camera named three ways: one node", joinedLines(outcome.result));

  host.clearErrorOutput();
  outcome = host.runMel("vistrelFrustum camera1 nosuch");
  report.expect(outcome.status == MStatus::kInvalidParameter &&
                    host.errorOutput() == "Error: no object matches name \"nosuch\"\n",
                "an unknown name: an error naming it", quoted(host.errorOutput()));
  host.clearErrorOutput();
  outcome = host.runMel("select -cl; vistrelFrustum");
  report.expect(outcome.status == MStatus::kInvalidParameter &&
                    host.errorOutput() == "Error: select a camera or name one\n",
                "nothing selected: an error", quoted(host.errorOutput()));

  while (host.undo()) {
  }
  report.expect(host.scene().describeScene() == before, "undo of all three: the scene as before",
                joinedLines(host.scene().describeScene()));
  host.scene().destroyNode(other);
  host.scene().destroyNode(camera);
  host.clearErrorOutput();
}

// An instanced camera, the module built for Windows: each frustum is its own instance's (the
// label names the instance's transform, ending at far corner 1; a view through one instance
// hides that instance's frustum alone), also once an instance before it is deleted.
void checkInstances(Report& report, HostSession& host) {
  report.section("an instanced camera");
  std::string error;
  const NodeId camera = scenario::createCamera(host, scenario::cameraCases()[1], &error);
  host.scene().nodeNamed("defaultResolution");
  host.clearErrorOutput();
  const vistrel_host::CommandOutcome made = host.runMel(
      "instance camera1; instance camera1; setAttr camera3.translate 0 0 40; "
      "vistrelFrustum camera1 camera2 camera3; setAttr camera1FrustumShape.showLabel 1; "
      "setAttr camera3FrustumShape.showLabel 1");
  if (!report.expect(camera >= 0 && made.status == 0, "three instances, a frustum each",
                     error + quoted(host.errorOutput()))) {
    return;
  }
  host.scene().destroyNode(host.scene().nodeNamed("camera2"));
  const struct {
    const char* frustum;
    const char* label;
    int instance;  // of the camera, after camera2's was deleted
  } cases[] = {{"camera1FrustumShape", "camera1", 0}, {"camera3FrustumShape", "camera3", 1}};
  for (const auto& c : cases) {
    std::string texts;
    vistrel_host::HostView view = scenario::recordingView();
    view.drawTextWith(
        [&texts](const std::string& text, const std::array<double, 3>&, int position) {
          texts += text + (position == 2 ? " ending at its point" : " placed otherwise");
        });
    view.lookThrough(camera, 1 - c.instance);
    resetRecordedGL();
    const bool drawn = host.draw(host.scene().nodeNamed(c.frustum), view, kWireFrame);
    report.expect(drawn && texts == std::string(c.label) + " ending at its point",
                  std::string(c.frustum) + ": labelled with its own instance's transform",
                  quoted(texts));
    view.lookThrough(camera, c.instance);
    const int begins = view.beginCount();
    host.draw(host.scene().nodeNamed(c.frustum), view, kWireFrame);
    report.expect(view.beginCount() == begins,
                  std::string(c.frustum) + ": hidden in the view through its own instance");
  }
  resetRecordedGL();
  while (host.undo()) {
  }
  host.scene().destroyNode(camera);
  host.clearErrorOutput();
}

// The scene the two commands of what a camera sees run on, here and in the Linux comparison:
// camera1 with a film 1 inch wide fitted horizontally and a 254 mm lens (half-width 0.05 d at
// depth d), keyed from x = 0 at frame 1 to x = 9 at frame 10, boxes of size 0.2 at depth 20 at
// x = 0 (in view at frames 1 and 2), 4 (frames 4 to 6) and 20 (never); then a field of boxes of
// many sizes and turns about the frustum's edges, for the comparison.
std::string buildCommandScene(HostSession& host) {
  std::string error;
  if (host.scene().createNode("camera", &error) < 0) {
    return error;
  }
  host.scene().nodeNamed("defaultResolution");
  std::ostringstream mel;
  mel << "setAttr cameraShape1.filmFit 1; setAttr cameraShape1.horizontalFilmAperture 1; "
         "setAttr cameraShape1.focalLength 254; currentTime 1; ";
  const std::pair<const char*, double> row[] = {{"start", 0}, {"mid", 4}, {"far", 20}};
  for (const auto& [name, x] : row) {
    mel << "polyCube -w 0.2 -h 0.2 -d 0.2 -n " << name << "; setAttr " << name << ".translateX "
        << x << "; setAttr " << name << ".translateZ -20; ";
  }
  mel << "setKeyframe -attribute translateX -time 1 -value 0 camera1; "
         "setKeyframe -attribute translateX -time 10 -value 9 camera1; ";
  for (int i = 0; i < 120; ++i) {
    const double x = -2.0 + 0.125 * (i % 40) + 0.01 * (i / 40);
    const double y = 0.37 * ((i * 7) % 11) - 1.8;
    const double z = -10.0 - 3.1 * (i % 9);
    const double size = 0.05 + 0.03 * (i % 13);
    mel << "polyCube -w " << size << " -h " << size * 1.7 << " -d " << size * 0.6 << " -n field"
        << i << "; setAttr field" << i << ".translateX " << x << "; setAttr field" << i
        << ".translateY " << y << "; setAttr field" << i << ".translateZ " << z << "; setAttr field"
        << i << ".rotateY " << (i * 37) % 360 << "; setAttr field" << i << ".rotateX "
        << (i * 53) % 90 << "; ";
  }
  const vistrel_host::CommandOutcome outcome = host.runMel(mel.str());
  return outcome.status == 0 ? "" : "the scene's MEL failed: " + host.errorOutput();
}

// The names a result holds that are not the field's.
std::vector<std::string> rowOnly(const std::vector<std::string>& names) {
  std::vector<std::string> row;
  for (const std::string& name : names) {
    if (name.rfind("|field", 0) != 0) {
      row.push_back(name);
    }
  }
  return row;
}

// vistrelInView and vistrelBake through the module's doIt, undoIt and redoIt: what the camera sees
// over the range and not at the current time, -select and its undo, an error, and a bake undone.
void checkInViewAndBake(Report& report, HostSession& host) {
  report.section("the vistrelInView and vistrelBake commands");
  const std::string failure = buildCommandScene(host);
  if (!report.expect(failure.empty(), "the scene of boxes and a keyed camera", failure)) {
    return;
  }
  host.clearErrorOutput();
  vistrel_host::CommandOutcome outcome = host.runMel("vistrelInView camera1");
  report.expect(
      outcome.status == 0 && rowOnly(outcome.result) == std::vector<std::string>{"|start"},
      "vistrelInView camera1 at frame 1: |start", joinedLines(outcome.result));
  outcome = host.runMel("select -r far; vistrelInView -select -st 1 -et 10 camera1");
  const std::vector<std::string> seen = {"|start", "|mid"};
  report.expect(outcome.status == 0 && rowOnly(outcome.result) == seen,
                "vistrelInView -select -st 1 -et 10 camera1: |start and |mid",
                joinedLines(outcome.result) + " " + quoted(host.errorOutput()));
  report.expect(rowOnly(host.runMel("ls -sl -long").result) == seen, "and they are selected",
                joinedLines(host.runMel("ls -sl -long").result));
  report.expect(host.runMel("currentTime -q").result == std::vector<std::string>{"1"},
                "the current time stays 1", joinedLines(host.runMel("currentTime -q").result));
  host.runMel("undo");
  report.expect(host.runMel("ls -sl -long").result == std::vector<std::string>{"|far"},
                "undo gives the selection back", joinedLines(host.runMel("ls -sl -long").result));
  host.clearErrorOutput();
  outcome = host.runMel("vistrelInView -st 10 -et 1 camera1");
  report.expect(
      outcome.status != 0 &&
          host.errorOutput() == "Error: the start time \"10\" is after the end time \"1\"\n",
      "a start after the end: an error", quoted(host.errorOutput()));

  const std::vector<std::string> before = host.scene().describeScene();
  host.clearErrorOutput();
  outcome = host.runMel("vistrelBake camera1");
  report.expect(outcome.status == 0 &&
                    outcome.result == std::vector<std::string>{"camera1FrustumMesh"} &&
                    host.scene().nodeNamed("camera1FrustumMesh") >= 0,
                "vistrelBake camera1: the transform camera1FrustumMesh, its name the result",
                joinedLines(outcome.result) + " " + quoted(host.errorOutput()));
  host.runMel("undo");
  report.expect(host.scene().describeScene() == before, "undo: the scene as before",
                joinedLines(host.scene().describeScene()));
  while (host.undo()) {
  }
  vistrel_host::HostCore::instance().undoQueue().flush();
  for (const NodeId node : host.scene().nodes()) {
    host.scene().destroyNode(node);
  }
  host.clearErrorOutput();
}

// What the commands give on the scene, as lines to compare with the Linux module's: the names
// each in-view case reports, and the baked meshes' vertices as the bits of their floats.
int dumpCommands(const std::string& path) {
  HostSession host;
  std::string error;
  const ModuleId module = host.loadModule(path, &error);
  if (module < 0 || !host.initializePlugin(module)) {
    std::cerr << "module_scenario: cannot load " << path << ": " << error << host.errorOutput()
              << "\n";
    return 1;
  }
  const std::string failure = buildCommandScene(host);
  if (!failure.empty()) {
    std::cerr << "module_scenario: " << failure << "\n";
    return 1;
  }
  const char* const cases[] = {
      "vistrelInView camera1",
      "vistrelInView -st 1 -et 10 camera1",
      "vistrelInView -st 1 -et 10 -by 3 camera1",
      "vistrelInView -st 1 -et 10 -whole camera1",
      "vistrelInView -st 1 -et 10 -padding 0.1 camera1",
      "vistrelInView -st 1 -et 10 -padding 0.1 -whole camera1",
  };
  for (const char* command : cases) {
    const vistrel_host::CommandOutcome outcome = host.runMel(command);
    std::cout << command << ": status " << outcome.status << ", " << outcome.result.size()
              << " in view:";
    for (const std::string& name : outcome.result) {
      std::cout << " " << name;
    }
    std::cout << "\n";
  }
  // The meshes of a turned camera's render frustum and of its node's drawn one, a far display
  // limit shortening the second.
  host.runMel(
      "setAttr camera1.rotateY 23; setAttr camera1.rotateX -7; "
      "setAttr cameraShape1.horizontalFilmOffset 0.1; vistrelFrustum camera1; "
      "setAttr camera1FrustumShape.farDisplayLimit 15");
  const vistrel_host::CommandOutcome baked = host.runMel("vistrelBake camera1 camera1FrustumShape");
  std::cout << "vistrelBake camera1 camera1FrustumShape: status " << baked.status << ":";
  for (const std::string& name : baked.result) {
    std::cout << " " << name;
  }
  std::cout << "\n";
  for (const std::string& name : baked.result) {
    const NodeId transform = host.scene().nodeNamed(name);
    for (const NodeId node : host.scene().nodes()) {
      const vistrel_host::Mesh* mesh = vistrel_host::HostCore::instance().meshOf(node);
      if (mesh == nullptr || host.scene().parentOf(node) != transform) {
        continue;
      }
      std::cout << name << " " << host.scene().nameOf(node) << ":";
      for (const auto& point : mesh->points) {
        char bits[40];
        std::snprintf(bits, sizeof bits, " %08x %08x %08x", scenario::floatBits(point[0]),
                      scenario::floatBits(point[1]), scenario::floatBits(point[2]));
        std::cout << bits;
      }
      std::cout << "; faces";
      for (const int vertex : mesh->connects) {
        std::cout << " " << vertex;
      }
      std::cout << "\n";
    }
  }
  std::cout << host.errorOutput();
  return 0;
}

// Loaded with the UI: the module's own MEL, run by the host (built for Windows) under Wine, adds
// the menu whose items make and select frusta, and defines the attribute editor's template.
void checkUserInterface(Report& report, HostSession& host) {
  report.section("the menu and the attribute editor");
  const std::vector<vistrel_host::MelMenu> menus = host.menus();
  std::vector<std::string> labels;
  for (const auto& menu : menus) {
    for (const auto& item : menu.items) {
      labels.push_back(menu.parent + "|" + menu.label + ": " + item.label);
    }
  }
  const std::vector<std::string> wanted = {
      "MayaWindow|Vistrel: Frustum for Selected Cameras",
      "MayaWindow|Vistrel: Film Gate Frustum for Selected Cameras",
      "MayaWindow|Vistrel: Select All Frustums", "MayaWindow|Vistrel: Select What the Camera Sees",
      "MayaWindow|Vistrel: Bake Frustum to Mesh"};
  if (!report.expect(labels == wanted, "the main window's Vistrel menu has its five items",
                     joinedLines(labels))) {
    return;
  }
  std::string error;
  const NodeId camera = scenario::createCamera(host, scenario::cameraCases()[1], &error);
  host.clearErrorOutput();
  const vistrel_host::CommandOutcome made =
      host.runMel("select -r " + host.scene().nameOf(camera) + "; " + menus[0].items[0].command);
  const vistrel_host::CommandOutcome selected = host.runMel(menus[0].items[2].command);
  const NodeId node = host.scene().nodeNamed("camera1FrustumShape");
  report.expect(
      made.status == 0 && selected.status == 0 && node >= 0 &&
          vistrel_host::HostCore::instance().selection().nodes() == std::vector<NodeId>{node},
      "its first item makes a frustum for the selected camera, its last selects it",
      quoted(host.errorOutput()));

  vistrel_host::EditorLayout layout;
  const bool laidOut = node >= 0 && host.attributeEditorLayout(node, layout);
  std::vector<std::string> named;
  bool extra = false;
  for (const auto& entry : layout.entries) {
    extra = extra || entry.kind == vistrel_host::EditorLayoutEntry::Kind::ExtraControl;
    if (entry.kind == vistrel_host::EditorLayoutEntry::Kind::Control ||
        entry.kind == vistrel_host::EditorLayoutEntry::Kind::Suppressed) {
      named.push_back(entry.name);
    }
  }
  std::vector<std::string> registered;
  const std::optional<vistrel_host::NodeTypeInfo> type = host.scene().typeInfo("vistrelNode");
  for (const auto& attribute :
       type ? type->attributes : std::vector<vistrel_host::AttributeInfo>()) {
    registered.push_back(attribute.longName);
  }
  std::sort(named.begin(), named.end());
  std::sort(registered.begin(), registered.end());
  report.expect(laidOut && !extra && named == registered,
                "AEvistrelNodeTemplate names each registered attribute once",
                quoted(host.errorOutput()) + " " + joinedLines(layout.describe()));
  host.runMel("undo");
  host.scene().destroyNode(camera);
  host.clearErrorOutput();
}

void checkRefusals(Report& report, HostSession& host, ModuleId module) {
  report.section("refused registration and deregistration");
  const MStatus::MStatusCode code = MStatus::kInsufficientMemory;
  vistrel_host::HostStatus status = host.uninitializePlugin(module);
  report.expect(status && host.typesOf(module).empty(), "the type is deregistered first",
                statusText(status));
  struct Fault {
    const char* label;
    HostOperation op;
    int nth;
  };
  const Fault faults[] = {
      {"the host refuses registerNode", HostOperation::RegisterNode, 1},
      {"the first MFnNumericAttribute::create fails", HostOperation::NumericAttributeCreate, 1},
      {"the fifth MFnNumericAttribute::create fails", HostOperation::NumericAttributeCreate, 5},
      {"the last MFnNumericAttribute::create fails", HostOperation::NumericAttributeCreate, 15},
      {"MFnEnumAttribute::create fails", HostOperation::EnumAttributeCreate, 1},
      {"MFnTypedAttribute::create fails", HostOperation::TypedAttributeCreate, 1},
      {"the first setStorable fails", HostOperation::SetStorable, 1},
      {"the sixth setStorable fails", HostOperation::SetStorable, 6},
      {"the last setStorable fails", HostOperation::SetStorable, 17},
      {"the third setConnectable fails", HostOperation::SetConnectable, 3},
      {"the first addAttribute fails", HostOperation::AddAttribute, 1},
      {"the sixth addAttribute fails", HostOperation::AddAttribute, 6},
      {"the last addAttribute fails", HostOperation::AddAttribute, 17},
  };
  for (const Fault& f : faults) {
    host.clearErrorOutput();
    host.scene().faults().inject(f.op, f.nth, 1, code);
    const vistrel_host::HostStatus status = host.initializePlugin(module);
    host.scene().faults().clear();
    const std::string errors = host.errorOutput();
    report.expect(status.statusCode() == code && errors.find("registerNode") != std::string::npos &&
                      host.typesOf(module).empty() && !host.scene().typeInfo("vistrelNode"),
                  std::string(f.label) +
                      ": initializePlugin returns status 2, perror says registerNode, nothing "
                      "stays registered",
                  statusText(status) + ", error output " + quoted(errors) + ", " +
                      std::to_string(host.typesOf(module).size()) + " types");
  }

  host.clearErrorOutput();
  host.scene().faults().inject(HostOperation::RegisterCommand, 1, 1, code);
  status = host.initializePlugin(module);
  host.scene().faults().clear();
  report.expect(status.statusCode() == code &&
                    host.errorOutput() == "registerCommand: Insufficient memory\n" &&
                    host.typesOf(module).empty() && host.commandsOf(module).empty(),
                "the host refuses registerCommand: status 2, perror says registerCommand, the "
                "node type deregistered again",
                statusText(status) + ", error output " + quoted(host.errorOutput()));

  host.clearErrorOutput();
  status = host.initializePlugin(module);
  report.expect(static_cast<bool>(status), "after the refusals initializePlugin succeeds",
                statusText(status));
  host.scene().faults().inject(HostOperation::DeregisterCommand, 1, 1, code);
  status = host.uninitializePlugin(module);
  host.scene().faults().clear();
  report.expect(status.statusCode() == code &&
                    host.errorOutput() == "deregisterCommand: Insufficient memory\n" &&
                    host.scene().typeInfo("vistrelNode").has_value() &&
                    host.commandsOf(module) == kCommands,
                "the host refuses deregisterCommand: status 2, perror says deregisterCommand, "
                "type and command stay",
                statusText(status) + ", error output " + quoted(host.errorOutput()));
  host.clearErrorOutput();
  host.scene().faults().inject(HostOperation::DeregisterNode, 1, 1, code);
  status = host.uninitializePlugin(module);
  host.scene().faults().clear();
  const std::string errors = host.errorOutput();
  report.expect(status.statusCode() == code && errors.find("deregisterNode") != std::string::npos &&
                    host.scene().typeInfo("vistrelNode").has_value(),
                "the host refuses deregisterNode: status 2, perror says deregisterNode, the "
                "type stays",
                statusText(status) + ", error output " + quoted(errors));
}

void checkUninitializeAndReload(Report& report, HostSession& host, ModuleId module,
                                const std::string& path) {
  report.section("uninitialize, unload, load again");
  const vistrel_host::HostStatus status = host.uninitializePlugin(module);
  report.expect(static_cast<bool>(status), "uninitializePlugin succeeds", statusText(status));
  const auto sets = host.functionSets(module);
  const bool any = report.expect(!sets.empty(), "uninitializePlugin builds an MFnPlugin");
  if (any) {
    const auto& last = sets.back();
    report.expect(
        last.vendor == "Unknown" && last.version == "Unknown" && last.requiredApiVersion == "Any",
        "uninitializePlugin's MFnPlugin has \"Unknown\", \"Unknown\", \"Any\"",
        quoted(last.vendor) + ", " + quoted(last.version) + ", " + quoted(last.requiredApiVersion));
  }
  report.expect(!host.scene().typeInfo("vistrelNode"), "\"vistrelNode\" is no longer registered");
  report.expect(host.menus().empty(), "its menu is gone", std::to_string(host.menus().size()));
  std::string error;
  report.expect(host.unloadModule(module, &error), "FreeLibrary unloads the module", error);

  const ModuleId again = host.loadModule(path, &error);
  if (!report.expect(again >= 0, "LoadLibrary loads the module again", error)) {
    return;
  }
  report.expect(host.apiVersion(again) == kExpected.apiVersion,
                "the reloaded module's MApiVersion is " + quoted(kExpected.apiVersion),
                quoted(host.apiVersion(again)));
  vistrel_host::HostStatus init = host.initializePlugin(again);
  const NodeId camera = scenario::createCamera(host, scenario::cameraCases()[1], &error);
  const NodeId node = host.scene().createNode("vistrelNode", &error);
  bool drawn = false;
  std::string difference = "no node";
  if (camera >= 0 && node >= 0 && connectCamera(host, camera, node, &error)) {
    const FrustumPoints points = computeFrustumPoints(inputsSeenBy(host, node));
    const auto calls = recordedDraw(host, node, kGouraudShaded, &drawn);
    difference = drawn ? firstDifference(expectedDraw(points, 2), calls) : "draw refused";
  }
  report.expect(init && difference.empty(),
                "the reloaded module registers, creates and draws a connected node",
                statusText(init) + ", " + difference + " " + error);
  host.scene().destroyNode(camera);
  host.scene().destroyNode(node);
  init = host.uninitializePlugin(again);
  report.expect(init && host.unloadModule(again, &error),
                "the reloaded module uninitializes and unloads", statusText(init) + " " + error);
}

int runScenario(const std::string& path) {
  Report report;
  std::cout << path << ": " << VISTREL_MODULE_NAME << " for host " << VISTREL_HOST_VERSION
            << ", API " << VISTREL_API_VERSION << ", vendor " << quoted(VISTREL_VENDOR) << "\n";
  {
    HostSession host;
    std::string error;
    const ModuleId module = host.loadModule(path, &error);
    if (report.expect(module >= 0, "LoadLibrary loads the module and finds its three exports",
                      error)) {
      checkLoadAndRegistration(report, host, module);
      checkNodes(report, host);
      checkDrawing(report, host);
      checkCommand(report, host);
      checkInstances(report, host);
      checkInViewAndBake(report, host);
      checkUserInterface(report, host);
      checkRefusals(report, host, module);
      checkUninitializeAndReload(report, host, module, path);
    }
  }
  std::cout << VISTREL_MODULE_NAME << ": " << report.checks() << " checks, " << report.failures()
            << " mismatches\n";
  return report.failures() == 0 ? 0 : 1;
}

// The process's private bytes.
long long processMemory() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
    return -1;
  }
  return static_cast<long long>(counters.PagefileUsage);
#else
  return -1;
#endif
}

// One full round of the module's life; "" when every step worked, else the step that failed.
std::string cycle(const std::string& path) {
  HostSession host;
  std::string error;
  const ModuleId module = host.loadModule(path, &error);
  if (module < 0) {
    return "load: " + error;
  }
  if (!host.initializePlugin(module)) {
    return "initializePlugin failed";
  }
  const scenario::CameraCase& c = scenario::cameraCases()[1];
  const NodeId camera = scenario::createCamera(host, c, &error);
  const NodeId a = host.scene().createNode("vistrelNode", &error);
  const NodeId b = host.scene().createNode("vistrelNode", &error);
  if (camera < 0 || a < 0 || b < 0 || !connectCamera(host, camera, a, &error)) {
    return "nodes: " + error;
  }
  for (NodeId node : {a, b}) {
    for (int style = 0; style <= 4; ++style) {
      bool drawn = false;
      recordedDraw(host, node, style, &drawn);
      if (!drawn) {
        return "draw refused";
      }
    }
  }
  // A command left on the undo queue, undone, so its nodes are the queue's to free.
  if (host.runMel("select -r camera1; vistrelFrustum; undo").status != 0) {
    return "vistrelFrustum failed";
  }
  if (!host.scene().destroyNode(a) || !host.scene().destroyNode(b) ||
      !host.scene().destroyNode(camera)) {
    return "destroyNode failed";
  }
  if (!host.uninitializePlugin(module)) {
    return "uninitializePlugin failed";
  }
  if (!host.unloadModule(module, &error)) {
    return "unload: " + error;
  }
  return "";
}

int runCycles(const std::string& path, long cycles, long maxGrowthKib) {
  long long afterFirst = -1;
  long long afterLast = -1;
  for (long i = 1; i <= cycles; ++i) {
    const std::string failure = cycle(path);
    if (!failure.empty()) {
      std::cout << "cycle " << i << " failed: " << failure << "\n";
      return 1;
    }
    if (i == 1) {
      afterFirst = processMemory();
    }
  }
  afterLast = processMemory();
  const long long growthKib = (afterLast - afterFirst) / 1024;
  std::cout << VISTREL_MODULE_NAME << ": " << cycles
            << " cycles of load, initialize, create, draw (5 styles), destroy, uninitialize, "
               "unload\n"
            << "  private memory after cycle 1: " << afterFirst / 1024 << " KiB, after cycle "
            << cycles << ": " << afterLast / 1024 << " KiB, growth " << growthKib << " KiB (limit "
            << maxGrowthKib << " KiB)\n";
  if (afterFirst < 0 || afterLast < 0) {
    std::cout << "  FAIL  the process's memory could not be read\n";
    return 1;
  }
  if (growthKib > maxGrowthKib) {
    std::cout << "  FAIL  memory grew by more than " << maxGrowthKib << " KiB\n";
    return 1;
  }
  std::cout << "  ok    memory stays within the limit\n";
  return 0;
}

bool parseCount(const char* text, long* value) {
  char* end = nullptr;
  errno = 0;
  const long parsed = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || parsed < 1) {
    return false;
  }
  *value = parsed;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Plain newlines, so the report reads the same as the Linux tools' output.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const char* usage = "usage: module_scenario MODULE [--cycles N --max-growth-kib K | --commands]";
  std::string path;
  long cycles = 0;
  long maxGrowthKib = -1;
  bool commands = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--commands") {
      commands = true;
    } else if (arg == "--cycles" || arg == "--max-growth-kib") {
      long* target = arg == "--cycles" ? &cycles : &maxGrowthKib;
      if (i + 1 >= argc || !parseCount(argv[i + 1], target)) {
        std::cerr << "module_scenario: " << arg << " needs a positive whole number\n";
        return 2;
      }
      ++i;
    } else if (!arg.empty() && arg[0] == '-') {
      std::cerr << "module_scenario: unknown option " << arg << "; " << usage << "\n";
      return 2;
    } else if (path.empty()) {
      path = arg;
    } else {
      std::cerr << "module_scenario: more than one module given; " << usage << "\n";
      return 2;
    }
  }
  if (path.empty()) {
    std::cerr << usage << "\n";
    return 2;
  }
  if ((cycles > 0) != (maxGrowthKib > 0)) {
    std::cerr << "module_scenario: --cycles and --max-growth-kib go together\n";
    return 2;
  }
  if (commands && cycles > 0) {
    std::cerr << "module_scenario: --commands and --cycles are runs of their own; " << usage
              << "\n";
    return 2;
  }
  if (commands) {
    return dumpCommands(path);
  }
  if (cycles > 0) {
    return runCycles(path, cycles, maxGrowthKib);
  }
  return runScenario(path);
}
