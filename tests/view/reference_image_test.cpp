// A fixed scene rendered by vistrel-view and compared with the committed reference picture, so
// that any change to the frustum's geometry, its GL state or the viewport around it shows.
//
// Tolerance: a pixel differs when any channel is off by more than kChannelTolerance; at most
// kMaxDifferingPixels may differ. Mesa's llvmpipe is deterministic on one build of Mesa, so the
// allowance only absorbs rasterization changes between Mesa releases along a line's edge; moving
// one frustum corner by a pixel changes far more pixels than that. On failure the difference is
// written to reference_scene_diff.png in this test's build folder: differing pixels in red over
// a dimmed copy of the reference.
//
// To accept a deliberate change: VISTREL_UPDATE_REFERENCE=1 ctest -R ViewReference, then commit
// tests/view/reference/reference_scene.png and the docs/ pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "png_image.h"
#include "run_program.h"

namespace {

const int kChannelTolerance = 3;
const int kMaxDifferingPixels = 40;

const std::string kBuildDir = VISTREL_TEST_OUTPUT_DIR;
const std::string kReference =
    std::string(VISTREL_TEST_SOURCE_DIR) + "/reference/reference_scene.png";

// Two cameras, the second selected, in wireframe and smooth shaded, side by side.
std::vector<std::string> sceneArgs() {
  return {"--camera",       "-4,2,3,1,0.5,-2",
          "--far",          "8",
          "--camera",       "3,1.5,4,-1,0.2,-1",
          "--focal-length", "50",
          "--far",          "6",
          "--active",       "1",
          "--style",        "wireframe,smooth",
          "--size",         "320x240"};
}

struct Comparison {
  int differing = 0;
  int worstChannel = 0;
  int firstX = -1;
  int firstY = -1;
  RgbImage difference;
};

Comparison compare(const RgbImage& reference, const RgbImage& actual) {
  Comparison result;
  result.difference = reference;
  for (int y = 0; y < reference.height; ++y) {
    for (int x = 0; x < reference.width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * reference.width + x) * 3;
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        worst =
            std::max(worst, std::abs(int(reference.pixels[at + c]) - int(actual.pixels[at + c])));
      }
      result.worstChannel = std::max(result.worstChannel, worst);
      unsigned char* out = &result.difference.pixels[at];
      if (worst > kChannelTolerance) {
        if (result.differing++ == 0) {
          result.firstX = x;
          result.firstY = y;
        }
        out[0] = 255;
        out[1] = 0;
        out[2] = 0;
      } else {
        for (int c = 0; c < 3; ++c) {
          out[c] = static_cast<unsigned char>(out[c] / 3);
        }
      }
    }
  }
  return result;
}

RgbImage render(const std::vector<std::string>& args, const std::string& path) {
  std::vector<std::string> all = args;
  all.push_back("--output");
  all.push_back(path);
  const ProgramResult run = runProgram(VISTREL_VIEW_PROGRAM, all);
  EXPECT_EQ(run.exitStatus, 0) << "vistrel-view failed: " << run.err;
  RgbImage image;
  std::string error;
  EXPECT_TRUE(readPng(path, image, error)) << error;
  return image;
}

// Renders args and compares with the committed picture at reference; with
// VISTREL_UPDATE_REFERENCE set, rewrites the picture instead.
void expectMatchesCommitted(const std::vector<std::string>& args, const std::string& reference,
                            const std::string& stem) {
  const std::string actualPath = kBuildDir + "/" + stem + ".png";
  const RgbImage actual = render(args, actualPath);
  ASSERT_FALSE(actual.pixels.empty());
  std::string error;
  if (std::getenv("VISTREL_UPDATE_REFERENCE") != nullptr) {
    ASSERT_TRUE(writePng(reference, actual, error)) << error;
    GTEST_SKIP() << "rewrote " << reference;
  }
  RgbImage expected;
  ASSERT_TRUE(readPng(reference, expected, error)) << error;
  ASSERT_EQ(actual.width, expected.width) << stem;
  ASSERT_EQ(actual.height, expected.height) << stem;

  const Comparison result = compare(expected, actual);
  if (result.differing > kMaxDifferingPixels) {
    const std::string diffPath = kBuildDir + "/" + stem + "_diff.png";
    writePng(diffPath, result.difference, error);
    ADD_FAILURE() << stem << ": " << result.differing << " pixels differ by more than "
                  << kChannelTolerance << " (at most " << kMaxDifferingPixels
                  << " may), the first at (" << result.firstX << ", " << result.firstY
                  << "), the largest by " << result.worstChannel << "; rendered " << actualPath
                  << ", difference " << diffPath;
  }
}

// The flags of a README picture: one argument per line of its .args file.
std::vector<std::string> argsFrom(std::ifstream& in) {
  std::vector<std::string> args;
  for (std::string arg; std::getline(in, arg);) {
    if (!arg.empty()) {
      args.push_back(arg);
    }
  }
  return args;
}

TEST(ViewReference, FixedSceneMatchesTheCommittedPicture) {
  expectMatchesCommitted(sceneArgs(), kReference, "reference_scene");
}

// The README's picture must be what its command draws today (flags in docs/vistrel-view.args).
TEST(ViewReference, ReadmePictureIsCurrent) {
  std::ifstream in(std::string(VISTREL_SOURCE_ROOT) + "/docs/vistrel-view.args");
  ASSERT_TRUE(in) << "docs/vistrel-view.args is missing";
  const std::vector<std::string> args = argsFrom(in);
  expectMatchesCommitted(args, std::string(VISTREL_SOURCE_ROOT) + "/docs/vistrel-view.png",
                         "readme_picture");
}

// The README's three lens pictures too (flags in docs/vistrel-lens-<panel>.args); the fitted and
// the offset panel must differ from the gate, or the resolution and the offset did not reach
// the node.
TEST(ViewReference, ReadmeLensPicturesAreCurrent) {
  std::vector<RgbImage> committed;
  for (const char* panel : {"gate", "fitted", "offset"}) {
    SCOPED_TRACE(panel);
    const std::string stem = std::string(VISTREL_SOURCE_ROOT) + "/docs/vistrel-lens-" + panel;
    std::ifstream in(stem + ".args");
    ASSERT_TRUE(in) << stem << ".args is missing";
    const std::vector<std::string> args = argsFrom(in);
    expectMatchesCommitted(args, stem + ".png", std::string("readme_lens_") + panel);
    RgbImage image;
    std::string error;
    ASSERT_TRUE(readPng(stem + ".png", image, error)) << error;
    committed.push_back(image);
  }
  EXPECT_GT(compare(committed[0], committed[1]).differing, kMaxDifferingPixels)
      << "fitted looks like the gate";
  EXPECT_GT(compare(committed[1], committed[2]).differing, kMaxDifferingPixels)
      << "the offset looks like the fitted one";
}

// The README's display-options picture must be what its flags (docs/vistrel-focus.args) draw.
TEST(ViewReference, ReadmeFocusPictureIsCurrent) {
  const std::string stem = std::string(VISTREL_SOURCE_ROOT) + "/docs/vistrel-focus";
  std::ifstream in(stem + ".args");
  ASSERT_TRUE(in) << stem << ".args is missing";
  const std::vector<std::string> args = argsFrom(in);
  expectMatchesCommitted(args, stem + ".png", "readme_focus");
}

// The README's in-view picture must be what its flags (docs/vistrel-in-view.args) draw, and the
// run must print what the README says the camera sees: the row's boxes 1 to 5 (box 0 is too
// close and off to the side, 6 and 7 beyond the far clip), not box 8 just outside the far
// top-right corner, though each of the frustum's planes alone would keep it.
TEST(ViewReference, ReadmeInViewPictureIsCurrent) {
  const std::string stem = std::string(VISTREL_SOURCE_ROOT) + "/docs/vistrel-in-view";
  std::ifstream in(stem + ".args");
  ASSERT_TRUE(in) << stem << ".args is missing";
  std::vector<std::string> args = argsFrom(in);
  expectMatchesCommitted(args, stem + ".png", "readme_in_view");
  args.insert(args.end(), {"--output", kBuildDir + "/readme_in_view_line.png"});
  const ProgramResult run = runProgram(VISTREL_VIEW_PROGRAM, args);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.out, "camera 0 sees boxes: 1 2 3 4 5\n");
}

// The tolerance must not hide a real change: a slightly longer lens on one camera, which moves
// its corners by a few pixels, has to fail the comparison.
TEST(ViewReference, ToleranceCatchesASmallGeometryChange) {
  std::vector<std::string> args = sceneArgs();
  args.insert(args.begin() + 2, {"--focal-length", "36"});
  const RgbImage changed = render(args, kBuildDir + "/reference_scene_changed.png");
  RgbImage reference;
  std::string error;
  ASSERT_TRUE(readPng(kReference, reference, error)) << error;
  ASSERT_EQ(changed.width, reference.width);
  const Comparison result = compare(reference, changed);
  EXPECT_GT(result.differing, kMaxDifferingPixels)
      << "a focal length of 36 instead of 35 went unnoticed";
}

// Pixels within 2 of an 8-bit colour: the dormant edge colour (0, 4, 96), which nothing but a
// node's edges has, or the grid's (128, 128, 133).
int pixelsOf(const RgbImage& image, int r, int g, int b) {
  int count = 0;
  for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
    count += std::abs(image.pixels[i] - r) <= 2 && std::abs(image.pixels[i + 1] - g) <= 2 &&
             std::abs(image.pixels[i + 2] - b) <= 2;
  }
  return count;
}

// The default view keeps the frustum in the picture whatever the panel's shape, down to the
// narrowest and up to the widest panel allowed; a camera far outside any picture still leaves
// the viewport's grid drawn.
TEST(ViewFraming, EveryPanelShapeShowsTheScene) {
  const struct {
    const char* why;
    std::vector<std::string> args;
    int minEdgePixels;
    int minGridPixels;
  } cases[] = {
      {"the largest side, 4096", {"--size", "4096x16"}, 20, 20},
      {"16 x 4096", {"--size", "16x4096"}, 20, 5},
      {"16 x 3072", {"--size", "16x3072"}, 20, 5},
      {"16 x 16", {"--size", "16x16"}, 20, 5},
      {"a camera matrix scaled by 1e30, a frustum far beyond any scene",
       {"--camera", "1e30,0,0,0,0,1e30,0,0,0,0,1e30,0,0,0,0,1", "--size", "160x120"},
       0,
       200},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--style", "wireframe"});
    const RgbImage image = render(args, kBuildDir + "/framing.png");
    ASSERT_FALSE(image.pixels.empty()) << c.why;
    EXPECT_GE(pixelsOf(image, 0, 4, 96), c.minEdgePixels) << c.why << ": the frustum's edges";
    EXPECT_GE(pixelsOf(image, 128, 128, 133), c.minGridPixels) << c.why << ": the grid";
  }
}

// --look-through draws from a camera's point of view and through its view: with
// --hide-in-own-view that camera's frustum (in the dormant colour) is gone, the other camera's
// (in red) stays.
TEST(ViewLookThrough, HideInOwnViewHidesTheFrustumOfTheCameraLookedThrough) {
  const std::vector<std::string> scene = {
      "--camera", "-3,1,3,0,0.5,0", "--far",  "6",      "--edge-colour",  "1,0,0",
      "--camera", "3,1,3,0,0.5,0",  "--far",  "6",      "--look-through", "1",
      "--style",  "wireframe",      "--size", "160x120"};
  std::vector<std::string> hidden = scene;
  hidden.insert(hidden.begin() + 10, "--hide-in-own-view");
  const RgbImage shown = render(scene, kBuildDir + "/look_through.png");
  const RgbImage gone = render(hidden, kBuildDir + "/look_through_hidden.png");
  EXPECT_GE(pixelsOf(shown, 0, 4, 96), 20) << "its own frustum, seen from inside";
  EXPECT_EQ(pixelsOf(gone, 0, 4, 96), 0) << "hidden in its own view";
  EXPECT_GE(pixelsOf(shown, 255, 0, 0), 20) << "the other camera";
  // Every red pixel stays; where the hidden frustum's lines crossed the red ones, more show.
  EXPECT_GE(pixelsOf(gone, 255, 0, 0), pixelsOf(shown, 255, 0, 0));
}

// Where pixels of a colour (within 2) lie: their count, their bounding box and how many lie
// more than `margin` pixels inside every side of the picture.
struct Spread {
  int count = 0;
  int minX = -1, maxX = -1, minY = -1, maxY = -1;  // rows counted from the top
  int inside = 0;
};

Spread spreadOf(const RgbImage& image, int r, int g, int b, int margin) {
  Spread s;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
      if (std::abs(p[0] - r) > 2 || std::abs(p[1] - g) > 2 || std::abs(p[2] - b) > 2) {
        continue;
      }
      if (s.count++ == 0) {
        s.minX = s.maxX = x;
        s.minY = s.maxY = y;
      }
      s.minX = std::min(s.minX, x);
      s.maxX = std::max(s.maxX, x);
      s.minY = std::min(s.minY, y);
      s.maxY = std::max(s.maxY, y);
      s.inside +=
          x >= margin && x < image.width - margin && y >= margin && y < image.height - margin;
    }
  }
  return s;
}

// The view through a camera is that camera's projection, so its own gate fills its view: the
// gate's edges lie on the picture's border (drawn there or not, as the rasterizer rounds), never
// inside it, whatever moves or scales the window. Overscan keeps the film's width and shows the
// whole gate, the rest of the view above and below it: 160 x 120 is 4:3 and the film
// 1.417 x 0.945, so the gate is 0.945 / (1.417 / (4/3)) = 0.8892 of the view's height, centred
// with its offset: rows 60 -+ 53.35, 6.6 and 113.4.
TEST(ViewLookThrough, ACameraGateFillsItsOwnView) {
  const struct {
    const char* why;
    std::vector<std::string> lens;
    bool gateInside;  // overscan: two rows inside the picture
  } cases[] = {
      {"the film gate as it is", {}, false},
      {"a film offset", {"--film-offset", "0.3,0.2"}, false},
      {"a film offset and a camera scale",
       {"--film-offset", "0.3,0.2", "--camera-scale", "2"},
       false},
      {"a squeezed lens, fitted vertically", {"--squeeze", "2", "--film-fit", "vertical"}, false},
      {"an orthographic camera with a film offset",
       {"--ortho", "8", "--film-offset", "0.5,-0.5"},
       false},
      {"overscan with a film offset", {"--film-fit", "overscan", "--film-offset", "0,0.05"}, true},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--camera", "0,1,6,0,1,0"};
    args.insert(args.end(), c.lens.begin(), c.lens.end());
    args.insert(args.end(), {"--look-through", "0", "--style", "wireframe", "--size", "160x120"});
    const RgbImage image = render(args, kBuildDir + "/own_gate.png");
    ASSERT_FALSE(image.pixels.empty()) << c.why;
    const Spread gate = spreadOf(image, 0, 4, 96, 3);
    if (!c.gateInside) {
      EXPECT_EQ(gate.inside, 0) << c.why << ": gate edges inside the view, within rows "
                                << gate.minY << " to " << gate.maxY << ", columns " << gate.minX
                                << " to " << gate.maxX;
    } else {
      EXPECT_GE(gate.minY, 6) << c.why;
      EXPECT_LE(gate.minY, 7) << c.why;
      EXPECT_GE(gate.maxY, 112) << c.why;
      EXPECT_LE(gate.maxY, 114) << c.why;
      EXPECT_EQ(gate.minX, 0) << c.why;
      EXPECT_EQ(gate.maxX, 159) << c.why;
    }
  }
}

// The film offset moves the view with the gate. Camera 0 (film offset 0.3,0.2 inches, 35 mm,
// film 1.417 x 0.945, fitted by Fill to 4:3, so its height kept) sees the film from x -0.33 to
// 0.93 and y -0.2725 to 0.6725 inches. Camera 1 (red) stands where it does, looks the same way
// with the same lens and no offset: its gate's right edge, x 0.7085, falls on column
// (0.7085 + 0.33) / 1.26 * 160 = 131.9, its top edge, y 0.4725, on row
// (0.6725 - 0.4725) / 0.945 * 120 = 25.4 from the top; its left and bottom edges are out of view.
TEST(ViewLookThrough, AFilmOffsetMovesTheViewWithTheGate) {
  const RgbImage image = render({"--camera", "0,1,6,0,1,0", "--film-offset", "0.3,0.2", "--camera",
                                 "0,1,6,0,1,0", "--edge-colour", "1,0,0", "--look-through", "0",
                                 "--style", "wireframe", "--size", "160x120"},
                                kBuildDir + "/look_through_offset.png");
  ASSERT_FALSE(image.pixels.empty());
  const Spread gate = spreadOf(image, 255, 0, 0, 0);
  EXPECT_GE(gate.count, 100);
  EXPECT_EQ(gate.minX, 0);
  EXPECT_NEAR(gate.maxX, 131.9, 1);
  EXPECT_NEAR(gate.minY, 25.4, 1);
  EXPECT_EQ(gate.maxY, 119);
}

// Through an orthographic camera nothing converges. Camera 0 is orthographic, 8 wide, looking
// down -z: on a 160 x 120 panel its window is x -4 to 4 and y -3 to 3, 20 pixels a unit.
// Camera 1, orthographic and 2 wide at x = 1, looks the same way: its frustum is a box over
// x 0 to 2 and y -1 to 1, whose near and far rectangles fall on one square, columns 80 to 120
// and rows 40 to 80. Seen in perspective the near one would be larger than the far one.
TEST(ViewLookThrough, AnOrthographicCameraSeesParallelEdgesAsOne) {
  const RgbImage image =
      render({"--camera", "0,0,10,0,0,0", "--ortho", "8", "--camera", "1,0,5,1,0,0", "--ortho", "2",
              "--far", "3", "--edge-colour", "1,0,0", "--look-through", "0", "--style", "wireframe",
              "--size", "160x120"},
             kBuildDir + "/look_through_ortho.png");
  ASSERT_FALSE(image.pixels.empty());
  const Spread box = spreadOf(image, 255, 0, 0, 0);
  EXPECT_GE(box.count, 100);
  EXPECT_NEAR(box.minX, 80, 1);
  EXPECT_NEAR(box.maxX, 120, 1);
  EXPECT_NEAR(box.minY, 40, 1);
  EXPECT_NEAR(box.maxY, 80, 1);
  // The square's edges only: nothing of a second, smaller rectangle inside it.
  int within = 0;
  for (int y = 43; y <= 77; ++y) {
    for (int x = 83; x <= 117; ++x) {
      const unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
      within += p[0] >= 253 && p[1] <= 2 && p[2] <= 2;
    }
  }
  EXPECT_EQ(within, 0) << "edges inside the square: the box's rectangles do not coincide";
}

// --box draws its twelve edges in the dormant colour. Through an orthographic camera 8 wide looking
// down -z (20 pixels a unit on 160 x 120, x = 0 at column 80, y = 0 at row 60), a cube of side 2
// at x = 1 is the square of columns 80 to 120 and rows 40 to 80; a cube of side 1 at x = -2,
// turned 45 degrees about z, is a diamond reaching 0.7071 from its centre: columns 25.9 to 54.1,
// rows 45.9 to 74.1.
TEST(ViewBoxes, DrawnAsTheirEdgesWhereTheyAre) {
  const RgbImage image =
      render({"--camera", "0,0,10,0,0,0", "--ortho", "8", "--hide-in-own-view", "--box",
              "1,0,0,2,2,2", "--box", "-2,0,0,1,1,1,0,0,45", "--look-through", "0", "--style",
              "wireframe", "--size", "160x120"},
             kBuildDir + "/boxes.png");
  ASSERT_FALSE(image.pixels.empty());
  RgbImage left = image;
  RgbImage right = image;
  // Each half of the picture holds one box.
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      unsigned char* p = &(x < 65 ? right : left).pixels[(std::size_t(y) * image.width + x) * 3];
      p[0] = p[1] = p[2] = 255;
    }
  }
  // A diagonal line may stop a pixel short of the diamond's points.
  const struct {
    const char* what;
    const RgbImage& half;
    double minX, maxX, minY, maxY;
    int minPixels;
    double within;
  } boxes[] = {
      {"the square", right, 80, 120, 40, 80, 150, 1},
      {"the diamond", left, 25.9, 54.1, 45.9, 74.1, 50, 1.5},
  };
  for (const auto& b : boxes) {
    const Spread edges = spreadOf(b.half, 0, 4, 96, 0);
    EXPECT_GE(edges.count, b.minPixels) << b.what;
    EXPECT_NEAR(edges.minX, b.minX, b.within) << b.what;
    EXPECT_NEAR(edges.maxX, b.maxX, b.within) << b.what;
    EXPECT_NEAR(edges.minY, b.minY, b.within) << b.what;
    EXPECT_NEAR(edges.maxY, b.maxY, b.within) << b.what;
  }
}

// --far-limit 0 is the help's "at the far clip": the same picture as a limit beyond the far clip,
// and a limit nearer than the far clip is not.
TEST(ViewFarLimit, ZeroDrawsToTheFarClip) {
  const std::vector<std::string> scene = {"--far",     "6",      "--style",
                                          "wireframe", "--size", "160x120"};
  const auto withLimit = [&](const char* limit) {
    std::vector<std::string> args = scene;
    args.insert(args.end(), {"--far-limit", limit});
    return render(args, kBuildDir + "/far_limit_" + limit + ".png");
  };
  const RgbImage atZero = withLimit("0");
  const RgbImage beyond = withLimit("100");
  const RgbImage atThree = withLimit("3");
  ASSERT_FALSE(beyond.pixels.empty());
  EXPECT_GT(pixelsOf(atZero, 0, 4, 96), 50) << "--far-limit 0 draws no frustum";
  EXPECT_TRUE(atZero.pixels == beyond.pixels) << "--far-limit 0 is not the far clip";
  EXPECT_FALSE(atThree.pixels == beyond.pixels) << "--far-limit 3 changed nothing";
}

}  // namespace
