// How vistrel-view starts its engine: any command line the program accepts reaches the engine,
// and the engine finds its host SDK when a tool interposes dlopen (as GL tracers and profilers
// do), which makes a search by name use the tool's paths instead of the engine's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "png_image.h"
#include "run_program.h"

extern char** environ;

namespace {

const std::string kBuildDir = VISTREL_TEST_OUTPUT_DIR;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The dormant edge colour (0, 4, 96) within 2, which nothing but a node's edges has.
int edgePixels(const RgbImage& image) {
  int count = 0;
  for (std::size_t i = 0; i + 2 < image.pixels.size(); i += 3) {
    count += image.pixels[i] <= 2 && std::abs(image.pixels[i + 1] - 4) <= 2 &&
             std::abs(image.pixels[i + 2] - 96) <= 2;
  }
  return count;
}

// --active 0 lists that add up to padding bytes, in arguments the kernel takes (128 KiB each).
std::vector<std::string> padding(std::size_t bytes) {
  std::vector<std::string> args;
  while (bytes > 0) {
    const std::size_t chunk = std::min<std::size_t>(bytes, 100000);
    std::string list = "0";
    while (list.size() + 2 <= chunk) {
      list += ",0";
    }
    args.insert(args.end(), {"--active", list});
    bytes -= chunk;
  }
  return args;
}

// Whether the kernel starts the program with these arguments at all.
bool startable(const std::vector<std::string>& args) {
  std::vector<char*> argv = {const_cast<char*>(VISTREL_VIEW_PROGRAM)};
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  // --help ends the program before any engine; the run below differs only by that flag's bytes
  // and adds nothing an engine's longer name and path could hide.
  std::vector<char*> help = argv;
  help.insert(help.end() - 1, const_cast<char*>("--help"));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, help.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    return false;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ViewEngineLaunch, TheLongestCommandLineTheProgramTakesReachesTheEngine) {
  const std::string out = kBuildDir + "/longest_command_line.png";
  const std::vector<std::string> scene = {"--size", "16x16", "--output", out};
  std::size_t fits = 0;
  std::size_t tooLong = std::size_t(64) << 20;
  ASSERT_TRUE(startable(scene));
  while (tooLong - fits > 1) {
    const std::size_t middle = fits + (tooLong - fits) / 2;
    std::vector<std::string> args = scene;
    const std::vector<std::string> pad = padding(middle);
    args.insert(args.end(), pad.begin(), pad.end());
    (startable(args) ? fits : tooLong) = middle;
  }
  ASSERT_GT(fits, 100000u) << "the search found no room for a long command line";
  std::vector<std::string> args = scene;
  const std::vector<std::string> pad = padding(fits);
  args.insert(args.end(), pad.begin(), pad.end());
  unlink(out.c_str());
  const ProgramResult result = runProgram(VISTREL_VIEW_PROGRAM, args);
  EXPECT_EQ(result.exitStatus, 0) << fits << " bytes of flags: " << result.err;
  RgbImage image;
  std::string error;
  EXPECT_TRUE(readPng(out, image, error)) << error;
}

TEST(ViewEngineLaunch, DrawsUnderADlopenInterposer) {
  const std::string out = kBuildDir + "/under_interposer.png";
  const std::string log = kBuildDir + "/under_interposer.log";
  unlink(out.c_str());
  unlink(log.c_str());
  RunSetup setup;
  setup.environment = {"LD_PRELOAD=" VISTREL_DLOPEN_INTERPOSER, "VISTREL_INTERPOSER_LOG=" + log};
  // Under the sanitizers the preloaded library comes before their runtime, which is harmless.
  const char* asan = std::getenv("ASAN_OPTIONS");
  setup.environment.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") +
                              (asan != nullptr && *asan != '\0' ? ":" : "") +
                              "verify_asan_link_order=0");
  const ProgramResult result = runProgram(
      VISTREL_VIEW_PROGRAM, {"--style", "wireframe", "--size", "160x120", "--output", out}, setup);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  EXPECT_EQ(result.err, "");
  RgbImage image;
  std::string error;
  ASSERT_TRUE(readPng(out, image, error)) << error;
  EXPECT_GT(edgePixels(image), 50) << "no frustum drawn under the interposer";
  // The interposer was in the way of the runtime's own load of the SDK by name.
  EXPECT_NE(slurp(log).find("libOpenMayaUI.so loaded"), std::string::npos) << slurp(log);
}

}  // namespace
