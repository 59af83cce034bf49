// What is at --output after a run, for each kind of destination, when the module fails (after
// the output was prepared: the module fails to initialize, or ends the process with status 0)
// and when it draws: a failed run leaves the destination exactly as it was and no temporary file
// beside it.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "png_image.h"
#include "run_program.h"

extern char** environ;

namespace {

enum Kind { kNewFile, kExistingFile, kLink, kDanglingLink, kDirectory, kDevice, kStandardOutput };

struct Destination {
  const char* why;
  Kind kind;
};

const Destination kDestinations[] = {
    {"new file", kNewFile},
    {"existing file", kExistingFile},
    {"symbolic link to a file", kLink},
    {"symbolic link to nothing yet", kDanglingLink},
    {"directory", kDirectory},
    {"device node", kDevice},
    {"standard output", kStandardOutput},
};

// Keeps GoogleTest from printing the case as raw bytes.
void PrintTo(const Destination& destination, std::ostream* out) {
  *out << destination.why;
}

const char kOldContents[] = "the user's file\n";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void spill(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::set<std::string> entries(const std::string& folder) {
  std::set<std::string> names;
  DIR* dir = opendir(folder.c_str());
  for (dirent* entry; dir != nullptr && (entry = readdir(dir)) != nullptr;) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..")
      names.insert(name);
  }
  if (dir != nullptr)
    closedir(dir);
  return names;
}

std::string linkTarget(const std::string& path) {
  char target[256];
  const ssize_t length = readlink(path.c_str(), target, sizeof target);
  return length < 0 ? "" : std::string(target, static_cast<std::size_t>(length));
}

// A 64 x 48 picture, as the run was asked for.
void expectPicture(const std::string& path) {
  RgbImage image;
  std::string error;
  ASSERT_TRUE(readPng(path, image, error)) << error;
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 48);
}

// What the module does once the output is prepared.
enum ModuleRun { kDraws, kFailsToInitialize, kEndsTheProgramWithStatus0 };

class ViewOutputSafety : public ::testing::TestWithParam<std::tuple<Destination, ModuleRun>> {
 protected:
  void SetUp() override {
    char name[] = "/tmp/vistrel-view-output-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = name;
  }
  void TearDown() override {
    for (const std::string& entry : entries(folder)) {
      const std::string path = folder + "/" + entry;
      if (rmdir(path.c_str()) != 0)
        unlink(path.c_str());
    }
    rmdir(folder.c_str());
  }
  std::string folder;
};

TEST_P(ViewOutputSafety, FailureLeavesItAsItWasSuccessReplacesOnlyAFile) {
  const Destination& destination = std::get<0>(GetParam());
  const ModuleRun run = std::get<1>(GetParam());
  const bool moduleWorks = run == kDraws;
  const std::string out = folder + "/out.png";
  const std::string target = folder + "/target.png";
  // The file a successful run must write, and the names the folder holds before the run.
  std::string written = out;
  std::set<std::string> before = {"out.png"};
  switch (destination.kind) {
    case kNewFile:
      before.clear();
      break;
    case kExistingFile:
      spill(out, kOldContents);
      ASSERT_EQ(chmod(out.c_str(), 0640), 0);
      break;
    case kLink:
      spill(target, kOldContents);
      before.insert("target.png");
      [[fallthrough]];
    case kDanglingLink:
      ASSERT_EQ(symlink("target.png", out.c_str()), 0);
      written = target;
      break;
    case kDirectory:
      ASSERT_EQ(mkdir(out.c_str(), 0755), 0);
      break;
    case kDevice:
      if (geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root";
      }
      ASSERT_EQ(mknod(out.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
      break;
    case kStandardOutput:
      before.clear();
      break;
  }
  const std::string contentsBefore = slurp(written);

  std::vector<std::string> args = {"--size", "64x48", "--output",
                                   destination.kind == kStandardOutput ? "-" : out};
  if (run == kFailsToInitialize) {
    args.insert(args.end(), {"--module", VISTREL_REFUSING_MODULE});
  } else if (run == kEndsTheProgramWithStatus0) {
    args.insert(args.end(), {"--module", VISTREL_EXITING_MODULE});
  }
  const ProgramResult result = runProgram(VISTREL_VIEW_PROGRAM, args);
  EXPECT_EQ(result.signal, 0);

  const bool refusedDestination = destination.kind == kDirectory || destination.kind == kDevice;
  const bool succeeds = moduleWorks && !refusedDestination;
  std::set<std::string> after = before;
  if (succeeds && destination.kind != kStandardOutput) {
    after.insert(written.substr(folder.size() + 1));
  }
  EXPECT_EQ(entries(folder), after) << "what the folder holds afterwards";

  if (!succeeds) {
    EXPECT_EQ(result.exitStatus, 1);
    ASSERT_EQ(linesOf(result.err).size(), 1u) << result.err;
    const char* named = destination.kind == kDirectory ? "it is a directory"
                        : destination.kind == kDevice  ? "it is a device"
                        : run == kFailsToInitialize    ? "failed to initialize"
                                                       : "ended the program (exit status 0)";
    EXPECT_NE(result.err.find(named), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  } else {
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
  }

  struct stat info;
  switch (destination.kind) {
    case kNewFile:
    case kExistingFile:
    case kDanglingLink:
    case kLink:
      if (succeeds) {
        expectPicture(written);
      } else {
        EXPECT_EQ(slurp(written), contentsBefore);
      }
      if (destination.kind == kExistingFile) {
        ASSERT_EQ(stat(out.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u) << "the replacement keeps the file's permissions";
      }
      if (destination.kind == kLink || destination.kind == kDanglingLink) {
        EXPECT_EQ(linkTarget(out), "target.png") << "the link itself stays";
      }
      break;
    case kDirectory:
      ASSERT_EQ(lstat(out.c_str(), &info), 0);
      EXPECT_TRUE(S_ISDIR(info.st_mode));
      EXPECT_TRUE(entries(out).empty());
      break;
    case kDevice:
      ASSERT_EQ(lstat(out.c_str(), &info), 0);
      EXPECT_TRUE(S_ISCHR(info.st_mode));
      EXPECT_EQ(info.st_rdev, makedev(1, 3));
      break;
    case kStandardOutput:
      if (succeeds) {
        ASSERT_EQ(result.out.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << "not a PNG";
        spill(folder + "/stdout.png", result.out);
        expectPicture(folder + "/stdout.png");
      }
      break;
  }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Destination, ModuleRun>>& info) {
  std::string name;
  for (const char* c = std::get<0>(info.param).why; *c; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  const ModuleRun run = std::get<1>(info.param);
  return name + (run == kDraws               ? "_module_draws"
                 : run == kFailsToInitialize ? "_module_fails"
                                             : "_module_exits_0");
}

INSTANTIATE_TEST_SUITE_P(Table, ViewOutputSafety,
                         ::testing::Combine(::testing::ValuesIn(kDestinations),
                                            ::testing::Values(kDraws, kFailsToInitialize,
                                                              kEndsTheProgramWithStatus0)),
                         caseName);

// ---- The cases below each set up what they need: a folder of their own, a mount, a signal.

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  return remove(path);
}

// A fresh folder under /tmp, removed with all it holds.
struct Folder {
  Folder() {
    char name[] = "/tmp/vistrel-view-case-XXXXXX";
    if (mkdtemp(name) != nullptr)
      path = name;
  }
  ~Folder() {
    if (!path.empty())
      nftw(path.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
  }
  std::string path;
};

// A tmpfs at path, for root only; empty reason when mounted.
struct TmpfsMount {
  TmpfsMount(const std::string& at, const std::string& options) : path(at) {
    if (geteuid() != 0) {
      reason = "mounting a tmpfs needs root (CI runs as root)";
    } else if (mkdir(at.c_str(), 0755) != 0 ||
               mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      reason = std::string("cannot mount a tmpfs here: ") + std::strerror(errno);
    } else {
      mounted = true;
    }
  }
  ~TmpfsMount() {
    if (mounted)
      umount2(path.c_str(), MNT_DETACH);
  }
  std::string path;
  std::string reason;
  bool mounted = false;
};

// A picture was written at path: a PNG of the given size.
void expectPictureOf(const std::string& path, int width, int height, const std::string& why) {
  RgbImage image;
  std::string error;
  ASSERT_TRUE(readPng(path, image, error)) << why << ": " << error;
  EXPECT_EQ(image.width, width) << why;
  EXPECT_EQ(image.height, height) << why;
}

void expectOneLine(const ProgramResult& result, int status, const std::string& named,
                   const std::string& why) {
  EXPECT_EQ(result.signal, 0) << why;
  EXPECT_EQ(result.exitStatus, status) << why << ": " << result.err;
  ASSERT_EQ(linesOf(result.err).size(), 1u) << why << ": " << result.err;
  EXPECT_NE(result.err.find(named), std::string::npos)
      << why << ": the line does not name " << named << ": " << result.err;
}

// A copy of the build's tree: the program, its engines, the default module and the libraries the
// engines load, with links and a second module beside them. The engines find the copied
// libraries through LD_LIBRARY_PATH, which comes before their own search path, so a case that
// breaks a library breaks the copy, never the build's. So does a copy of the system's PNG
// library in extra/, which only the engine knows it loads.
struct CopiedTree {
  CopiedTree() {
    namespace fs = std::filesystem;
    const fs::path root = folder.path;
    const fs::path build = fs::path(VISTREL_VIEW_PROGRAM).parent_path().parent_path();
    for (const char* dir : {"bin", "libexec", "modules", "host", "extra"}) {
      fs::create_directory(root / dir);
    }
    fs::copy_file(VISTREL_VIEW_PROGRAM, root / "bin/vistrel-view");
    for (const fs::directory_entry& engine : fs::directory_iterator(build / "libexec")) {
      fs::copy_file(engine.path(), root / "libexec" / engine.path().filename());
    }
    fs::copy(build / "host/lib", root / "host/lib", fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::directory_iterator(build / "host")) {
      const std::string name = entry.path().filename().string();
      if (name.compare(0, 4, "sdk-") == 0) {
        fs::create_directories(root / "host" / name);
        fs::copy(entry.path() / "lib", root / "host" / name / "lib", fs::copy_options::recursive);
      }
    }
    const fs::path module = fs::path(VISTREL_MODULES_DIR) / VISTREL_DEFAULT_MODULE_NAME;
    fs::copy_file(module, root / "modules" / VISTREL_DEFAULT_MODULE_NAME);
    fs::copy_file(module, root / "modules/another_module.so");
    fs::copy_file(module, root / "mod.so");
    fs::create_symlink("mod.so", root / "link.so");
    fs::create_symlink("link.so", root / "link_to_link.so");
    fs::create_directory(root / "links");
    fs::create_symlink("../mod.so", root / "links/mod.so");
    fs::create_hard_link(root / "mod.so", root / "hard.so");
    // The PNG library this test links, as the engine does, under the name the engine asks for.
    std::istringstream maps(slurp("/proc/self/maps"));
    for (std::string line; std::getline(maps, line);) {
      const std::string::size_type slash = line.find('/');
      if (slash != std::string::npos && line.find("/libpng16.so", slash) != std::string::npos &&
          !fs::exists(root / "extra/libpng16.so.16")) {
        fs::copy_file(line.substr(slash), root / "extra/libpng16.so.16");
      }
    }
    program = (root / "bin/vistrel-view").string();
    setup.workingDirectory = folder.path;
    setup.environment = {"LD_LIBRARY_PATH=" + folder.path + "/host/sdk-" VISTREL_VIEW_API "/lib:" +
                         folder.path + "/host/lib:" + folder.path + "/extra"};
  }
  // The tree still draws.
  void expectItWorks(const std::string& why) const {
    const ProgramResult after =
        runProgram(program, {"--size", "32x24", "--output", "after.png"}, setup);
    EXPECT_EQ(after.exitStatus, 0) << why << ": " << after.err;
    expectPictureOf(folder.path + "/after.png", 32, 24, why);
  }
  Folder folder;
  std::string program;
  RunSetup setup;
};

// The picture never replaces what the run reads: the module (also through links), the program,
// its engines and every library an engine loads, whether the tree knows it before the run or
// only the engine once it has loaded it.
struct InputCase {
  const char* why;
  const char* output;  // in the tree
  const char* module;  // --module, or null for the tree's default module
  const char* named;
};

const InputCase kInputCases[] = {
    {"the module itself", "mod.so", "mod.so", "cannot write mod.so: it is the module being loaded"},
    {"a symbolic link to the module", "link.so", "mod.so",
     "its target ./mod.so is the module being loaded"},
    {"a link to a link to the module", "link_to_link.so", "mod.so",
     "its target ./mod.so is the module being loaded"},
    {"a link in another folder, relative to that folder", "links/mod.so", "mod.so",
     "its target links/../mod.so is the module being loaded"},
    {"the module's file, the module named through a link", "mod.so", "link.so",
     "cannot write mod.so: it is the module being loaded (./link.so)"},
    {"a hard link to the module", "hard.so", "mod.so", "it is the module being loaded"},
    {"the default module", "modules/" VISTREL_DEFAULT_MODULE_NAME, nullptr,
     "it is the module being loaded"},
    {"the program", "bin/vistrel-view", nullptr, "it is the vistrel-view program"},
    {"its engine for the module's version", "libexec/vistrel-view-" VISTREL_VIEW_API, nullptr,
     "it is vistrel-view's engine for API " VISTREL_VIEW_API},
    {"its engine for another version", "libexec/vistrel-view-500", nullptr,
     "it is vistrel-view's engine for API 500"},
    {"the SDK library the engine is linked with",
     "host/sdk-" VISTREL_VIEW_API "/lib/libFoundation.so", nullptr,
     "it is a library vistrel-view's engines load"},
    {"the SDK library the host opens", "host/sdk-" VISTREL_VIEW_API "/lib/libOpenMaya.so", nullptr,
     "it is a library vistrel-view's engines load"},
    {"the SDK library the engine opens by its path",
     "host/sdk-" VISTREL_VIEW_API "/lib/libOpenMayaUI.so", nullptr,
     "it is a library vistrel-view's engines load"},
    {"another version's SDK library", "host/sdk-500/lib/libOpenMaya.so", nullptr,
     "it is a library vistrel-view's engines load"},
    {"the host core library", "host/lib/libvistrel_host_core.so", nullptr,
     "it is a library vistrel-view's engines load"},
    {"a system library the engine loads", "extra/libpng16.so.16", nullptr,
     "libpng16.so.16, which the preview engine has loaded"},
};

void PrintTo(const InputCase& input, std::ostream* out) {
  *out << input.why;
}

class ViewOutputIsNoInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(ViewOutputIsNoInput, RefusedByNameAndLeftAsItWas) {
  const InputCase& input = GetParam();
  const CopiedTree tree;
  ASSERT_FALSE(tree.folder.path.empty());
  const std::string target = tree.folder.path + "/" + input.output;
  const std::string before = slurp(target);
  ASSERT_FALSE(before.empty()) << target;
  const std::set<std::string> entriesBefore = entries(tree.folder.path);
  std::vector<std::string> args = {"--size", "32x24", "--output", input.output};
  if (input.module != nullptr) {
    args.insert(args.end(), {"--module", input.module});
  }
  const ProgramResult result = runProgram(tree.program, args, tree.setup);
  expectOneLine(result, 1, input.named, input.why);
  EXPECT_TRUE(slurp(target) == before) << input.why << ": " << target << " was changed";
  EXPECT_EQ(entries(tree.folder.path), entriesBefore)
      << input.why << ": what the tree holds afterwards";
  tree.expectItWorks(input.why);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewOutputIsNoInput, ::testing::ValuesIn(kInputCases),
                         [](const ::testing::TestParamInfo<InputCase>& info) {
                           std::string name;
                           for (const char* c = info.param.why; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

// Another module of the tree that the run does not load is a user's file like any other.
TEST(ViewOutputIsNoInput, AModuleThatIsNotLoadedIsReplacedLikeAnyFile) {
  const CopiedTree tree;
  ASSERT_FALSE(tree.folder.path.empty());
  const ProgramResult result = runProgram(
      tree.program, {"--size", "32x24", "--output", "modules/another_module.so"}, tree.setup);
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  expectPictureOf(tree.folder.path + "/modules/another_module.so", 32, 24, "another module");
}

// A library the engine needs that is broken (a picture written over it by an older vistrel-view,
// a disk error) stops the run with one line that names the library, not the module, whether the
// picture goes to a file or to standard output: with no file open, the front end's descriptors
// are fewer and lower, and each must still be above the engine's own before it is handed on, or
// the loader's raw line reaches the user with a second one blaming the module.
TEST(ViewOutputIsNoInput, ABrokenLibraryIsNamedInOneLine) {
  for (const char* output : {"out.png", "-"}) {
    for (const char* library :
         {"host/sdk-" VISTREL_VIEW_API "/lib/libFoundation.so", "host/lib/libvistrel_host_core.so",
          "host/sdk-" VISTREL_VIEW_API "/lib/libOpenMaya.so",
          "host/sdk-" VISTREL_VIEW_API "/lib/libOpenMayaUI.so"}) {
      const std::string why = std::string(library) + " with --output " + output;
      const CopiedTree tree;
      ASSERT_FALSE(tree.folder.path.empty());
      spill(tree.folder.path + "/" + library, kOldContents);
      const ProgramResult result =
          runProgram(tree.program, {"--size", "32x24", "--output", output}, tree.setup);
      const std::string name = std::filesystem::path(library).filename().string();
      expectOneLine(result, 1, name, why);
      EXPECT_EQ(result.err.find(VISTREL_DEFAULT_MODULE_NAME), std::string::npos)
          << why << ": blames the module: " << result.err;
      EXPECT_NE(result.err.find(tree.folder.path + "/" + library), std::string::npos)
          << why << ": not named by its path: " << result.err;
      EXPECT_EQ(result.out, "") << why << ": a picture or a part of one";
    }
  }
}

// A signal that ends the program removes its temporary file and, through the engine's
// parent-death signal, ends the engine too. The module never returns from initializePlugin, so
// the run is still going when the signal comes, and an engine left behind would stay for ever.
struct SignalCase {
  const char* name;
  int signal;
  bool catchable;  // SIGKILL cannot be: its temporary file stays, but the engine still goes
};

const SignalCase kSignalCases[] = {
    {"HUP", SIGHUP, true},     {"INT", SIGINT, true},     {"QUIT", SIGQUIT, true},
    {"TERM", SIGTERM, true},   {"USR1", SIGUSR1, true},   {"USR2", SIGUSR2, true},
    {"ALRM", SIGALRM, true},   {"PIPE", SIGPIPE, true},   {"VTALRM", SIGVTALRM, true},
    {"PROF", SIGPROF, true},   {"XCPU", SIGXCPU, true},   {"XFSZ", SIGXFSZ, true},
    {"IO", SIGIO, true},       {"PWR", SIGPWR, true},     {"ABRT", SIGABRT, true},
    {"RTMIN", SIGRTMIN, true}, {"RTMAX", SIGRTMAX, true}, {"KILL", SIGKILL, false},
};

void PrintTo(const SignalCase& signal, std::ostream* out) {
  *out << "SIG" << signal.name;
}

// The first child of parent, or 0; its state letter from /proc.
pid_t childOf(pid_t parent) {
  for (const std::string& entry : entries("/proc")) {
    if (entry.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::istringstream stat(slurp("/proc/" + entry + "/stat"));
    std::string pid, comm, state;
    pid_t ppid = 0;
    // comm may hold spaces, but ours do not.
    stat >> pid >> comm >> state >> ppid;
    if (ppid == parent)
      return static_cast<pid_t>(std::stol(entry));
  }
  return 0;
}

bool alive(pid_t pid) {
  std::istringstream stat(slurp("/proc/" + std::to_string(pid) + "/stat"));
  std::string id, comm, state;
  return static_cast<bool>(stat >> id >> comm >> state) && state != "Z" && state != "X";
}

template <typename Condition>
bool within(double seconds, Condition condition) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

class ViewInterrupted : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ViewInterrupted, LeavesNoTemporaryFileAndNoEngine) {
  const SignalCase& signal = GetParam();
  Folder folder;
  ASSERT_FALSE(folder.path.empty());
  const std::string out = folder.path + "/out.png";
  spill(out, kOldContents);
  // No core file in the folder from QUIT or ABRT.
  struct rlimit noCore = {0, 0};
  setrlimit(RLIMIT_CORE, &noCore);

  std::vector<std::string> args = {
      VISTREL_VIEW_PROGRAM, "--module", VISTREL_HANGING_MODULE, "--size", "32x24", "--output", out};
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(&arg[0]);
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all;
  sigfillset(&all);
  sigset_t none;
  sigemptyset(&none);
  // Whatever this process ignores or blocks, the program starts with the defaults.
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t front = 0;
  ASSERT_EQ(posix_spawn(&front, argv[0], &actions, &attributes, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);

  pid_t engine = 0;
  const bool started = within(20, [&] {
    engine = childOf(front);
    return engine != 0 && slurp("/proc/" + std::to_string(engine) + "/cmdline").find("libexec") !=
                              std::string::npos;
  });
  EXPECT_TRUE(started) << "SIG" << signal.name << ": the engine never started";
  EXPECT_EQ(entries(folder.path).size(), 2u) << "the output and its temporary file";
  kill(front, signal.signal);
  int status = 0;
  ASSERT_EQ(waitpid(front, &status, 0), front);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal.signal)
      << "SIG" << signal.name << ": the program must end by the signal it got, status " << status;
  if (engine != 0) {
    const bool gone = within(10, [&] { return !alive(engine); });
    EXPECT_TRUE(gone) << "SIG" << signal.name << ": the engine " << engine
                      << " outlived the program";
    if (!gone)
      kill(engine, SIGKILL);
  }
  if (signal.catchable) {
    EXPECT_EQ(entries(folder.path), std::set<std::string>{"out.png"})
        << "SIG" << signal.name << ": debris left";
  }
  EXPECT_EQ(slurp(out), kOldContents);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewInterrupted, ::testing::ValuesIn(kSignalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) {
                           return std::string(info.param.name);
                         });

// Outputs on a file system of their own (a tmpfs, so root only): the temporary file is made
// beside the output, not in the current folder, or the rename would cross file systems; a full
// one says so and leaves the old file; a read-only one names the folder the rename needs.
struct FileSystemCase {
  const char* why;
  const char* options;
  bool readOnly;
  int status;
  const char* named;  // in the one line of a failure
};

const FileSystemCase kFileSystemCases[] = {
    {"another file system than the current folder's", "size=16m", false, 0, ""},
    {"a full file system", "size=16k", false, 1,
     "cannot write mnt/out.png: No space left on device"},
    {"a read-only file system", "size=1m", true, 1,
     "cannot create a file in its folder mnt (Read-only file system), which replacing it needs"},
};

void PrintTo(const FileSystemCase& c, std::ostream* out) {
  *out << c.why;
}

class ViewOutputFileSystem : public ::testing::TestWithParam<FileSystemCase> {};

TEST_P(ViewOutputFileSystem, TheRunEndsAsPromised) {
  const FileSystemCase& c = GetParam();
  Folder folder;
  ASSERT_FALSE(folder.path.empty());
  TmpfsMount tmpfs(folder.path + "/mnt", c.options);
  if (!tmpfs.mounted) {
    GTEST_SKIP() << tmpfs.reason;
  }
  const std::string out = tmpfs.path + "/out.png";
  spill(out, kOldContents);
  if (c.readOnly) {
    ASSERT_EQ(mount("tmpfs", tmpfs.path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, c.options), 0)
        << std::strerror(errno);
  }
  // The run's current folder is outside the mount; the output is named from inside it.
  RunSetup setup;
  setup.workingDirectory = folder.path;
  const ProgramResult result =
      runProgram(VISTREL_VIEW_PROGRAM, {"--size", "640x480", "--output", "mnt/out.png"}, setup);
  if (c.status == 0) {
    EXPECT_EQ(result.exitStatus, 0) << c.why << ": " << result.err;
    expectPictureOf(out, 640, 480, c.why);
  } else {
    expectOneLine(result, c.status, c.named, c.why);
    EXPECT_EQ(slurp(out), kOldContents) << c.why;
  }
  EXPECT_EQ(entries(tmpfs.path), std::set<std::string>{"out.png"}) << c.why << ": debris left";
}

INSTANTIATE_TEST_SUITE_P(Table, ViewOutputFileSystem, ::testing::ValuesIn(kFileSystemCases),
                         [](const ::testing::TestParamInfo<FileSystemCase>& info) {
                           std::string name;
                           for (const char* c = info.param.why; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

// A new picture gets the mode the umask allows, and a file name as long as the system allows
// (255 bytes) works although the temporary name beside it adds 8.
TEST(ViewOutputName, TheUmaskAndTheLongestNameAreHonoured) {
  const struct {
    const char* why;
    std::size_t nameLength;
    mode_t umask;
    mode_t mode;
  } cases[] = {
      {"umask 077", 7, 077, 0600},
      {"umask 022", 7, 022, 0644},
      {"a 255-byte name", 255, 022, 0644},
      {"a 248-byte name", 248, 022, 0644},
  };
  for (const auto& c : cases) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::string name = std::string(c.nameLength - 4, 'n') + ".png";
    const mode_t previous = umask(c.umask);
    const ProgramResult result =
        runProgram(VISTREL_VIEW_PROGRAM, {"--size", "32x24", "--output", folder.path + "/" + name});
    umask(previous);
    EXPECT_EQ(result.exitStatus, 0) << c.why << ": " << result.err;
    expectPictureOf(folder.path + "/" + name, 32, 24, c.why);
    struct stat info;
    ASSERT_EQ(stat((folder.path + "/" + name).c_str(), &info), 0) << c.why;
    EXPECT_EQ(info.st_mode & 07777, c.mode) << c.why;
    EXPECT_EQ(entries(folder.path), std::set<std::string>{name}) << c.why << ": debris left";
  }
}

// Standard output as "-" that cannot take the picture: one line saying what the system said.
TEST(ViewStandardOutput, EachWayItCannotTakeThePictureIsNamed) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  close(pipeEnds[0]);  // a reader that is already gone
  const int readOnly = open("/dev/null", O_RDONLY);
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(readOnly, 0);
  ASSERT_GE(full, 0);
  const struct {
    const char* why;
    int fd;
    const char* named;
  } cases[] = {
      {"closed", kClosedOutput, "cannot write the picture to standard output: it is closed"},
      {"open for reading only", readOnly,
       "cannot write the picture to standard output: it is open for reading only"},
      {"a full device", full,
       "cannot write the picture to standard output: No space left on device"},
      {"a pipe whose reader has gone", pipeEnds[1],
       "cannot write the picture to standard output: Broken pipe"},
  };
  for (const auto& c : cases) {
    RunSetup setup;
    setup.standardOutput = c.fd;
    const ProgramResult result =
        runProgram(VISTREL_VIEW_PROGRAM, {"--size", "64x48", "--output", "-"}, setup);
    expectOneLine(result, 1, c.named, c.why);
  }
  close(pipeEnds[1]);
  close(readOnly);
  close(full);
}

// A sanitizer's shadow memory needs far more address space than any limit here allows.
#if defined(__SANITIZE_ADDRESS__)
const bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool kUnderAddressSanitizer = true;
#else
const bool kUnderAddressSanitizer = false;
#endif
#else
const bool kUnderAddressSanitizer = false;
#endif

// Runs with the address space limited to limitBytes, as `ulimit -v` does.
ProgramResult runLimited(rlim_t limitBytes, const std::vector<std::string>& args) {
  struct rlimit previous;
  getrlimit(RLIMIT_AS, &previous);
  struct rlimit limited = previous;
  limited.rlim_cur = limitBytes;
  setrlimit(RLIMIT_AS, &limited);
  const ProgramResult result = runProgram(VISTREL_VIEW_PROGRAM, args);
  setrlimit(RLIMIT_AS, &previous);
  return result;
}

// Under a memory limit the largest picture is refused in one line saying what it would take,
// while a small one still draws; and a module file of 1 GiB is not read whole to be refused.
TEST(ViewResources, AMemoryLimitGetsOneLineNotACrash) {
  if (kUnderAddressSanitizer) {
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space";
  }
  Folder folder;
  ASSERT_FALSE(folder.path.empty());
  const std::string out = folder.path + "/out.png";
  const rlim_t gib = rlim_t(1) << 30;

  const ProgramResult small = runLimited(gib + gib / 2, {"--size", "64x48", "--output", out});
  EXPECT_EQ(small.exitStatus, 0) << "a small picture under 1.5 GiB: " << small.err;

  const ProgramResult largest =
      runLimited(gib + gib / 2, {"--size", "4096x4096", "--style",
                                 "flat,flat,flat,flat,flat,flat,flat,flat", "--output", out});
  // 32768 x 4096 pixels at 16 bytes each, and the renderer's 512 MiB.
  expectOneLine(largest, 1,
                "the picture (32768 x 4096 pixels) needs about 2.15 GB and the renderer (the GL "
                "library) reserves about 537 MB of its own, 2.68 GB in all, more than "
                "vistrel-view can have here (its address space is limited to 1.61 GB); ask for a "
                "smaller --size or fewer --style panels, or raise the limit (ulimit -v)",
                "8 panels of 4096 x 4096 under 1.5 GiB");

  // Under 450 MiB a tiny picture does not fit either: the renderer's reserve is what does not,
  // and a smaller picture would not help.
  const ProgramResult tiny = runLimited(450 << 20, {"--size", "64x48", "--output", out});
  expectOneLine(tiny, 1,
                "the picture (64 x 48 pixels) needs about 49 KB and the renderer (the GL library) "
                "reserves about 537 MB of its own, 537 MB in all, more than vistrel-view can have "
                "here (its address space is limited to 472 MB); raise the limit (ulimit -v) or "
                "free memory: a smaller picture saves at most 49 KB",
                "64 x 48 under 450 MiB");

  // The start of a real module, then zeros to 1 GiB, none of them on disk.
  const std::string sparse = folder.path + "/sparse.so";
  std::ifstream module(VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, std::ios::binary);
  std::string start(4096, '\0');
  module.read(&start[0], 4096);
  spill(sparse, start);
  ASSERT_EQ(truncate(sparse.c_str(), off_t(gib)), 0);
  const ProgramResult refused = runLimited(256 << 20, {"--module", sparse, "--output", out});
  expectOneLine(refused, 1, "not a plug-in", "a sparse 1 GiB module under 256 MiB");
}

}  // namespace
