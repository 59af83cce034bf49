// --in-view from the outside: the line vistrel-view prints for scenes worked out by hand, the
// colours the seen boxes are drawn in, and the command's own failure passed on as one line. Each
// run writes under a temporary folder of its own.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "png_image.h"
#include "run_program.h"

namespace {

class TemporaryFolder {
 public:
  TemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vistrel-in-view-XXXXXX";
    if (mkdtemp(&pattern[0]) != nullptr) {
      path_ = pattern;
    }
  }
  ~TemporaryFolder() {
    for (const std::string& file : files_) {
      unlink(file.c_str());
    }
    if (!path_.empty()) {
      rmdir(path_.c_str());
    }
  }
  // A file in the folder, removed with it.
  std::string file(const std::string& name) {
    files_.push_back(path_ + "/" + name);
    return files_.back();
  }
  bool made() const { return !path_.empty(); }

 private:
  std::string path_;
  std::vector<std::string> files_;
};

// Camera 0 stands at the origin looking down -z through a 4:3 film, 1.4 x 1.05 inches, at
// 17.78 mm: tan of the half angle is 0.7 * 25.4 / 17.78 = 1 across and 0.75 up, and the render
// resolution (the host's default, 640 x 480) is 4:3 too, so the fit changes nothing. It sees
// |x| <= -z, |y| <= 0.75 * -z, 0.1 <= -z <= 10.
const std::vector<std::string> kCamera0 = {
    "--camera",       "0,0,0,0,0,-1", "--film-aperture", "1.4,1.05",
    "--focal-length", "17.78",        "--far",           "10"};

// Box by box, against camera 0:
//  0  0,0,-5 side 1: wholly inside.                                                 in
//  1  0,0,5: behind the camera.                                                     out
//  2  0,0,-12: z from -12.5 to -11.5, beyond the far clip at -10.                   out
//  3  5,0,-5 side 1: x from 4.5, z to -5.5; (4.5, 0, -5) is inside the right plane. in
//  4  10.7,0,-10.4, 1 by 1 by 1.2: x 10.2 to 11.2, z -11 to -9.8. Its corner (10.2, 0, -11) is
//     inside the right plane (x <= -z) and (10.2, 0, -9.8) inside the far one, so the
//     corner-per-plane test keeps it; but where z >= -10 the frustum has x <= 10 < 10.2.      out
//  5  0,0,-12, 0.2 by 0.2 by 5: z from -14.5 to -9.5, its near end inside.          in
//  6  the same turned 90 degrees about y: 5 long in x, z from -12.1 to -11.9.       out
//  7  0,4.8,-5 side 1: y from 4.3, where the frustum reaches 0.75 * 5.5 = 4.125.    out
// With --padding 0.1 the window widens by 1.1: x <= 1.1 * -z brings 4 in ((10.2, 0, -10):
// 10.2 <= 11), y <= 0.825 * -z brings 7 in (4.3 <= 4.5375); the far clip stays, so 2 and 6
// stay out.
const std::vector<std::string> kBoxes = {"--box", "0,0,-5,1,1,1",
                                         "--box", "0,0,5,1,1,1",
                                         "--box", "0,0,-12,1,1,1",
                                         "--box", "5,0,-5,1,1,1",
                                         "--box", "10.7,0,-10.4,1,1,1.2",
                                         "--box", "0,0,-12,0.2,0.2,5",
                                         "--box", "0,0,-12,0.2,0.2,5,0,90,0",
                                         "--box", "0,4.8,-5,1,1,1"};

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST(ViewInView, PrintsTheBoxesTheCameraSees) {
  const struct {
    const char* why;
    std::vector<std::string> args;
    const char* line;
  } cases[] = {
      {"the worked scene", joined({kCamera0, kBoxes, {"--in-view", "0"}}),
       "camera 0 sees boxes: 0 3 5"},
      {"a padding widening the window",
       joined({kCamera0, kBoxes, {"--in-view", "0", "--padding", "0.1"}}),
       "camera 0 sees boxes: 0 3 4 5 7"},
      {"a padding of 0 as none", joined({kCamera0, kBoxes, {"--in-view", "0", "--padding", "0"}}),
       "camera 0 sees boxes: 0 3 5"},
      // Camera 1 at z = 8 with the default lens (35 mm) and far clip 10 sees z from 7.9 to -2:
      // only box 1, straight ahead of it 3 away.
      {"the second camera",
       joined({kCamera0, kBoxes, {"--camera", "0,0,8,0,0,0", "--in-view", "1"}}),
       "camera 1 sees boxes: 1"},
      {"boxes none of which is seen",
       joined({kCamera0, {"--box", "0,0,5,1,1,1", "--box", "0,0,-12,1,1,1", "--in-view", "0"}}),
       "camera 0 sees boxes:"},
      {"no boxes at all", joined({kCamera0, {"--in-view", "0"}}), "camera 0 sees boxes:"},
  };
  TemporaryFolder folder;
  ASSERT_TRUE(folder.made());
  const std::string picture = folder.file("in_view.png");
  for (const auto& c : cases) {
    unlink(picture.c_str());
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--size", "160x120", "--output", picture});
    const ProgramResult run = runProgram(VISTREL_VIEW_PROGRAM, args);
    EXPECT_EQ(run.exitStatus, 0) << c.why << ": " << run.err;
    EXPECT_EQ(run.out, std::string(c.line) + "\n") << c.why;
    EXPECT_EQ(run.err, "") << c.why;
    EXPECT_EQ(access(picture.c_str(), F_OK), 0) << c.why << ": no picture";
  }
}

// Pixels within 2 of an 8-bit colour inside a rectangle of the picture (columns x0 to x1, rows
// y0 to y1 from the top).
int pixelsIn(const RgbImage& image, int x0, int x1, int y0, int y1, const int rgb[3]) {
  int count = 0;
  for (int y = std::max(y0, 0); y <= std::min(y1, image.height - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, image.width - 1); ++x) {
      const unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
      count += std::abs(p[0] - rgb[0]) <= 2 && std::abs(p[1] - rgb[1]) <= 2 &&
               std::abs(p[2] - rgb[2]) <= 2;
    }
  }
  return count;
}

// The host's active edge colour (0.263, 1, 0.639) and dormant one (0, 0.016, 0.376) in 8 bits.
const int kActive[3] = {67, 255, 163};
const int kDormant[3] = {0, 4, 96};

// Seen from above through camera 1, orthographic, 24 wide on a 240 x 180 panel (a 4:3 film, so
// nothing is cropped): 10 pixels a unit, x = -7 at the left, z = -13 at the top (the view's up
// is -z). Camera 0's frustum is red, so only the boxes have the host's edge colours; a box side
// 1 at (x, z) covers columns (x + 7) * 10 -+ 5 and rows (z + 13) * 10 -+ 5.
TEST(ViewInView, DrawsTheSeenBoxesInTheActiveColourAndTheRestDormant) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder.made());
  const std::string picture = folder.file("in_view_colours.png");
  const std::vector<std::string> args = joined({kCamera0,
                                                {"--edge-colour",
                                                 "1,0,0",
                                                 "--camera",
                                                 "5,20,-4,5,0,-4",
                                                 "--ortho",
                                                 "24",
                                                 "--film-aperture",
                                                 "1.4,1.05",
                                                 "--far",
                                                 "30",
                                                 "--hide-in-own-view",
                                                 "--box",
                                                 "0,0,-5,1,1,1",
                                                 "--box",
                                                 "0,0,2,1,1,1",
                                                 "--box",
                                                 "5,0,-5,1,1,1",
                                                 "--box",
                                                 "10.7,0,-10.4,1,1,1.2",
                                                 "--in-view",
                                                 "0",
                                                 "--look-through",
                                                 "1",
                                                 "--style",
                                                 "wireframe",
                                                 "--size",
                                                 "240x180",
                                                 "--output",
                                                 picture}});
  const ProgramResult run = runProgram(VISTREL_VIEW_PROGRAM, args);
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.out, "camera 0 sees boxes: 0 2\n");
  RgbImage image;
  std::string error;
  ASSERT_TRUE(readPng(picture, image, error)) << error;
  ASSERT_EQ(image.width, 240);
  ASSERT_EQ(image.height, 180);
  const struct {
    const char* what;
    int x0, x1, y0, y1;  // its square, a pixel wider on every side
    bool seen;
  } boxes[] = {
      {"box 0, inside", 64, 76, 74, 86, true},
      {"box 1, behind the camera", 64, 76, 144, 156, false},
      {"box 2, across the right plane", 114, 126, 74, 86, true},
      {"box 3, beyond the far right edge", 171, 183, 19, 33, false},
  };
  for (const auto& b : boxes) {
    const int active = pixelsIn(image, b.x0, b.x1, b.y0, b.y1, kActive);
    const int dormant = pixelsIn(image, b.x0, b.x1, b.y0, b.y1, kDormant);
    if (b.seen) {
      EXPECT_GE(active, 20) << b.what << ": active pixels";
      EXPECT_EQ(dormant, 0) << b.what << ": dormant pixels";
    } else {
      EXPECT_GE(dormant, 20) << b.what << ": dormant pixels";
      EXPECT_EQ(active, 0) << b.what << ": active pixels";
    }
  }
  // Nothing else has the active colour.
  int all = 0;
  for (const auto& b : boxes) {
    all += pixelsIn(image, b.x0, b.x1, b.y0, b.y1, kActive);
  }
  EXPECT_EQ(pixelsIn(image, 0, 239, 0, 179, kActive), all);
}

// A failing vistrelInView: its own message in vistrel-view's one line, exit status 1, nothing on
// standard output and no picture.
TEST(ViewInView, TheCommandsFailureIsOneLineWithItsMessage) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder.made());
  const std::string picture = folder.file("in_view_failure.png");
  const ProgramResult run = runProgram(
      VISTREL_VIEW_PROGRAM, joined({kCamera0,
                                    kBoxes,
                                    {"--module", VISTREL_FAILING_IN_VIEW_MODULE, "--in-view", "0",
                                     "--size", "160x120", "--output", picture}}));
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "vistrel-view: --in-view 0: vistrelInView failed on camera1: vistrelInView: the host "
            "refused camera1's worldMatrix plug\n");
  EXPECT_NE(access(picture.c_str(), F_OK), 0) << "a failed run left a picture";
}

}  // namespace
