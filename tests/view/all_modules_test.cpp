// Each of the four modules previewed through the stand-in host of its own version draws the same
// scene to the same pixels, and draws it at all: a module driven by another version's host
// calls into the wrong virtual slots and its draw never runs.
#include <gtest/gtest.h>

#include "all_modules.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "png_image.h"
#include "run_program.h"

namespace {

RgbImage render(const Deliverable& module) {
  const std::string path =
      std::string(VISTREL_TEST_OUTPUT_DIR) + "/all_modules_" + module.api + ".png";
  const ProgramResult run = runProgram(
      VISTREL_VIEW_PROGRAM, {"--module", module.path, "--camera", "-4,2,3,1,0.5,-2", "--far", "8",
                             "--style", "wireframe,smooth", "--size", "160x120", "--output", path});
  EXPECT_EQ(run.exitStatus, 0) << module.path << ": " << run.err;
  RgbImage image;
  std::string error;
  EXPECT_TRUE(readPng(path, image, error)) << error;
  return image;
}

// Pixels of the wireframe panel (the left one) in the host's dormant edge colour, 0, 4, 96 in
// 8 bits, which nothing but a node's edges has.
int edgePixels(const RgbImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width / 2; ++x) {
      const unsigned char* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
      count += std::abs(p[0] - 0) <= 2 && std::abs(p[1] - 4) <= 2 && std::abs(p[2] - 96) <= 2;
    }
  }
  return count;
}

TEST(ViewAllModules, EachThroughItsOwnHostDrawsTheSamePixels) {
  const std::vector<Deliverable> modules = allModules();
  ASSERT_EQ(modules.size(), 4u);
  const RgbImage first = render(modules[0]);
  ASSERT_FALSE(first.pixels.empty());
  for (const Deliverable& module : modules) {
    const RgbImage image = module.path == modules[0].path ? first : render(module);
    EXPECT_GT(edgePixels(image), 200) << module.path << " drew no frustum edges";
    EXPECT_TRUE(image.pixels == first.pixels) << module.path << " differs from " << modules[0].path;
  }
}

}  // namespace
