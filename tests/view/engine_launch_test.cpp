// How vistrel-view starts its engine: any command line the program accepts reaches the engine,
// the engine finds its host SDK when a tool interposes dlopen (as GL tracers and profilers do),
// which makes a search by name use the tool's paths instead of the engine's, and an engine
// started by anything but its own front end, or given half a scene, draws nothing.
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

const std::string kEngine = kBuildDir + "/../../libexec/vistrel-view-" VISTREL_VIEW_API;

struct EngineRun {
  int exitStatus = -1;
  std::string picture;  // its standard output
  std::string err;
  std::string said;  // on its report pipe
};

// Starts the engine as the front end does: `engine PARENT`, the scene on standard input, the
// report pipe on descriptor 3, the module on 4 and standard error on 5.
EngineRun runEngine(const std::string& parent, const std::string& scene) {
  // CTest runs the tests in parallel processes: each has files of its own.
  const std::string stem = kBuildDir + "/engine_" + std::to_string(getpid());
  const std::string sceneFile = stem + "_scene.bin";
  const std::string outFile = stem + "_out.png";
  const std::string errFile = stem + "_err.txt";
  std::ofstream(sceneFile, std::ios::binary) << scene;
  int report[2];
  EngineRun run;
  if (pipe2(report, O_CLOEXEC) != 0) {
    return run;
  }
  std::vector<char*> argv = {const_cast<char*>(kEngine.c_str()), const_cast<char*>(parent.c_str()),
                             nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, sceneFile.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, report[1], 3);
  posix_spawn_file_actions_addopen(&actions, 4, VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME,
                                   O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, 2, 5);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(report[1]);
  if (started == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char said[16];
    const ssize_t got = read(report[0], said, sizeof said);
    run.said.assign(said, got > 0 ? static_cast<std::size_t>(got) : 0);
  }
  close(report[0]);
  run.picture = slurp(outFile);
  run.err = slurp(errFile);
  for (const std::string& file : {sceneFile, outFile, errFile}) {
    unlink(file.c_str());
  }
  return run;
}

std::string sceneOf(const std::vector<std::string>& items) {
  std::string scene;
  for (const std::string& item : items) {
    scene += item + '\0';
  }
  return scene;
}

const std::string kScene = sceneOf({VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, "--size",
                                    "32x24", "--style", "wireframe", "--output", "-"});

TEST(ViewEngineLaunch, FromItsParentTheEngineDrawsTheScene) {
  const EngineRun run = runEngine(std::to_string(getpid()), kScene);
  EXPECT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.said, "D");
  EXPECT_EQ(run.picture.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << "no PNG on its output";
}

// A process that is not the engine's parent cannot have prepared the output: the engine must
// neither draw nor say anything the front end would take for a picture.
TEST(ViewEngineLaunch, GivenAProcessThatIsNotItsParentTheEngineDrawsNothing) {
  for (const pid_t other : {getppid(), pid_t(1)}) {
    const EngineRun run = runEngine(std::to_string(other), kScene);
    EXPECT_NE(run.exitStatus, 0) << "parent given as " << other;
    EXPECT_TRUE(run.picture.empty())
        << "parent given as " << other << ": it drew " << run.picture.size() << " bytes";
    EXPECT_EQ(run.said, "") << "parent given as " << other;
  }
}

// Half a scene is no scene: a flag cut in two would be read as another value.
TEST(ViewEngineLaunch, AnEngineGivenASceneCutShortRefusesIt) {
  const struct {
    const char* why;
    std::string scene;
  } cases[] = {
      {"without its last NUL", kScene.substr(0, kScene.size() - 1)},
      {"in the middle of a value", kScene.substr(0, kScene.find("32x24") + 2)},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    const EngineRun run = runEngine(std::to_string(getpid()), c.scene);
    EXPECT_EQ(run.exitStatus, 2) << c.why << ": " << run.err;
    EXPECT_EQ(run.err, "vistrel-view: the preview engine got no scene from vistrel-view\n")
        << c.why;
    EXPECT_TRUE(run.picture.empty()) << c.why << ": it drew " << run.picture.size() << " bytes";
    EXPECT_EQ(run.said, "F") << c.why;
  }
}

}  // namespace
