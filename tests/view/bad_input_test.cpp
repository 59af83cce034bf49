// Every bad input to vistrel-view: a non-zero exit, exactly one line on stderr that names the
// problem, nothing on stdout, and no picture left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

struct BadInput {
  const char* why;
  std::vector<std::string> args;
  const char* named;  // the part of the line that says what was wrong
};

// CTest runs the cases in parallel processes, so each gets its own path.
std::string outputPath() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name) {
    if (c == '/')
      c = '_';
  }
  return std::string(VISTREL_TEST_OUTPUT_DIR) + "/bad_input_" + name + ".png";
}

const BadInput kBadInputs[] = {
    {"unknown flag", {"--colour", "red"}, "unknown flag '--colour'"},
    {"single-dash flag", {"-x"}, "unknown flag '-x'"},
    {"stray argument", {"scene.ma"}, "unexpected argument 'scene.ma'"},
    {"value missing at the end", {"--near"}, "--near needs a value"},
    {"value missing before a flag", {"--far", "--style", "flat"}, "--far needs a value"},
    {"flag that takes no value", {"--help=yes"}, "--help takes no value"},
    {"malformed number", {"--near", "0.1x"}, "'0.1x' is not a finite number"},
    {"empty number", {"--focal-length="}, "'' is not a finite number"},
    {"not-a-number", {"--focal-length", "nan"}, "'nan' is not a finite number"},
    {"infinity", {"--far", "inf"}, "'inf' is not a finite number"},
    {"number with a leading space", {"--near", " 1"}, "' 1' is not a finite number"},
    {"number that would be 0 as a double", {"--near", "1e-400"}, "'1e-400' is too small"},
    {"number beyond a double", {"--far", "1e400"}, "'1e400' is too large for a double"},
    {"camera with too few numbers", {"--camera", "1,2,3"}, "expected 6 numbers"},
    {"camera with 7 numbers", {"--camera", "1,2,3,4,5,6,7"}, "got 7"},
    {"camera matrix with 15 numbers", {"--camera", "1,0,0,0,0,1,0,0,0,0,1,0,0,0,0"}, "got 15"},
    {"camera with an empty element", {"--camera", "1,2,,4,5,6"}, "'' in '1,2,,4,5,6'"},
    {"camera with a word", {"--camera", "1,2,3,four,5,6"}, "'four' in"},
    {"camera aimed at itself", {"--camera", "1,2,3,1,2,3"}, "position and aim point coincide"},
    {"single-valued flag given twice",
     {"--size", "640x480", "--size", "320x240"},
     "--size given twice (it takes one value"},
    {"lens flag given twice for one camera",
     {"--camera", "0,0,5,0,0,0", "--far", "5", "--far", "6"},
     "--far given twice for camera 0"},
    {"lens flag given twice before any camera",
     {"--focal-length", "35", "--focal-length", "50"},
     "--focal-length given twice before the first --camera"},
    {"film aperture with one number", {"--film-aperture", "1.417"}, "expected 2 numbers"},
    {"unknown style", {"--style", "shaded"}, "unknown display style 'shaded'"},
    {"style names are case-sensitive", {"--style", "Wireframe"}, "'Wireframe'"},
    {"unknown style in a list", {"--style", "flat,,smooth"}, "unknown display style ''"},
    {"too many panels",
     {"--style", "flat,flat,flat,flat,flat,flat,flat,flat,flat"},
     "at most 8 styles"},
    {"size without x", {"--size", "640"}, "is not WIDTHxHEIGHT"},
    {"size with a sign", {"--size", "-640x480"}, "is not WIDTHxHEIGHT"},
    {"size too small", {"--size", "0x480"}, "out of range"},
    {"size too large", {"--size", "100000x480"}, "out of range"},
    {"size that overflows", {"--size", "99999999999999999999x480"}, "is not WIDTHxHEIGHT"},
    {"active camera that does not exist", {"--active", "1"}, "there is no camera 1"},
    {"active camera that is not a number", {"--active", "first"}, "'first' is not a camera"},
    {"overview with too few numbers", {"--overview", "1,2"}, "expected 6 numbers"},
    {"empty module path", {"--module="}, "--module needs a path"},
    {"module that does not exist", {"--module", "/nonexistent/vistrel.so"}, "cannot load module"},
    {"module that is not a shared library",
     {"--module", VISTREL_TEST_SOURCE_DIR "/CMakeLists.txt"},
     "cannot load module"},
    {"module that is a folder", {"--module", VISTREL_TEST_SOURCE_DIR}, "is a directory"},
    {"module cut short", {"--module", VISTREL_TRUNCATED_MODULE}, "cannot load module"},
    {"library that is not a plug-in", {"--module", VISTREL_NOT_A_MODULE}, "not a plug-in"},
    {"module for an API version no host here has",
     {"--module", VISTREL_FUTURE_MODULE},
     "built for API 800; vistrel-view has hosts for API 500, 600, 650 and 700"},
    {"module that fails to initialize",
     {"--module", VISTREL_REFUSING_MODULE},
     "failed to initialize: registerNode"},
    {"module that registers no vistrelNode",
     {"--module", VISTREL_SILENT_MODULE},
     "gives no vistrelNode"},
    {"output in a folder that does not exist",
     {"--output", "/nonexistent-folder/view.png"},
     "cannot write /nonexistent-folder/view.png"},
    {"output that is a folder", {"--output", "/tmp"}, "cannot write /tmp"},
    {"unknown film fit", {"--film-fit", "stretch"}, "unknown film fit 'stretch'"},
    {"film fit names are lower case", {"--film-fit", "Fill"}, "unknown film fit 'Fill'"},
    {"squeeze of 0", {"--squeeze", "0"}, "--squeeze: '0' is out of range"},
    {"negative camera scale", {"--camera-scale", "-1"}, "--camera-scale: '-1' is out of range"},
    {"film offset with one number", {"--film-offset", "0.1"}, "expected 2 numbers"},
    {"orthographic width of 0", {"--ortho", "0"}, "'0' is not a width above 0"},
    {"negative far limit", {"--far-limit", "-5"}, "'-5' is below 0"},
    {"face colour with two numbers", {"--face-colour", "1,0"}, "expected 3 numbers"},
    {"face colour above 1", {"--face-colour", "1,0,1.5"}, "'1,0,1.5' is out of range"},
    {"face opacity above 1", {"--face-opacity", "2"}, "--face-opacity: '2' is out of range"},
    {"lens flag of the lens given twice for one camera",
     {"--camera", "0,0,5,0,0,0", "--squeeze", "2", "--squeeze", "1.5"},
     "--squeeze given twice for camera 0"},
    {"resolution without x", {"--resolution", "1920"}, "is not WIDTHxHEIGHT"},
    {"resolution of 0", {"--resolution", "0x1080"}, "is not WIDTHxHEIGHT"},
    {"resolution given twice",
     {"--resolution", "640x480", "--resolution", "1920x1080"},
     "--resolution given twice"},
    {"resolution too narrow for the panel",
     {"--size", "640x480", "--resolution", "1x1000"},
     "would be out of range"},
};

// Keeps GoogleTest from printing the case as raw bytes.
void PrintTo(const BadInput& bad, std::ostream* out) {
  *out << bad.why;
}

class ViewBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(ViewBadInput, OneLineAndNonZeroExit) {
  const BadInput& bad = GetParam();
  unlink(outputPath().c_str());
  // Each case writes to its own path, unless the case is about --output itself.
  std::vector<std::string> args = bad.args;
  if (std::find(args.begin(), args.end(), "--output") == args.end()) {
    args.insert(args.begin(), {"--output", outputPath()});
  }
  const ProgramResult result = runProgram(VISTREL_VIEW_PROGRAM, args);

  EXPECT_EQ(result.signal, 0) << bad.why << ": killed by signal " << result.signal;
  EXPECT_GT(result.exitStatus, 0) << bad.why << ": exit status " << result.exitStatus;
  const std::vector<std::string> lines = linesOf(result.err);
  ASSERT_EQ(lines.size(), 1u) << bad.why << ": stderr was:\n" << result.err;
  EXPECT_EQ(lines[0].rfind("vistrel-view: ", 0), 0u) << bad.why << ": " << lines[0];
  EXPECT_NE(lines[0].find(bad.named), std::string::npos)
      << bad.why << ": the line does not name " << bad.named << ": " << lines[0];
  EXPECT_EQ(result.out, "") << bad.why;
  EXPECT_NE(access(outputPath().c_str(), F_OK), 0) << bad.why << ": left " << outputPath();
}

INSTANTIATE_TEST_SUITE_P(Table, ViewBadInput, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& info) {
                           std::string name;
                           for (const char* c = info.param.why; *c; ++c) {
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           }
                           return name;
                         });

// A module argument is a file: a bare name is the file in the current folder, never a search of
// the library path, and a load failure names the path once.
TEST(ViewModulePath, ABareNameIsTheFileInTheCurrentFolder) {
  const std::string output = std::string(VISTREL_TEST_OUTPUT_DIR) + "/bare_module_name.png";
  unlink(output.c_str());
  const ProgramResult found = runProgram(
      VISTREL_VIEW_PROGRAM, {"--module", VISTREL_DEFAULT_MODULE_NAME, "--output", output},
      VISTREL_MODULES_DIR);
  EXPECT_EQ(found.exitStatus, 0) << found.err;
  EXPECT_EQ(access(output.c_str(), F_OK), 0);

  const ProgramResult missing =
      runProgram(VISTREL_VIEW_PROGRAM, {"--module", "no_such_module.so", "--output", output},
                 VISTREL_TEST_OUTPUT_DIR);
  EXPECT_EQ(missing.err,
            "vistrel-view: cannot load module: ./no_such_module.so: No such file or directory\n");
}

TEST(ViewModulePath, ALoadFailureNamesThePathOnce) {
  for (const char* module : {"/nonexistent/vistrel.so", VISTREL_TEST_SOURCE_DIR "/CMakeLists.txt",
                             VISTREL_NOT_A_MODULE, VISTREL_REFUSING_MODULE}) {
    const ProgramResult result =
        runProgram(VISTREL_VIEW_PROGRAM,
                   {"--module", module, "--output", VISTREL_TEST_OUTPUT_DIR "/path_once.png"});
    const std::string& line = result.err;
    const std::string::size_type first = line.find(module);
    EXPECT_NE(first, std::string::npos) << line;
    EXPECT_EQ(line.find(module, first + 1), std::string::npos) << "named twice: " << line;
  }
}

TEST(ViewHelp, ExplainsEveryFlagAndExitsZero) {
  const ProgramResult result = runProgram(VISTREL_VIEW_PROGRAM, {"--help"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  for (const char* flag :
       {"--module", "--camera", "--near", "--far", "--focal-length", "--film-aperture", "--active",
        "--style", "--size", "--output", "--overview", "-h, --help", "boundingBox", "flat",
        "smooth", "wireframe", "points", "vistrel_win_7"}) {
    EXPECT_NE(result.out.find(flag), std::string::npos) << "--help does not mention " << flag;
  }
}

}  // namespace
