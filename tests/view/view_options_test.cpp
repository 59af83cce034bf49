// What the flags mean: defaults, which camera a lens flag changes, and the two camera forms.
#include "view_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "camera_frustum.h"
#include "frustum_geometry.h"
#include "message_text.h"

namespace {

ViewOptions parsed(const std::vector<std::string>& args) {
  ViewOptions options;
  std::string error;
  EXPECT_TRUE(parseViewOptions(args, options, error)) << error;
  return options;
}

TEST(ViewOptions, DefaultsAreTheHostCameraLensAndOneSmoothPanel) {
  const ViewOptions options = parsed({});
  ASSERT_EQ(options.cameras.size(), 1u);
  const ViewCamera& camera = options.cameras[0];
  EXPECT_EQ(camera.lens.focalLength, 35.0);
  EXPECT_EQ(camera.lens.horizontalFilmAperture, 1.417);
  EXPECT_EQ(camera.lens.verticalFilmAperture, 0.945);
  EXPECT_EQ(camera.lens.nearClipPlane, 0.1);
  EXPECT_EQ(camera.lens.farClipPlane, kDefaultFarClip);
  EXPECT_FALSE(camera.active);
  EXPECT_EQ(options.styles, std::vector<int>{kViewSmoothShaded});
  EXPECT_EQ(options.modulePath, "");
}

TEST(ViewOptions, LensFlagsBeforeAnyCameraSetDefaultsAfterOneChangeOnlyIt) {
  const ViewOptions options =
      parsed({"--focal-length", "50", "--camera", "0,0,5,0,0,0", "--near", "0.5", "--camera",
              "5,0,0,0,0,0", "--film-aperture=2,1", "--far=20", "--camera", "0,5,0,0,0,0"});
  ASSERT_EQ(options.cameras.size(), 3u);
  const struct {
    double focal, nearClip, farClip, hfa, vfa;
  } expected[] = {
      {50, 0.5, kDefaultFarClip, 1.417, 0.945},
      {50, 0.1, 20, 2, 1},
      {50, 0.1, kDefaultFarClip, 1.417, 0.945},
  };
  for (int i = 0; i < 3; ++i) {
    const ViewCamera& c = options.cameras[i];
    EXPECT_EQ(c.lens.focalLength, expected[i].focal) << "camera " << i;
    EXPECT_EQ(c.lens.nearClipPlane, expected[i].nearClip) << "camera " << i;
    EXPECT_EQ(c.lens.farClipPlane, expected[i].farClip) << "camera " << i;
    EXPECT_EQ(c.lens.horizontalFilmAperture, expected[i].hfa) << "camera " << i;
    EXPECT_EQ(c.lens.verticalFilmAperture, expected[i].vfa) << "camera " << i;
  }
}

// The lens flags follow the same rule; --resolution is once and gives the panels its aspect.
TEST(ViewOptions, TheNewLensFlagsFollowTheCameraRule) {
  const ViewOptions options = parsed(
      {"--film-fit",    "overscan", "--face-opacity", "0.5",         "--camera",     "0,0,5,0,0,0",
       "--squeeze",     "2",        "--film-offset",  "0.25,-0.125", "--camera",     "5,0,0,0,0,0",
       "--ortho",       "12",       "--camera-scale", "1.5",         "--far-limit",  "40",
       "--face-colour", "1,0.5,0",  "--film-fit",     "vertical",    "--resolution", "1920x1080",
       "--size",        "480x100"});
  ASSERT_EQ(options.cameras.size(), 2u);
  const ViewCamera& a = options.cameras[0];
  EXPECT_EQ(a.lens.filmFit, 3);
  EXPECT_EQ(a.lens.lensSqueezeRatio, 2.0);
  EXPECT_EQ(a.lens.horizontalFilmOffset, 0.25);
  EXPECT_EQ(a.lens.verticalFilmOffset, -0.125);
  EXPECT_EQ(a.lens.cameraScale, 1.0);
  EXPECT_FALSE(a.lens.orthographic);
  EXPECT_EQ(a.lens.farDisplayLimit, 0.0);
  EXPECT_EQ(a.lens.faceOpacity, 0.5f);
  EXPECT_EQ(a.lens.faceColor[1], 0.6f) << "the node's own green";
  const ViewCamera& b = options.cameras[1];
  EXPECT_EQ(b.lens.filmFit, 2);
  EXPECT_EQ(b.lens.lensSqueezeRatio, 1.0);
  EXPECT_EQ(b.lens.horizontalFilmOffset, 0.0);
  EXPECT_TRUE(b.lens.orthographic);
  EXPECT_EQ(b.lens.orthographicWidth, 12.0);
  EXPECT_EQ(b.lens.cameraScale, 1.5);
  EXPECT_EQ(b.lens.farDisplayLimit, 40.0);
  EXPECT_EQ(b.lens.faceColor[0], 1.0f);
  EXPECT_EQ(b.lens.faceColor[1], 0.5f);
  EXPECT_EQ(b.lens.faceColor[2], 0.0f);
  EXPECT_EQ(b.lens.faceOpacity, 0.5f);
  EXPECT_EQ(options.resolutionWidth, 1920);
  EXPECT_EQ(options.resolutionHeight, 1080);
  EXPECT_EQ(options.panelWidth, 480);
  EXPECT_EQ(options.panelHeight, 270) << "480 at 16:9";
  EXPECT_EQ(deviceAspectRatioOf(options), static_cast<double>(static_cast<float>(16.0 / 9.0)));
  EXPECT_EQ(deviceAspectRatioOf(parsed({})), 0.0) << "no resolution: the film gate";
}

// The focus and display flags follow the camera rule too; the switches take no value and
// --look-through names a camera once.
TEST(ViewOptions, TheDisplayFlagsFollowTheCameraRule) {
  const ViewOptions options = parsed({"--show-focus",
                                      "plane",
                                      "--camera",
                                      "0,0,5,0,0,0",
                                      "--focus",
                                      "250",
                                      "--f-stop",
                                      "2.8",
                                      "--coc",
                                      "0.05",
                                      "--show-focus",
                                      "range",
                                      "--camera",
                                      "5,0,0,0,0,0",
                                      "--line-width",
                                      "3",
                                      "--edge-colour",
                                      "1,0.5,0",
                                      "--label",
                                      "--selected-only",
                                      "--hide-in-own-view",
                                      "--look-through",
                                      "1"});
  ASSERT_EQ(options.cameras.size(), 2u);
  const ViewDisplay& a = options.cameras[0].lens.display;
  EXPECT_EQ(a.showFocus, 2);
  EXPECT_EQ(a.focusDistance, 250.0);
  EXPECT_EQ(a.fStop, 2.8);
  EXPECT_EQ(a.circleOfConfusion, 0.05);
  EXPECT_EQ(a.lineWidth, 1.0);
  EXPECT_FALSE(a.useEdgeColor || a.showLabel || a.selectedOnly || a.hideInOwnView);
  const ViewDisplay& b = options.cameras[1].lens.display;
  EXPECT_EQ(b.showFocus, 1) << "the default set before the first camera";
  EXPECT_EQ(b.focusDistance, 5.0) << "the host camera's";
  EXPECT_EQ(b.fStop, 5.6);
  EXPECT_EQ(b.lineWidth, 3.0);
  EXPECT_TRUE(b.useEdgeColor);
  EXPECT_EQ(b.edgeColor[1], 0.5f);
  EXPECT_TRUE(b.showLabel && b.selectedOnly && b.hideInOwnView);
  EXPECT_EQ(options.lookThrough, 1);
  EXPECT_EQ(parsed({}).lookThrough, -1);
}

TEST(ViewOptions, MatrixFormKeepsEveryValueInPlace) {
  const ViewOptions options = parsed({"--camera", "0,0,-1,0,0,1,0,0,1,0,0,0,7,8,9,1"});
  ASSERT_EQ(options.cameras.size(), 1u);
  const double expected[4][4] = {{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {7, 8, 9, 1}};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      EXPECT_EQ(options.cameras[0].worldMatrix[i][j], expected[i][j])
          << "[" << i << "][" << j << "]";
    }
  }
}

TEST(ViewOptions, ASubnormalNumberIsAValue) {
  const ViewOptions options = parsed({"--near", "1e-320"});
  EXPECT_EQ(options.cameras[0].lens.nearClipPlane, 1e-320);
}

// --box keeps its values as given, in the order given: six numbers are a box that is not turned.
TEST(ViewOptions, BoxesKeepTheirValuesInOrder) {
  const ViewOptions options =
      parsed({"--box", "1,2,3,4,5,6", "--camera", "0,0,5,0,0,0", "--box=-1,0.5,0,2,2,2,10,-20,30"});
  ASSERT_EQ(options.boxes.size(), 2u);
  const double want[2][9] = {{1, 2, 3, 4, 5, 6, 0, 0, 0}, {-1, 0.5, 0, 2, 2, 2, 10, -20, 30}};
  for (std::size_t i = 0; i < 2; ++i) {
    const ViewBox& box = options.boxes[i];
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(box.centre[j], want[i][j]) << "box " << i << " centre " << j;
      EXPECT_EQ(box.size[j], want[i][3 + j]) << "box " << i << " size " << j;
      EXPECT_EQ(box.rotation[j], want[i][6 + j]) << "box " << i << " rotation " << j;
    }
  }
  EXPECT_TRUE(parsed({}).boxes.empty());
}

// A box's corners in the host's xyz rotate order, worked by hand with row vectors: about x by 90
// degrees (x, y, z) goes to (x, -z, y), about y to (z, y, -x), about z to (-y, x, z). Corner i
// is (i & 1, i & 2, i & 4 ? + : -) half the size. Turning by 90, 90, 90 takes corner 0 of a cube
// of side 2, (-1, -1, -1), to (-1, 1, -1), (-1, 1, 1), then (-1, -1, 1); the order zyx would give
// (-1, 1, -1), yxz (1, -1, -1).
TEST(ViewBoxCorners, WorkedCornersInTheXyzRotateOrder) {
  const struct {
    const char* why;
    ViewBox box;
    int corner;
    double want[3];
  } cases[] = {
      {"not turned, corner 7 is centre plus half the size",
       {{1, 2, 3}, {2, 4, 6}, {0, 0, 0}},
       7,
       {2, 4, 6}},
      {"90 about x, corner 7: (1, 2, 3) to (1, -3, 2), moved by the centre",
       {{1, 2, 3}, {2, 4, 6}, {90, 0, 0}},
       7,
       {2, -1, 5}},
      {"90 about z, corner 1: (1, -0.5, -0.5) to (0.5, 1, -0.5)",
       {{0, 0, 0}, {2, 1, 1}, {0, 0, 90}},
       1,
       {0.5, 1, -0.5}},
      {"90, 90, 90: x first, then y, then z", {{0, 0, 0}, {2, 2, 2}, {90, 90, 90}}, 0, {-1, -1, 1}},
  };
  for (const auto& c : cases) {
    double corners[8][3];
    boxCorners(c.box, corners);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(corners[c.corner][j], c.want[j], 1e-12) << c.why << ", component " << j;
    }
  }
  // Every edge joins corners one size apart along one of the box's own axes, turned or not.
  const ViewBox turned = {{0.5, -1, 2}, {1, 2, 3}, {17, -40, 123}};
  double corners[8][3];
  boxCorners(turned, corners);
  for (const auto& edge : kBoxEdges) {
    const int axis = edge[0] ^ edge[1];
    ASSERT_TRUE(axis == 1 || axis == 2 || axis == 4) << edge[0] << "-" << edge[1];
    double length = 0;
    for (int j = 0; j < 3; ++j) {
      const double d = corners[edge[1]][j] - corners[edge[0]][j];
      length += d * d;
    }
    EXPECT_NEAR(std::sqrt(length),
                turned.size[axis == 1   ? 0
                            : axis == 2 ? 1
                                        : 2],
                1e-12)
        << "edge " << edge[0] << "-" << edge[1];
  }
}

TEST(ViewOptions, ActiveAndStylesInOrder) {
  const ViewOptions options = parsed(
      {"--active", "0", "--active", "2", "--camera", "0,0,5,0,0,0", "--camera", "5,0,0,0,0,0",
       "--camera", "0,5,0,0,0,0", "--style", "wireframe,boundingBox", "--style", "points,flat"});
  ASSERT_EQ(options.cameras.size(), 3u);
  EXPECT_TRUE(options.cameras[0].active);
  EXPECT_FALSE(options.cameras[1].active);
  EXPECT_TRUE(options.cameras[2].active);
  EXPECT_EQ(options.styles,
            (std::vector<int>{kViewWireframe, kViewBoundingBox, kViewPoints, kViewFlatShaded}));
}

// The look-at camera must put the aim point straight down the camera's -z axis, with +y up where
// that is defined, for every direction including straight down and straight up.
TEST(ViewOptions, LookAtPutsTheAimPointOnTheViewAxis) {
  const struct {
    const char* why;
    double eye[3];
    double aim[3];
  } cases[] = {
      {"level, along -z", {0, 0, 5}, {0, 0, 0}},
      {"from above at an angle", {-4, 2, 3}, {1, 0.5, -2}},
      {"straight down", {1, 10, 1}, {1, 0, 1}},
      {"straight up", {0, -3, 0}, {0, 4, 0}},
  };
  for (const auto& c : cases) {
    FrustumInputs in = {};
    ASSERT_TRUE(lookAtCameraMatrix(c.eye, c.aim, in.cameraMatrix)) << c.why;
    const double local[4] = {0, 0, -1, 1};
    double world[4];
    transformFrustumPoint(local, in.cameraMatrix, world);
    double distance = 0;
    for (int j = 0; j < 3; ++j) {
      distance += (c.aim[j] - c.eye[j]) * (c.aim[j] - c.eye[j]);
    }
    distance = std::sqrt(distance);
    for (int j = 0; j < 3; ++j) {
      EXPECT_NEAR(world[j], c.eye[j] + (c.aim[j] - c.eye[j]) / distance, 1e-12)
          << c.why << ", component " << j;
      EXPECT_EQ(in.cameraMatrix[3][j], c.eye[j]) << c.why << ": eye is the translation row";
    }
    for (int a = 0; a < 3; ++a) {
      for (int b = 0; b < 3; ++b) {
        double dot = 0;
        for (int j = 0; j < 3; ++j) {
          dot += in.cameraMatrix[a][j] * in.cameraMatrix[b][j];
        }
        EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-12) << c.why << ": rows " << a << ", " << b;
      }
    }
    EXPECT_GE(in.cameraMatrix[1][1], 0.0) << c.why << ": the camera's up has no downward tilt";
  }
}

// Where the difference of the two points overflows or its square vanishes, the camera still
// looks from eye to aim: its z row points from aim back to eye.
TEST(ViewOptions, LookAtHoldsForAnyFiniteDistance) {
  const struct {
    const char* why;
    double eye[3];
    double aim[3];
    double z[3];
  } cases[] = {
      {"1e200 away", {1e200, 0, 0}, {0, 0, 0}, {1, 0, 0}},
      {"from one end of the doubles to the other", {0, 0, -1.7e308}, {0, 0, 1.7e308}, {0, 0, -1}},
      {"a subnormal apart", {0, 0, 0}, {0, 0, -1e-320}, {0, 0, 1}},
  };
  for (const auto& c : cases) {
    double m[4][4];
    ASSERT_TRUE(lookAtCameraMatrix(c.eye, c.aim, m)) << c.why;
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(m[2][j], c.z[j]) << c.why << ", component " << j;
      EXPECT_EQ(m[3][j], c.eye[j]) << c.why;
    }
  }
}

// What a message echoes is one line of printable text: controls and bytes that are not UTF-8
// are escaped, printable UTF-8 (a user's accented file name) is kept as it is.
// The help names exactly the flags that change nothing on an orthographic camera, as the frustum
// library computes its corners (with a render resolution, so that --film-fit has its say).
TEST(ViewHelp, SaysWhichFlagsAnOrthographicCameraIgnores) {
  const std::vector<std::string> ortho = {"--camera", "0,0,5,0,0,0", "--ortho",      "12",
                                          "--far",    "20",          "--resolution", "1920x1080",
                                          "--size",   "640x360"};
  const struct {
    const char* flag;
    const char* value;
  } flags[] = {
      {"--near", "0.5"},
      {"--far-limit", "5"},
      {"--focal-length", "50"},
      {"--film-aperture", "2,1"},
      {"--film-fit", "vertical"},
      {"--squeeze", "2"},
      {"--film-offset", "0.25,0.1"},
      {"--camera-scale", "2"},
  };
  const auto points = [](const std::vector<std::string>& args) {
    const ViewOptions options = parsed(args);
    return computeLensFrustumPoints(
        frustumInputsOf(options.cameras[0]),
        frustumLensOf(options.cameras[0], deviceAspectRatioOf(options)));
  };
  const FrustumPoints plain = points(ortho);
  std::set<std::string> ignored;
  for (const auto& f : flags) {
    std::vector<std::string> args = ortho;
    args.insert(args.begin() + 4, {f.flag, f.value});
    const FrustumPoints changed = points(args);
    if (std::memcmp(&changed, &plain, sizeof plain) == 0) {
      ignored.insert(f.flag);
    }
  }
  // The flags the help's sentence about --ortho names.
  const std::string usage = viewUsage();
  const std::string::size_type start = usage.find("ignores", usage.find("  --ortho WIDTH"));
  ASSERT_NE(start, std::string::npos) << "--help says nothing of what --ortho ignores";
  // To the end of the clause: what follows a ';' or '.' is not in the list.
  const std::string sentence = usage.substr(
      start, std::min(usage.find_first_of(";.", start), usage.find("\n  --", start)) - start);
  std::set<std::string> said;
  std::istringstream words(sentence);
  for (std::string word; words >> word;) {
    if (word.compare(0, 2, "--") == 0) {
      said.insert(word.substr(0, word.find_first_of(",.")));
    }
  }
  EXPECT_EQ(said, ignored) << "what --help says an orthographic camera ignores: " << sentence;
  EXPECT_TRUE(ignored.count("--focal-length") && ignored.count("--squeeze") &&
              !ignored.count("--film-offset") && !ignored.count("--camera-scale"))
      << "the library's orthographic camera uses its lens, or ignores its window";
}

// A camera that draws is kept, however near the edge of the numbers OpenGL takes.
TEST(ViewOptions, EveryCameraThatDrawsIsKept) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--far", "1e30"},
           {"--focal-length", "1e-30"},
           {"--ortho", "1e37"},
           {"--ortho", "10", "--film-aperture", "1e36,1", "--squeeze", "1000"},
           {"--ortho", "10", "--focal-length", "1e-300"},
           {"--camera", "1e37,0,0,0,0,0"},
           {"--film-aperture", "1e36,1"},
       }) {
    ViewOptions options;
    std::string error;
    EXPECT_TRUE(parseViewOptions(args, options, error))
        << args[0] << " " << args[1] << ": " << error;
  }
}

// --in-view tests the frustum a camera renders, fitted to the render resolution, so without
// --resolution the nodes are fitted to the host's default, 640 x 480, and the panel takes 4:3;
// a resolution given stays.
TEST(ViewOptions, InViewFitsTheNodesToTheRenderResolution) {
  const struct {
    const char* why;
    std::vector<std::string> args;
    int inView;
    double padding;
    int width, height, panelHeight;
  } cases[] = {
      {"no --in-view: the film gate", {"--size", "400x100"}, -1, 0, 0, 0, 100},
      {"--in-view alone: the host's default resolution",
       {"--camera", "0,0,5,0,0,0", "--camera", "5,0,0,0,0,0", "--in-view", "1", "--size",
        "400x100"},
       1,
       0,
       640,
       480,
       300},
      {"--in-view with --resolution and --padding",
       {"--in-view=0", "--padding", "0.25", "--resolution", "1920x1080", "--size", "320x100"},
       0,
       0.25,
       1920,
       1080,
       180},
  };
  for (const auto& c : cases) {
    const ViewOptions options = parsed(c.args);
    EXPECT_EQ(options.inView, c.inView) << c.why;
    EXPECT_EQ(options.inViewPadding, c.padding) << c.why;
    EXPECT_EQ(options.resolutionWidth, c.width) << c.why;
    EXPECT_EQ(options.resolutionHeight, c.height) << c.why;
    EXPECT_EQ(options.panelHeight, c.panelHeight) << c.why;
  }
}

TEST(ViewMessageText, EchoedTextIsPrintableAndOneLine) {
  const struct {
    const char* why;
    std::string text;
    std::string quotedForm;
    std::string lineForm;
  } cases[] = {
      {"plain", "640x480", "'640x480'", "640x480"},
      {"newline and tab", "a\nb\tc", "'a\\nb\\tc'", "a\\nb\\tc"},
      {"escape sequence", "\x1b[2J", "'\\x1b[2J'", "\\x1b[2J"},
      {"delete", "a\x7f", "'a\\x7f'", "a\\x7f"},
      {"quote and backslash", "it's a\\b", "'it\\'s a\\\\b'", "it's a\\b"},
      {"accented letter (UTF-8)", "caf\xc3\xa9.png", "'caf\xc3\xa9.png'", "caf\xc3\xa9.png"},
      {"C1 control CSI (U+009B)",
       "\xc2\x9b"
       "2J",
       "'\\xc2\\x9b2J'", "\\xc2\\x9b2J"},
      {"lone continuation byte", "a\x80", "'a\\x80'", "a\\x80"},
      {"cut-off sequence", "a\xe2\x82", "'a\\xe2\\x82'", "a\\xe2\\x82"},
      {"overlong slash", "\xc0\xaf", "'\\xc0\\xaf'", "\\xc0\\xaf"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quoted(c.text), c.quotedForm) << c.why;
    EXPECT_EQ(oneLine(c.text), c.lineForm) << c.why;
  }
  EXPECT_EQ(shownPath("out/view.png"), "out/view.png");
  EXPECT_EQ(shownPath("x\ny.png"), "'x\\ny.png'");
}

}  // namespace
