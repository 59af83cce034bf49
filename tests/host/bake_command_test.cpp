// The vistrelBake command through the stand-in host: the mesh of a vistrelNode is what the node
// draws, vertex for vertex as single-precision floats; a camera's is its render frustum; every
// face points out of the volume; undo, redo, names, and refusals that leave nothing behind.
#include "host_test_support.h"

#include <maya/MDagPath.h>
#include <maya/MFloatPointArray.h>
#include <maya/MFnMesh.h>
#include <maya/MIntArray.h>
#include <maya/MSelectionList.h>

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

using namespace host_test;
using vistrel_host::CommandOutcome;
using vistrel_host::HostOperation;

using Lines = std::vector<std::string>;
using Point = std::array<float, 3>;

struct Mesh {
  std::vector<Point> points;
  std::vector<std::vector<int>> faces;
};

// The mesh under the transform of that name, as a plug-in reads it.
bool meshUnder(const std::string& transform, Mesh& mesh) {
  MSelectionList list;
  MDagPath path;
  if (!list.add(transform.c_str()) || !list.getDagPath(0, path) || !path.extendToShape()) {
    return false;
  }
  MStatus status;
  MFnMesh fn(path, &status);
  MFloatPointArray points;
  if (!status || !fn.getPoints(points)) {
    return false;
  }
  mesh.points.clear();
  for (unsigned i = 0; i < points.length(); ++i) {
    mesh.points.push_back({points[i].x, points[i].y, points[i].z});
  }
  mesh.faces.clear();
  for (int f = 0; f < fn.numPolygons(); ++f) {
    MIntArray vertices;
    if (!fn.getPolygonVertices(f, vertices)) {
      return false;
    }
    std::vector<int> face;
    for (unsigned v = 0; v < vertices.length(); ++v) {
      face.push_back(vertices[v]);
    }
    mesh.faces.push_back(face);
  }
  return true;
}

std::array<double, 3> minus(const Point& a, const Point& b) {
  return {double(a[0]) - b[0], double(a[1]) - b[1], double(a[2]) - b[2]};
}

// Empty when the mesh is a closed hexahedron of quads whose every face's normal (Newell's, from
// the winding) points away from the volume's centre, and whose volume by the divergence theorem
// is positive; else what is wrong.
std::string outwardFault(const Mesh& mesh) {
  if (mesh.points.size() != 8 || mesh.faces.size() != 6) {
    return std::to_string(mesh.points.size()) + " vertices, " + std::to_string(mesh.faces.size()) +
           " faces";
  }
  Point centre = {0, 0, 0};
  for (const Point& p : mesh.points) {
    for (int a = 0; a < 3; ++a) {
      centre[a] += p[a] / 8;
    }
  }
  double volume = 0;
  for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
    const std::vector<int>& face = mesh.faces[f];
    if (face.size() != 4) {
      return "face " + std::to_string(f) + " is no quad";
    }
    std::array<double, 3> normal = {0, 0, 0};
    Point faceCentre = {0, 0, 0};
    for (std::size_t v = 0; v < 4; ++v) {
      const Point& p = mesh.points[face[v]];
      const Point& q = mesh.points[face[(v + 1) % 4]];
      normal[0] += (double(p[1]) - q[1]) * (double(p[2]) + q[2]);
      normal[1] += (double(p[2]) - q[2]) * (double(p[0]) + q[0]);
      normal[2] += (double(p[0]) - q[0]) * (double(p[1]) + q[1]);
      for (int a = 0; a < 3; ++a) {
        faceCentre[a] += p[a] / 4;
      }
    }
    const std::array<double, 3> out = minus(faceCentre, centre);
    if (normal[0] * out[0] + normal[1] * out[1] + normal[2] * out[2] <= 0) {
      return "face " + std::to_string(f) + " points into the volume";
    }
    // Two triangles from the face's first corner, each a signed tetrahedron with the origin.
    for (std::size_t v = 1; v + 1 < 4; ++v) {
      const Point& a = mesh.points[face[0]];
      const Point& b = mesh.points[face[v]];
      const Point& c = mesh.points[face[v + 1]];
      volume += (double(a[0]) * (double(b[1]) * c[2] - double(b[2]) * c[1]) -
                 double(a[1]) * (double(b[0]) * c[2] - double(b[2]) * c[0]) +
                 double(a[2]) * (double(b[0]) * c[1] - double(b[1]) * c[0])) /
                6;
    }
  }
  return volume > 0 ? "" : "volume " + std::to_string(volume) + " is not positive";
}

class BakeTest : public CommandSceneTest {};

// The eight corners the node draws: the first two quads of the shaded face pass, near0..near3 and
// far0..far3, as the recording GL received them.
std::vector<Point> drawnCorners(HostSession& host, NodeId node) {
  resetRecordedGL();
  HostView view(nullptr, nullptr);
  std::vector<Point> corners;
  if (!host.draw(node, view, M3dView::kFlatShaded)) {
    return corners;
  }
  const std::vector<Call> calls = recordedCalls();
  bool quads = false;
  for (const Call& call : calls) {
    if (call.name == "glBegin") {
      quads = call.args[0] == 7;  // GL_QUADS
    } else if (quads && call.name == "glVertex3f" && corners.size() < 8) {
      corners.push_back({static_cast<float>(call.args[0]), static_cast<float>(call.args[1]),
                         static_cast<float>(call.args[2])});
    }
  }
  resetRecordedGL();
  return corners;
}

std::string bits(const Point& p) {
  char text[80];
  std::uint32_t b[3];
  std::memcpy(b, p.data(), sizeof b);
  std::snprintf(text, sizeof text, "(%.9g %.9g %.9g = %08x %08x %08x)", p[0], p[1], p[2], b[0],
                b[1], b[2]);
  return text;
}

// A vistrelNode's mesh is what it draws, with its lens, a film offset and its far display limit.
TEST_F(BakeTest, ANodesMeshIsWhatItDrawsBitForBit) {
  const CameraValues values = skewCamera();
  const NodeId shape = host.scene().nodeNamed("cameraShape1");
  setCamera(host, shape, values);
  ASSERT_TRUE(host.scene().setDouble(shape, "horizontalFilmOffset", 0.125));
  ASSERT_TRUE(host.scene().setDouble(shape, "lensSqueezeRatio", 1.25));
  ASSERT_EQ(
      host.runMel("vistrelFrustum camera1; setAttr camera1FrustumShape.farDisplayLimit 40").status,
      0)
      << host.errorOutput();
  const std::vector<Point> drawn =
      drawnCorners(host, host.scene().nodeNamed("camera1FrustumShape"));
  ASSERT_EQ(drawn.size(), 8u);

  const CommandOutcome outcome = host.runMel("vistrelBake camera1FrustumShape");
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  ASSERT_EQ(outcome.result, Lines{"camera1FrustumMesh"});
  EXPECT_EQ(host.errorOutput(), "");
  Mesh mesh;
  ASSERT_TRUE(meshUnder("camera1FrustumMesh", mesh));
  ASSERT_EQ(mesh.points.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(std::memcmp(mesh.points[i].data(), drawn[i].data(), sizeof(Point)), 0)
        << "vertex " << i << ": mesh " << bits(mesh.points[i]) << ", drawn " << bits(drawn[i]);
  }
  EXPECT_EQ(outwardFault(mesh), "");
  std::printf("camera1FrustumMesh: far corner 0 %s, drawn %s\n", bits(mesh.points[4]).c_str(),
              bits(drawn[4]).c_str());
}

// A camera's mesh is its render frustum to the far clip plane. A film 1 x 0.8 inches, a 254 mm
// lens and a 2:1 resolution: fitted horizontally the window is 1 x 0.5 inches, fitted vertically
// 1.6 x 0.8; a half-extent at depth d is d * (edge / 2) / (254 * 0.03937) (the host's inches per
// millimetre). The camera stands at (1, 2, 3) looking down -z.
TEST_F(BakeTest, ACamerasMeshIsItsRenderFrustum) {
  const struct {
    int filmFit;
    double width, height;  // of the rendered window, in inches
  } cases[] = {{1, 1.0, 0.5}, {2, 1.6, 0.8}};
  ASSERT_EQ(
      host.runMel("setAttr cameraShape1.horizontalFilmAperture 1; "
                  "setAttr cameraShape1.verticalFilmAperture 0.8; "
                  "setAttr cameraShape1.focalLength 254; setAttr cameraShape1.nearClipPlane 0.5; "
                  "setAttr cameraShape1.farClipPlane 100; "
                  "setAttr defaultResolution.deviceAspectRatio 2; "
                  "setAttr camera1.translateX 1; setAttr camera1.translateY 2; "
                  "setAttr camera1.translateZ 3")
          .status,
      0)
      << host.errorOutput();
  for (const auto& fit : cases) {
    SCOPED_TRACE("filmFit " + std::to_string(fit.filmFit));
    ASSERT_EQ(host.runMel("setAttr cameraShape1.filmFit " + std::to_string(fit.filmFit)).status, 0);
    const CommandOutcome outcome = host.runMel("vistrelBake camera1");
    ASSERT_EQ(outcome.status, 0) << host.errorOutput();
    ASSERT_EQ(outcome.result, Lines{"camera1FrustumMesh"});
    Mesh mesh;
    ASSERT_TRUE(meshUnder("camera1FrustumMesh", mesh));
    ASSERT_EQ(mesh.points.size(), 8u);
    // Corner order: (+x, +y), (-x, +y), (-x, -y), (+x, -y), near then far.
    const double signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int c = 0; c < 8; ++c) {
      const double d = c < 4 ? 0.5 : 100;
      const Point want = {
          static_cast<float>(1 + signs[c % 4][0] * d * fit.width / 2 / (254 * 0.03937)),
          static_cast<float>(2 + signs[c % 4][1] * d * fit.height / 2 / (254 * 0.03937)),
          static_cast<float>(3 - d)};
      for (int a = 0; a < 3; ++a) {
        EXPECT_FLOAT_EQ(mesh.points[c][a], want[a]) << "corner " << c << " axis " << a;
      }
    }
    EXPECT_EQ(outwardFault(mesh), "");
    ASSERT_EQ(host.runMel("undo").status, 0);
  }
}

// Undo deletes what the command made; redo makes it again under the same names; a second bake
// is numbered by the host; the selected frustums are the default.
TEST_F(BakeTest, UndoRedoNamesAndTheSelection) {
  ASSERT_EQ(host.runMel("vistrelFrustum camera2").status, 0);
  const Lines before = host.scene().describeScene();
  host.clearErrorOutput();
  CommandOutcome outcome = host.runMel("select -r camera1 camera2Frustum transform1; vistrelBake");
  ASSERT_EQ(outcome.status, 0) << host.errorOutput();
  EXPECT_EQ(outcome.result, (Lines{"camera1FrustumMesh", "camera2FrustumMesh"}));
  EXPECT_EQ(host.errorOutput(), "Warning: \"transform1\" is not a camera: skipped\n");
  const Lines made = host.scene().describeScene();
  EXPECT_EQ(made.size(), before.size() + 4) << "two transforms, two meshes";
  Mesh first;
  ASSERT_TRUE(meshUnder("camera1FrustumMesh", first));

  ASSERT_EQ(host.runMel("undo").status, 0);
  EXPECT_EQ(host.scene().describeScene(), before);
  ASSERT_EQ(host.runMel("redo").status, 0) << host.errorOutput();
  EXPECT_EQ(host.scene().describeScene(), made);
  Mesh again;
  ASSERT_TRUE(meshUnder("camera1FrustumMesh", again));
  EXPECT_EQ(again.points, first.points);
  EXPECT_EQ(again.faces, first.faces);

  outcome = host.runMel("vistrelBake camera1");
  EXPECT_EQ(outcome.result, Lines{"camera1FrustumMesh1"});
  ASSERT_EQ(host.runMel("undo").status, 0);

  // A redo the host refuses says so and leaves the scene as it was.
  host.clearErrorOutput();
  host.scene().faults().inject(HostOperation::MeshCreate);
  EXPECT_NE(host.runMel("redo").status, 0);
  host.scene().faults().clear();
  EXPECT_EQ(host.errorOutput(),
            "Error: could not redo vistrelBake: the host refused to make the meshes of "
            "\"camera1\" again; the scene is as it was\n");
  EXPECT_EQ(host.scene().describeScene(), made);
}

// All or nothing: a bad name, or a step the host refuses, leaves no node and nothing to undo.
TEST_F(BakeTest, ARefusalLeavesNothing) {
  struct Case {
    const char* reason;
    const char* command;
    HostOperation fault;  // ThisMObject: none
    const char* output;
    int nth = 1;
  };
  const Case cases[] = {
      {"an unknown name after a camera", "vistrelBake camera1 nosuch", HostOperation::ThisMObject,
       "Error: no object matches name \"nosuch\"\n"},
      {"a named object that is no camera", "vistrelBake camera1 transform1",
       HostOperation::ThisMObject, "Error: \"transform1\" is not a camera\n"},
      {"nothing selected", "select -cl; vistrelBake", HostOperation::ThisMObject,
       "Error: select a camera or a vistrelNode, or name one\n"},
      {"an unknown flag", "vistrelBake -all", HostOperation::ThisMObject,
       "Error: unknown flag \"-all\"; usage: vistrelBake [camera | vistrelNode ...] (none named: "
       "the selected ones)\n"},
      {"the host refusing the transforms", "vistrelBake camera1 camera2",
       HostOperation::ModifierDoIt,
       "Error: the host refused to make the meshes of the frustums of \"camera1\", \"camera2\": "
       "nothing was made\n"},
      {"the host refusing a camera's plug", "vistrelBake camera1 camera2", HostOperation::FindPlug,
       "Error: vistrelBake: the host refused the plug \"cameraShape1.worldMatrix\" of the camera "
       "\"camera1\"; nothing was changed\n"},
      {"the host refusing the second mesh: the first is deleted again",
       "vistrelBake camera1 camera2", HostOperation::MeshCreate,
       "Error: the host refused to make the meshes of the frustums of \"camera1\", \"camera2\": "
       "nothing was made\n",
       2},
  };
  const Lines before = host.scene().describeScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    host.clearErrorOutput();
    if (c.fault != HostOperation::ThisMObject) {
      host.scene().faults().inject(c.fault, c.nth);
    }
    const CommandOutcome outcome = host.runMel(c.command);
    host.scene().faults().clear();
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.result, Lines{});
    EXPECT_EQ(host.errorOutput(), c.output);
    EXPECT_EQ(host.scene().describeScene(), before);
    EXPECT_FALSE(host.undo()) << "a failed command went on the undo queue";
    std::printf("%s\n  -> %s", c.command, host.errorOutput().c_str());
  }
}

}  // namespace
