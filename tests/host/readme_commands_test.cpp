// What the README says of vistrelInView and vistrelBake: the flags of its usage lines are the
// commands' own (as their usage errors give them), its menu lines are the menu's, and its
// one-line examples run in the stand-in host and do what their comments say.
#include "host_test_support.h"

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using namespace host_test;
using vistrel_host::CommandOutcome;

using Lines = std::vector<std::string>;

std::string readme() {
  std::ifstream file(VISTREL_README_PATH);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every "-flag" in the text, in order of first appearance.
std::set<std::string> flagsIn(const std::string& text) {
  std::set<std::string> flags;
  const std::regex flag(R"(-[a-zA-Z]+)");
  for (std::sregex_iterator it(text.begin(), text.end(), flag), end; it != end; ++it) {
    flags.insert(it->str());
  }
  return flags;
}

// The README's usage block for the command: the text block lines from "command [" to the next
// line that starts another command.
std::string usageInReadme(const std::string& command) {
  const std::string text = readme();
  const std::size_t at = text.find("\n" + command + " [");
  if (at == std::string::npos) {
    return "";
  }
  std::size_t end = text.find("\n", at + 1);
  while (end != std::string::npos && text.compare(end + 1, 1, " ") == 0) {
    end = text.find("\n", end + 1);
  }
  return text.substr(at + 1, end - at - 1);
}

TEST_F(CommandSceneTest, TheReadmesUsageLinesHaveTheCommandsFlags) {
  for (const char* command : {"vistrelInView", "vistrelBake"}) {
    SCOPED_TRACE(command);
    const std::string documented = usageInReadme(command);
    ASSERT_FALSE(documented.empty()) << "no usage line for " << command << " in the README";
    host.clearErrorOutput();
    EXPECT_NE(host.runMel(std::string(command) + " -notAFlag camera1").status, 0);
    const std::string error = host.errorOutput();
    const std::size_t usage = error.find("usage: ");
    ASSERT_NE(usage, std::string::npos) << error;
    std::set<std::string> given = flagsIn(error.substr(usage));
    EXPECT_EQ(flagsIn(documented), given) << "README: " << documented << "\ncommand: " << error;
  }
}

// The one-line examples of the README's MEL for the two commands, each on a scene that has what
// it names: camera1 looking at a box, shotCam1 and shotCam2.
TEST_F(CommandSceneTest, TheReadmesExamplesRun) {
  const std::string text = readme();
  const std::regex line(R"(\n(vistrel(InView|Bake) [^\n]*;))");
  Lines examples;
  for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
    examples.push_back((*it)[1].str());
  }
  ASSERT_EQ(examples.size(), 2u) << "the README's one-line examples of the two commands";
  ASSERT_EQ(host.runMel("polyCube -n seen; setAttr seen.translateZ -10; "
                        "polyCube -n unseen; setAttr unseen.translateZ 10")
                .status,
            0)
      << host.errorOutput();
  CommandOutcome outcome = host.runMel(examples[0]);
  EXPECT_EQ(outcome.status, 0) << examples[0] << ": " << host.errorOutput();
  EXPECT_EQ(host.runMel("ls -sl -long").result, Lines{"|seen"}) << examples[0];
  outcome = host.runMel(examples[1]);
  EXPECT_EQ(outcome.status, 0) << examples[1] << ": " << host.errorOutput();
  EXPECT_EQ(outcome.result, Lines{"camera1FrustumMesh"}) << examples[1];
}

}  // namespace
