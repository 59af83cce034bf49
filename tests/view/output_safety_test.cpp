// What is at --output after a run, for each kind of destination, when the module fails (after
// the output was prepared: the module fails to initialize) and when it draws: a failed run leaves
// the destination exactly as it was and no temporary file beside it.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "png_image.h"
#include "run_program.h"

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

class ViewOutputSafety : public ::testing::TestWithParam<std::tuple<Destination, bool>> {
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
  const bool moduleWorks = std::get<1>(GetParam());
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
  if (!moduleWorks) {
    args.insert(args.end(), {"--module", VISTREL_REFUSING_MODULE});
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
                                                       : "failed to initialize";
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

std::string caseName(const ::testing::TestParamInfo<std::tuple<Destination, bool>>& info) {
  std::string name;
  for (const char* c = std::get<0>(info.param).why; *c; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name + (std::get<1>(info.param) ? "_module_draws" : "_module_fails");
}

INSTANTIATE_TEST_SUITE_P(Table, ViewOutputSafety,
                         ::testing::Combine(::testing::ValuesIn(kDestinations), ::testing::Bool()),
                         caseName);

}  // namespace
