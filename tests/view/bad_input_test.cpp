// Every bad input to vistrel-view: the exit status --help promises, exactly one line on stderr that
// names the problem, nothing on stdout, and no picture left behind.
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"

namespace {

struct BadInput {
  const char* why;
  std::vector<std::string> args;
  const char* named;  // the part of the line that says what was wrong
  int status;         // as --help promises: 2 for a bad flag or value, 1 for anything else
};

const int kUsage = 2;
const int kFailure = 1;

// CTest runs the cases in parallel processes, so each gets its own path.
std::string outputPath() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name) {
    if (c == '/')
      c = '_';
  }
  return std::string(VISTREL_TEST_OUTPUT_DIR) + "/bad_input_" + name + ".png";
}

// Files for the table that no build step makes: a FIFO, a sparse 1 GiB file that starts like a
// module, and the first bytes of a Windows DLL. Made once per test process (CTest runs each case
// in its own), each atomically, so parallel processes see a whole file or none.
const char kFifoModule[] = VISTREL_TEST_OUTPUT_DIR "/fixture_fifo.so";
const char kSparseModule[] = VISTREL_TEST_OUTPUT_DIR "/fixture_sparse.so";
const char kWindowsModule[] = VISTREL_TEST_OUTPUT_DIR "/vistrel_win_7.mll";
const char kOversizedSymbolsModule[] = VISTREL_TEST_OUTPUT_DIR "/fixture_oversized_symbols.so";

// The real module with its dynamic symbol table's size raised to 1 GiB, in a sparse file that
// is long enough to hold it: whoever reads the table whole reads 1 GiB, and still finds the
// version among its first entries, so only a reader that refuses the size refuses the module.
std::string withOversizedSymbolTable(std::string module) {
  Elf64_Ehdr header;
  std::memcpy(&header, module.data(), sizeof header);
  for (int i = 0; i < header.e_shnum; ++i) {
    const std::size_t at = header.e_shoff + std::size_t(i) * sizeof(Elf64_Shdr);
    Elf64_Shdr section;
    std::memcpy(&section, module.data() + at, sizeof section);
    if (section.sh_type == SHT_DYNSYM) {
      section.sh_size = std::uint64_t(1) << 30;
      std::memcpy(&module[at], &section, sizeof section);
    }
  }
  return module;
}

void makeAtomically(const std::string& path, const std::string& bytes, off_t size) {
  if (access(path.c_str(), F_OK) == 0) {
    return;
  }
  const std::string temporary = path + ".part" + std::to_string(getpid());
  {
    std::ofstream out(temporary, std::ios::binary);
    out << bytes;
  }
  ASSERT_EQ(truncate(temporary.c_str(), size), 0) << temporary;
  ASSERT_EQ(rename(temporary.c_str(), path.c_str()), 0) << path;
}

class FixtureFiles : public ::testing::Environment {
 public:
  void SetUp() override {
    if (mkfifo(kFifoModule, 0644) != 0) {
      ASSERT_EQ(errno, EEXIST) << kFifoModule;
    }
    std::ifstream module(VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, std::ios::binary);
    std::string start(4096, '\0');
    module.read(&start[0], 4096);
    makeAtomically(kSparseModule, start, off_t(1) << 30);
    std::string pe(0x48, '\0');
    pe[0] = 'M';
    pe[1] = 'Z';
    pe[0x3c] = 0x40;
    pe.replace(0x40, 4, std::string("PE\0\0", 4));
    makeAtomically(kWindowsModule, pe, 0x200);
    std::ifstream whole(VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(whole)),
                            std::istreambuf_iterator<char>());
    makeAtomically(kOversizedSymbolsModule, withOversizedSymbolTable(bytes),
                   off_t(bytes.size()) + (off_t(1) << 30));
  }
};

const ::testing::Environment* const kFixtureFiles =
    ::testing::AddGlobalTestEnvironment(new FixtureFiles);

const BadInput kBadInputs[] = {
    {"unknown flag", {"--colour", "red"}, "unknown flag '--colour'", kUsage},
    {"single-dash flag", {"-x"}, "unknown flag '-x'", kUsage},
    {"stray argument", {"scene.ma"}, "unexpected argument 'scene.ma'", kUsage},
    {"value missing at the end", {"--near"}, "--near needs a value", kUsage},
    {"value missing before a flag", {"--far", "--style", "flat"}, "--far needs a value", kUsage},
    {"flag that takes no value", {"--help=yes"}, "--help takes no value", kUsage},
    {"malformed number", {"--near", "0.1x"}, "'0.1x' is not a finite number", kUsage},
    {"empty number", {"--focal-length="}, "'' is not a finite number", kUsage},
    {"not-a-number", {"--focal-length", "nan"}, "'nan' is not a finite number", kUsage},
    {"infinity", {"--far", "inf"}, "'inf' is not a finite number", kUsage},
    {"number with a leading space", {"--near", " 1"}, "' 1' is not a finite number", kUsage},
    {"number that would be 0 as a double", {"--near", "1e-400"}, "'1e-400' is too small", kUsage},
    {"number beyond a double", {"--far", "1e400"}, "'1e400' is too large for a double", kUsage},
    {"camera with too few numbers", {"--camera", "1,2,3"}, "expected 6 numbers", kUsage},
    {"camera with 7 numbers", {"--camera", "1,2,3,4,5,6,7"}, "got 7", kUsage},
    {"camera matrix with 15 numbers",
     {"--camera", "1,0,0,0,0,1,0,0,0,0,1,0,0,0,0"},
     "got 15",
     kUsage},
    {"camera with an empty element", {"--camera", "1,2,,4,5,6"}, "'' in '1,2,,4,5,6'", kUsage},
    {"camera with a word", {"--camera", "1,2,3,four,5,6"}, "'four' in", kUsage},
    {"camera aimed at itself",
     {"--camera", "1,2,3,1,2,3"},
     "position and aim point coincide",
     kUsage},
    {"single-valued flag given twice",
     {"--size", "640x480", "--size", "320x240"},
     "--size given twice (it takes one value",
     kUsage},
    {"lens flag given twice for one camera",
     {"--camera", "0,0,5,0,0,0", "--far", "5", "--far", "6"},
     "--far given twice for camera 0",
     kUsage},
    {"lens flag given twice before any camera",
     {"--focal-length", "35", "--focal-length", "50"},
     "--focal-length given twice before the first --camera",
     kUsage},
    {"film aperture with one number", {"--film-aperture", "1.417"}, "expected 2 numbers", kUsage},
    {"unknown style", {"--style", "shaded"}, "unknown display style 'shaded'", kUsage},
    {"style names are case-sensitive", {"--style", "Wireframe"}, "'Wireframe'", kUsage},
    {"unknown style in a list", {"--style", "flat,,smooth"}, "unknown display style ''", kUsage},
    {"too many panels",
     {"--style", "flat,flat,flat,flat,flat,flat,flat,flat,flat"},
     "at most 8 styles",
     kUsage},
    {"size without x", {"--size", "640"}, "is not WIDTHxHEIGHT", kUsage},
    {"size with a sign", {"--size", "-640x480"}, "is not WIDTHxHEIGHT", kUsage},
    {"size too small", {"--size", "0x480"}, "out of range", kUsage},
    {"size too large", {"--size", "100000x480"}, "out of range", kUsage},
    {"size that overflows a long", {"--size", "99999999999999999999x16"}, "out of range", kUsage},
    {"active camera that does not exist", {"--active", "1"}, "there is no camera 1", kUsage},
    {"active camera that is not a number",
     {"--active", "first"},
     "'first' is not a camera",
     kUsage},
    {"overview with too few numbers", {"--overview", "1,2"}, "expected 6 numbers", kUsage},
    // Lenses no host camera has: each names the flag and the camera's number.
    {"near clip beyond the far clip",
     {"--near", "5", "--far", "1"},
     "--far: camera 0's far clip plane 1 is not beyond its near clip plane 5",
     kUsage},
    {"far clip behind the eye", {"--far", "-5"}, "--far: camera 0's far clip plane -5", kUsage},
    {"far clip equal to the near clip",
     {"--camera", "0,0,5,0,0,0", "--near", "2", "--far", "2"},
     "--far: camera 0's far clip plane 2 is not beyond its near clip plane 2",
     kUsage},
    {"near clip behind the eye",
     {"--near", "-1"},
     "--near: camera 0's near clip plane -1 is not positive",
     kUsage},
    {"near clip at the eye", {"--near", "0"}, "--near: camera 0's near clip plane 0", kUsage},
    {"focal length 0",
     {"--focal-length", "0"},
     "--focal-length: camera 0's focal length 0 is not positive",
     kUsage},
    {"negative focal length on the second camera",
     {"--camera", "0,0,5,0,0,0", "--camera", "5,0,0,0,0,0", "--focal-length", "-35"},
     "--focal-length: camera 1's focal length -35 is not positive",
     kUsage},
    {"negative horizontal aperture",
     {"--film-aperture", "-1.417,0.945"},
     "--film-aperture: camera 0's film aperture -1.417,0.945 is not positive",
     kUsage},
    {"zero vertical aperture",
     {"--camera", "0,0,5,0,0,0", "--film-aperture", "1.417,0"},
     "--film-aperture: camera 0's film aperture 1.417,0 is not positive",
     kUsage},
    // What is echoed has its control characters escaped: one line, and no terminal command.
    {"newline in a value", {"--size", "64\nx64"}, "--size: '64\\nx64' is not WIDTHxHEIGHT", kUsage},
    {"escape sequence in a value",
     {"--style", "\x1b[2J\x1b[H"},
     "unknown display style '\\x1b[2J\\x1b[H'",
     kUsage},
    {"quote and backslash in a value", {"--style", "a'b\\"}, "'a\\'b\\\\'", kUsage},
    {"C1 control in a value",
     {"--style",
      "\xc2\x9b"
      "2J"},
     "'\\xc2\\x9b2J'",
     kUsage},
    {"flag with no name before '='", {"--=x"}, "'--=x' has no flag name before '='", kUsage},
    {"size at the limit plus one",
     {"--size", "4097x16"},
     "out of range (each side 16 to 4096",
     kUsage},
    {"height at the limit plus one", {"--size", "16x4097"}, "out of range", kUsage},
    {"empty module path", {"--module="}, "--module needs a path", kUsage},
    {"module that does not exist",
     {"--module", "/nonexistent/vistrel.so"},
     "cannot load module",
     kFailure},
    {"module that is not a shared library",
     {"--module", VISTREL_TEST_SOURCE_DIR "/CMakeLists.txt"},
     "cannot load module",
     kFailure},
    {"module that is a folder", {"--module", VISTREL_TEST_SOURCE_DIR}, "is a directory", kFailure},
    {"module cut short", {"--module", VISTREL_TRUNCATED_MODULE}, "cannot load module", kFailure},
    {"library that is not a plug-in",
     {"--module", VISTREL_NOT_A_MODULE},
     "not a plug-in",
     kFailure},
    {"module for an API version no host here has",
     {"--module", VISTREL_FUTURE_MODULE},
     "built for API 800; vistrel-view has hosts for API 500, 600, 650 and 700",
     kFailure},
    {"module that fails to initialize",
     {"--module", VISTREL_REFUSING_MODULE},
     "failed to initialize: registerNode",
     kFailure},
    {"module that registers no vistrelNode",
     {"--module", VISTREL_SILENT_MODULE},
     "gives no vistrelNode",
     kFailure},
    {"output in a folder that does not exist",
     {"--output", "/nonexistent-folder/view.png"},
     "cannot write /nonexistent-folder/view.png",
     kFailure},
    {"output that is a folder", {"--output", "/tmp"}, "cannot write /tmp", kFailure},
    {"unknown film fit", {"--film-fit", "stretch"}, "unknown film fit 'stretch'", kUsage},
    {"film fit names are lower case", {"--film-fit", "Fill"}, "unknown film fit 'Fill'", kUsage},
    {"squeeze of 0", {"--squeeze", "0"}, "--squeeze: '0' is out of range", kUsage},
    {"negative camera scale",
     {"--camera-scale", "-1"},
     "--camera-scale: '-1' is out of range",
     kUsage},
    {"film offset with one number", {"--film-offset", "0.1"}, "expected 2 numbers", kUsage},
    {"orthographic width of 0", {"--ortho", "0"}, "'0' is not a width above 0", kUsage},
    {"negative far limit", {"--far-limit", "-5"}, "'-5' is below 0", kUsage},
    {"face colour with two numbers", {"--face-colour", "1,0"}, "expected 3 numbers", kUsage},
    {"face colour above 1", {"--face-colour", "1,0,1.5"}, "'1,0,1.5' is out of range", kUsage},
    {"face opacity above 1",
     {"--face-opacity", "2"},
     "--face-opacity: '2' is out of range",
     kUsage},
    {"focus of 0", {"--focus", "0"}, "--focus: '0' is not above 0", kUsage},
    {"negative f-stop", {"--f-stop", "-2"}, "--f-stop: '-2' is not above 0", kUsage},
    {"circle of confusion not a number",
     {"--coc", "x"},
     "--coc: 'x' is not a finite number",
     kUsage},
    {"unknown focus mode", {"--show-focus", "all"}, "unknown mode 'all'", kUsage},
    {"line width of 0", {"--line-width", "0"}, "--line-width: '0' is out of range", kUsage},
    {"edge colour above 1", {"--edge-colour", "2,0,0"}, "'2,0,0' is out of range", kUsage},
    {"a switch with a value", {"--label=yes"}, "--label takes no value", kUsage},
    {"a switch twice for one camera",
     {"--camera", "0,0,5,0,0,0", "--label", "--label"},
     "--label given twice for camera 0",
     kUsage},
    {"look through a camera there is not",
     {"--look-through", "1"},
     "--look-through: '1' is not a camera number (0 to 0)",
     kUsage},
    {"a box of 5 numbers",
     {"--box", "0,0,0,1,1"},
     "--box: expected 6 numbers (centre, size) or 9 (centre, size, rotation), got 5",
     kUsage},
    {"a box of 7 numbers",
     {"--box", "0,0,0,1,1,1,30"},
     "--box: expected 6 numbers (centre, size) or 9 (centre, size, rotation), got 7",
     kUsage},
    {"a box with no value", {"--box"}, "--box needs a value", kUsage},
    {"a box with a word for a number",
     {"--box", "0,0,x,1,1,1"},
     "--box: 'x' in '0,0,x,1,1,1' is not a finite number",
     kUsage},
    {"a box of no height", {"--box", "0,0,0,1,0,1"}, "box 0's size 1,0,1", kUsage},
    {"the second box of a negative width",
     {"--box", "0,0,0,1,1,1", "--box", "0,0,0,-1,1,1"},
     "box 1's size -1,1,1 in '0,0,0,-1,1,1' is not above 0 on every axis",
     kUsage},
    {"a box of a size that is not a number",
     {"--box", "0,0,0,1,nan,1"},
     "'nan' in '0,0,0,1,nan,1' is not a finite number",
     kUsage},
    {"a box beyond single precision",
     {"--box", "3.4e38,0,0,1e38,1,1"},
     "box 0 in '3.4e38,0,0,1e38,1,1' has corners beyond the numbers OpenGL draws",
     kUsage},
    {"a rotation that is not a number",
     {"--box", "0,0,0,1,1,1,0,inf,0"},
     "'inf' in '0,0,0,1,1,1,0,inf,0' is not a finite number",
     kUsage},
    {"look through with an overview",
     {"--look-through", "0", "--overview", "5,5,5,0,0,0"},
     "--overview cannot be given with --look-through",
     kUsage},
    {"look through a camera whose matrix flattens space",
     {"--camera", "1,0,0,0,0,1,0,0,0,0,0,0,0,0,5,1", "--look-through", "0"},
     "camera 0's matrix has no inverse",
     kUsage},
    {"look through given twice",
     {"--look-through", "0", "--look-through", "0"},
     "--look-through given twice",
     kUsage},
    {"in view of a camera that does not exist",
     {"--in-view", "1"},
     "--in-view: '1' is not a camera number (0 to 0)",
     kUsage},
    {"in view of a word",
     {"--in-view", "first"},
     "--in-view: 'first' is not a camera number",
     kUsage},
    {"in view of a negative number",
     {"--in-view", "-1"},
     "--in-view: '-1' is not a camera number",
     kUsage},
    {"in view given twice", {"--in-view", "0", "--in-view", "0"}, "--in-view given twice", kUsage},
    {"a padding without in view",
     {"--padding", "0.1"},
     "--padding is given without --in-view",
     kUsage},
    {"a negative padding",
     {"--in-view", "0", "--padding", "-0.5"},
     "--padding: '-0.5' is below 0",
     kUsage},
    {"a padding that is no number",
     {"--in-view", "0", "--padding", "wide"},
     "--padding: 'wide' is not a finite number",
     kUsage},
    {"in view with the picture on standard output",
     {"--in-view", "0", "--output", "-"},
     "--in-view cannot be given with --output -",
     kUsage},
    {"lens flag of the lens given twice for one camera",
     {"--camera", "0,0,5,0,0,0", "--squeeze", "2", "--squeeze", "1.5"},
     "--squeeze given twice for camera 0",
     kUsage},
    {"resolution without x", {"--resolution", "1920"}, "is not WIDTHxHEIGHT", kUsage},
    {"resolution of 0", {"--resolution", "0x1080"}, "is not WIDTHxHEIGHT", kUsage},
    {"resolution given twice",
     {"--resolution", "640x480", "--resolution", "1920x1080"},
     "--resolution given twice",
     kUsage},
    {"resolution too narrow for the panel",
     {"--size", "640x480", "--resolution", "1x1000"},
     "would be out of range",
     kUsage},
    {"module that ends the program with status 0",
     {"--module", VISTREL_EXITING_MODULE},
     "ended the program (exit status 0) before the picture was complete",
     kFailure},
    {"module that is a FIFO", {"--module", kFifoModule}, "not a module file", kFailure},
    {"sparse 1 GiB module", {"--module", kSparseModule}, "not a plug-in", kFailure},
    {"Windows module",
     {"--module", kWindowsModule},
     "vistrel_win_7.mll: a Windows module; vistrel-view loads the Linux build of the same name, "
     "vistrel_win_7.so",
     kFailure},
    {"module path that forges a second line",
     {"--module", "/nonexistent/x\nvistrel-view: forged"},
     "/nonexistent/x\\nvistrel-view: forged: No such file or directory",
     kFailure},
    {"output named as standard output",
     {"--output", "/dev/stdout"},
     "cannot write /dev/stdout: a name for an open descriptor, not a file; for standard output "
     "use --output -",
     kFailure},
    {"output through /proc/self/fd",
     {"--output", "/proc/self/fd/1"},
     "for standard output use --output -",
     kFailure},
    {"output in the kernel's /proc",
     {"--output", "/proc/version"},
     "cannot write /proc/version: its folder /proc is in the kernel's proc file system",
     kFailure},
    {"output in /proc through /proc/self",
     {"--output", "/proc/self/comm"},
     "is in the kernel's proc file system",
     kFailure},
    {"module whose symbol table claims 1 GiB",
     {"--module", kOversizedSymbolsModule},
     "its symbol tables claim 1073741824 bytes, more than a module's, so they were not read",
     kFailure},
    // Finite values whose frustum is not: the node would draw nothing, and the picture would be
    // blank with no reason given. Each names the camera and the flags that do it.
    {"film offset of 1e300",
     {"--film-offset", "1e300,0"},
     "camera 0 cannot be drawn: --film-offset puts its frustum's corners beyond",
     kUsage},
    {"orthographic width of 1e308",
     {"--ortho", "1e308"},
     "camera 0 cannot be drawn: --ortho puts",
     kUsage},
    {"far clip of 1e300 on an orthographic camera",
     {"--ortho", "10", "--far", "1e300"},
     "camera 0 cannot be drawn: --far puts",
     kUsage},
    {"focal length of 1e-300",
     {"--focal-length", "1e-300"},
     "camera 0 cannot be drawn: --focal-length puts",
     kUsage},
    {"far clip and focal length that overflow only together",
     {"--far", "1e30", "--focal-length", "1e-10"},
     "camera 0 cannot be drawn: --far and --focal-length put",
     kUsage},
    {"two values each out of range alone",
     {"--film-offset", "0,1e300", "--focal-length", "1e-300"},
     "camera 0 cannot be drawn: --focal-length and --film-offset put",
     kUsage},
    {"camera matrix scaled by 1e308",
     {"--camera", "1e308,0,0,0,0,1e308,0,0,0,0,1e308,0,0,0,0,1"},
     "camera 0 cannot be drawn: --camera puts",
     kUsage},
    {"camera placed at 1e300",
     {"--camera", "1e300,0,0,0,0,0"},
     "camera 0 cannot be drawn: --camera puts",
     kUsage},
    {"second camera's far clip beyond single precision",
     {"--camera", "0,0,5,0,0,0", "--camera", "5,0,0,0,0,0", "--far", "1e39"},
     "camera 1 cannot be drawn: --far puts",
     kUsage},
    {"squeeze on a wide film aperture",
     {"--film-aperture", "1e36,1", "--squeeze", "1000"},
     "camera 0 cannot be drawn: --film-aperture and --squeeze put",
     kUsage},
};

// Keeps GoogleTest from printing the case as raw bytes.
void PrintTo(const BadInput& bad, std::ostream* out) {
  *out << bad.why;
}

class ViewBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(ViewBadInput, OneLineAndThePromisedExitStatus) {
  const BadInput& bad = GetParam();
  unlink(outputPath().c_str());
  // Each case writes to its own path, unless the case is about --output itself.
  std::vector<std::string> args = bad.args;
  if (std::find(args.begin(), args.end(), "--output") == args.end()) {
    args.insert(args.begin(), {"--output", outputPath()});
  }
  const ProgramResult result = runProgram(VISTREL_VIEW_PROGRAM, args);

  EXPECT_EQ(result.signal, 0) << bad.why << ": killed by signal " << result.signal;
  EXPECT_EQ(result.exitStatus, bad.status) << bad.why << ": exit status " << result.exitStatus;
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

// A module named through a descriptor of the user's (the shell's 3< or <) is the file the user
// opened: the engine has descriptors 0 and 3 of its own (its scene and its report pipe), so a
// second look at the name there would read the scene or wait on the pipe.
TEST(ViewModulePath, ANameForADescriptorLoadsTheFileOnIt) {
  const struct {
    const char* name;
    int fd;
    const char* module;
    int status;
    const char* named;  // in the one line of a failure
  } cases[] = {
      {"/proc/self/fd/3", 3, VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, 0, ""},
      {"/dev/fd/3", 3, VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, 0, ""},
      {"/dev/stdin", 0, VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, 0, ""},
      {"/proc/self/fd/0", 0, VISTREL_MODULES_DIR "/" VISTREL_DEFAULT_MODULE_NAME, 0, ""},
      {"/dev/stdin", 0, VISTREL_REFUSING_MODULE, 1,
       "vistrel-view: module /dev/stdin failed to initialize: registerNode"},
      {"/dev/fd/3", 3, VISTREL_SILENT_MODULE, 1,
       "vistrel-view: module /dev/fd/3 gives no vistrelNode"},
  };
  for (const auto& c : cases) {
    const std::string why = std::string(c.name) + " on " + c.module;
    const std::string output = std::string(VISTREL_TEST_OUTPUT_DIR) + "/descriptor_module.png";
    unlink(output.c_str());
    RunSetup setup;
    setup.readFrom = {{c.fd, c.module}};
    setup.timeoutSeconds = 60;
    const ProgramResult result = runProgram(
        VISTREL_VIEW_PROGRAM, {"--module", c.name, "--size", "32x24", "--output", output}, setup);
    EXPECT_FALSE(result.timedOut) << why << ": still running after a minute";
    EXPECT_EQ(result.exitStatus, c.status) << why << ": " << result.err;
    if (c.status == 0) {
      EXPECT_EQ(result.err, "") << why;
      EXPECT_EQ(access(output.c_str(), F_OK), 0) << why << ": no picture";
    } else {
      EXPECT_EQ(linesOf(result.err).size(), 1u) << why << ": " << result.err;
      EXPECT_EQ(result.err.rfind(c.named, 0), 0u) << why << ": " << result.err;
    }
  }
}

TEST(ViewHelp, ExplainsEveryFlagAndExitsZero) {
  const ProgramResult result = runProgram(VISTREL_VIEW_PROGRAM, {"--help"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.err, "");
  for (const char* flag :
       {"--module",       "--camera",        "--near",          "--far",
        "--focal-length", "--film-aperture", "--active",        "--style",
        "--size",         "--output",        "--overview",      "--focus",
        "--f-stop",       "--show-focus",    "--coc",           "--line-width",
        "--edge-colour",  "--label",         "--selected-only", "--hide-in-own-view",
        "--look-through", "-h, --help",      "boundingBox",     "flat",
        "--in-view",      "--padding",       "--box",           "smooth",
        "wireframe",      "points",          "vistrel_win_7"}) {
    EXPECT_NE(result.out.find(flag), std::string::npos) << "--help does not mention " << flag;
  }
}

}  // namespace
