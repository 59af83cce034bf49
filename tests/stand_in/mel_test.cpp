// The stand-in's MEL subset: what it runs as the host's MEL does (procedures, scope, quoting,
// back-quoted results, the UI commands) and what it refuses, with the line.
#include "host_test_support.h"

namespace {

using namespace host_test;
using vistrel_host::CommandOutcome;
using vistrel_host::MelMenu;

using Lines = std::vector<std::string>;

// A ';' inside a string is part of the string, as in the host's MEL: the command gets the whole
// name (and says no such object), not "cam" with a stray statement after it.
TEST_F(InitializedModuleTest, ASemicolonInQuotesStaysInTheWord) {
  const CommandOutcome outcome = host.runMel("vistrelFrustum \"cam;x\"");
  EXPECT_NE(outcome.status, VH_SUCCESS);
  EXPECT_EQ(host.errorOutput(), "Error: no object matches name \"cam;x\"\n");
}

struct RefusalCase {
  const char* reason;
  const char* script;
  const char* output;  // everything the host printed
};

// Refused as they are parsed, as the host's parser refuses them.
const std::vector<RefusalCase> kRefusals = {
    {"a brace left open",
     "global proc vistrelMenuA()\n{\n  select -cl;\n  if (1) {\n    select -cl;\n}\n",
     "Error: line 7: Syntax error\n"},
    {"a brace closed twice", "select -cl;\n{\n  select -cl;\n}\n}\n",
     "Error: line 5: Syntax error\n"},
    {"a semicolon missing before the brace",
     "global proc vistrelMenuB()\n{\n  select -cl\n}\nselect -cl;\n",
     "Error: line 4: Syntax error\n"},
    {"a semicolon missing between declarations",
     "global proc vistrelMenuC()\n{\n  string $a = \"x\"\n  string $b;\n}\n",
     "Error: line 4: Syntax error\n"},
    {"a string left open", "select -cl;\nselect -r \"camera1;\n", "Error: line 2: Syntax error\n"},
    {"a back-quote left open", "select -cl;\nselect -r `ls -type camera;\n",
     "Error: line 2: Syntax error\n"},
    {"a procedure inside a procedure",
     "global proc vistrelOuter()\n{\n  global proc vistrelInner() {}\n}\n",
     "Error: line 3: Syntax error\n"},
    {"a loop, which the subset leaves out", "select -cl;\nfor ($i = 0; $i < 2; $i++) {}\n",
     "Error: line 2: for loops are beyond the stand-in's MEL subset\n"},
    {"an int variable, which the subset leaves out", "select -cl;\n  int $n = 2;\n",
     "Error: line 2: int variables are beyond the stand-in's MEL subset\n"},
    {"a brace closed twice after a block comment over three lines",
     "/* one\n   two\n   three */\nselect -cl;\n}\n", "Error: line 5: Syntax error\n"},
    {"a block comment over two lines inside a statement, then a stray parenthesis",
     "select /* the\n camera */ -cl;\nselect -cl );\n", "Error: line 3: Syntax error\n"},
};

// Faults found as a procedure runs: the host's MEL reports them with the line of the statement,
// and stops the script there.
const std::vector<RefusalCase> kRunFaults = {
    {"an unknown flag of a UI command",
     "global proc vistrelMenuD()\n{\n  global string $gMainWindow;\n"
     "  menu -lable \"Vistrel\" -parent $gMainWindow vistrelMenuD;\n}\nvistrelMenuD;\nselect -cl;",
     "Error: line 4: Invalid flag '-lable'\n"},
    {"the main window without its global declaration",
     "global proc vistrelMenuE()\n{\n  menu -label \"Vistrel\" -parent $gMainWindow;\n}\n"
     "vistrelMenuE;\nselect -cl;",
     "Error: line 3: \"$gMainWindow\" is an undeclared variable.\n"},
    {"a call with the wrong number of arguments",
     "global proc vistrelTwo(string $a, string $b) {}\nvistrelTwo \"a\";\nselect -cl;",
     "Error: line 2: Wrong number of arguments on call to vistrelTwo.\n"},
    {"a command nobody registered", "vistrelNoSuch -x;\nselect -cl;",
     "Error: Cannot find procedure \"vistrelNoSuch\".\n"},
    {"a menu item with no menu to go in", "menuItem -label \"Lost\";\nselect -cl;",
     "Error: Object '' not found.\n"},
    {"editorTemplate outside the attribute editor",
     "editorTemplate -beginScrollLayout;\n"
     "select -cl;",
     "Error: line 1: editorTemplate: no attribute editor is being laid out\n"},
};

// A script refused as it is parsed runs nothing and defines nothing; one that faults as it runs
// stops there. Either way the `select -cl` after the fault does not change the selection.
TEST_F(ModuleTest, BrokenScriptsAreRefusedWithTheLine) {
  using Table = std::pair<const std::vector<RefusalCase>*, bool>;
  for (const auto& [table, parsed] : {Table(&kRefusals, true), Table(&kRunFaults, false)}) {
    for (const RefusalCase& c : *table) {
      host.clearErrorOutput();
      const NodeId camera = host.scene().createNode("camera");
      ASSERT_EQ(host.runMel("select -r " + host.scene().nameOf(camera)).status, VH_SUCCESS);
      EXPECT_NE(host.runMel(c.script).status, VH_SUCCESS) << c.reason;
      EXPECT_EQ(host.errorOutput(), c.output) << c.reason;
      EXPECT_EQ(vistrel_host::HostCore::instance().selection().nodes(), std::vector<NodeId>{camera})
          << c.reason << ": the script stops at the fault";
      EXPECT_TRUE(host.menus().empty()) << c.reason;
      if (parsed) {
        EXPECT_NE(host.runMel("vistrelMenuA; vistrelMenuB; vistrelMenuC; vistrelOuter").status,
                  VH_SUCCESS)
            << c.reason << ": a refused script defines no procedure";
      }
      host.scene().destroyNode(camera);
    }
  }
}

// Procedures, string variables, concatenation, back-quoted results and globals, as the host's MEL
// runs them: `ls -type` answers the scene's nodes of the type, and its result spreads into words.
TEST_F(ModuleTest, ProceduresVariablesAndBackQuotesRunAsTheHostsMel) {
  const NodeId first = host.scene().createNode("camera");
  const NodeId second = host.scene().createNode("camera");
  ASSERT_EQ(host.scene().nameOf(first), "cameraShape1");
  const char* script = R"(// comments are skipped; a ';' or '`' inside quotes is text
global string $vistrelPicked;
global proc vistrelPick(string $stem, string $number)
{
  global string $vistrelPicked;
  string $name = $stem + "Shape" + $number;
  $vistrelPicked = "picked;" + $name + "`";
  select -r $name;
}
global proc vistrelPickAll() { select -r `ls -type camera`; }
vistrelPick "camera" 2;
)";
  ASSERT_EQ(host.runMel(script).status, VH_SUCCESS) << host.errorOutput();
  EXPECT_EQ(vistrel_host::HostCore::instance().selection().nodes(), std::vector<NodeId>{second});

  const CommandOutcome listed = host.runMel("ls -type camera");
  EXPECT_EQ(listed.result, (Lines{"cameraShape1", "cameraShape2"}));
  ASSERT_EQ(host.runMel("vistrelPickAll").status, VH_SUCCESS) << host.errorOutput();
  EXPECT_EQ(vistrel_host::HostCore::instance().selection().nodes(),
            (std::vector<NodeId>{first, second}));

  // The global keeps its value between scripts, seen where it is declared.
  ASSERT_EQ(host.runMel("global string $vistrelPicked; select -r `ls -type vistrelNoType`;").status,
            VH_SUCCESS);
  EXPECT_TRUE(vistrel_host::HostCore::instance().selection().nodes().empty());
  ASSERT_EQ(host.runMel("global proc vistrelEcho() { global string $vistrelPicked; "
                        "select -r `ls -type camera`; ls -type $vistrelPicked; }")
                .status,
            VH_SUCCESS);
  EXPECT_EQ(host.runMel("vistrelEcho; ls -type transform").result, (Lines{"camera1", "camera2"}));
  EXPECT_EQ(host.errorOutput(), "");
}

// `about -batch`, `if` and $gMainWindow: with the UI a menu goes into the main window, in batch
// mode there is none to go in.
TEST_F(ModuleTest, MenusGoInTheMainWindowAndOnlyWithTheUI) {
  const char* script = R"(global proc vistrelTryMenu()
{
  global string $gMainWindow;
  if (`about -batch`) return;
  menu -label "Try" -parent $gMainWindow -tearOff true vistrelTry;
  menuItem -label "One" -command "select -cl" vistrelTryOne;
  menuItem -l "Two" -c "ls -type camera";
  setParent -menu ..;
}
vistrelTryMenu;
)";
  ASSERT_EQ(host.runMel(script).status, VH_SUCCESS) << host.errorOutput();
  std::vector<MelMenu> menus = host.menus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].name, "vistrelTry");
  EXPECT_EQ(menus[0].label, "Try");
  EXPECT_EQ(menus[0].parent, "MayaWindow");
  EXPECT_TRUE(menus[0].tearOff);
  ASSERT_EQ(menus[0].items.size(), 2u);
  EXPECT_EQ(menus[0].items[0].name, "vistrelTryOne");
  EXPECT_EQ(menus[0].items[1].label, "Two");
  EXPECT_EQ(menus[0].items[1].command, "ls -type camera");

  // The same name again is refused; with the current menu closed an item has nowhere to go.
  host.clearErrorOutput();
  EXPECT_NE(host.runMel("vistrelTryMenu").status, VH_SUCCESS);
  EXPECT_EQ(host.errorOutput(), "Error: Object's name 'vistrelTry' is not unique.\n");
  host.clearErrorOutput();
  EXPECT_NE(host.runMel("menuItem -label \"Three\"").status, VH_SUCCESS);

  // deleteUI takes exactly what it names; a name of nothing changes nothing.
  host.clearErrorOutput();
  EXPECT_NE(host.runMel("deleteUI -menuItem vistrelTryOne vistrelNothing").status, VH_SUCCESS);
  EXPECT_EQ(host.errorOutput(), "Error: Object 'vistrelNothing' not found.\n");
  EXPECT_EQ(host.menus()[0].items.size(), 2u);
  ASSERT_EQ(host.runMel("deleteUI -menuItem vistrelTryOne").status, VH_SUCCESS);
  EXPECT_EQ(host.menus()[0].items.size(), 1u);
  ASSERT_EQ(host.runMel("deleteUI -menu \"MayaWindow|vistrelTry\"").status, VH_SUCCESS);
  EXPECT_TRUE(host.menus().empty());

  host.setBatch(true);
  host.clearErrorOutput();
  EXPECT_EQ(host.runMel("vistrelTryMenu").status, VH_SUCCESS) << host.errorOutput();
  EXPECT_TRUE(host.menus().empty());
  EXPECT_EQ(host.runMel("about -batch").result, Lines{"1"});
  EXPECT_NE(
      host.runMel("global string $gMainWindow; menu -parent $gMainWindow vistrelBatch").status,
      VH_SUCCESS);
  EXPECT_TRUE(host.menus().empty());
}

// A flag that takes a value, given as the last word of the call: the host names the flag, and
// the command does nothing.
TEST_F(InitializedModuleTest, AFlagThatNeedsAValueGivenLastIsNamed) {
  const std::vector<RefusalCase> cases = {
      {"a UI command", "select -cl;\nmenu -label",
       "Error: line 2: Flag '-label' must be passed "
       "an argument\n"},
      {"a menu item's command", "menuItem -command",
       "Error: line 1: Flag '-command' must be passed an argument\n"},
      {"a scene command", "select -cl;\n\ncreateNode transform -name",
       "Error: line 3: Flag '-name' must be passed an argument\n"},
      {"ls", "ls -type", "Error: line 1: Flag '-type' must be passed an argument\n"},
      {"currentUnit", "currentUnit -linear",
       "Error: line 1: Flag '-linear' must be passed an "
       "argument\n"},
      {"setAttr's -type", "setAttr transform1.translateX 1 -type",
       "Error: line 1: Flag '-type' must be passed an argument\n"},
  };
  const NodeId transform = host.scene().createNode("transform");
  ASSERT_GE(transform, 0);
  const std::vector<std::string> scene = host.scene().describeScene();
  const auto items = [this] {
    std::size_t count = 0;
    for (const MelMenu& menu : host.menus()) {
      count += 1 + menu.items.size();
    }
    return count;
  };
  const std::size_t menus = items();
  for (const RefusalCase& c : cases) {
    host.clearErrorOutput();
    EXPECT_NE(host.runMel(c.script).status, VH_SUCCESS) << c.reason;
    EXPECT_EQ(host.errorOutput(), c.output) << c.reason;
    EXPECT_EQ(host.scene().describeScene(), scene) << c.reason;
    EXPECT_EQ(items(), menus) << c.reason << ": a menu or item made";
    EXPECT_EQ(*host.readDouble(transform, "translateX"), 0.0) << c.reason;
  }
}

// `n` copies of the text.
std::string repeated(const std::string& text, int n) {
  std::string all;
  all.reserve(text.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    all += text;
  }
  return all;
}

// A procedure that calls itself from inside `blocks` nested blocks, one brace a line: the
// body's k-th brace is on line 2 + k.
std::string selfCallInsideBlocks(int blocks) {
  return "global proc vistrelDeep()\n{\n" + repeated("{\n", blocks) + "vistrelDeep;\n" +
         repeated("}\n", blocks) + "}\nvistrelDeep;\n";
}

struct NestingCase {
  const char* reason;
  std::string script;
  const char* output;
};

// Input nested past any real script is an error with the line it goes too deep on, whether the
// parser or the running script finds it, and the host stays up: a stand-in that recursed without
// a bound ended the process on each of these.
TEST(MelNesting, DeepNestingIsAnErrorWithItsLineAndTheHostStaysUp) {
  const std::vector<NestingCase> cases = {
      {"20,000 nested blocks: the 1,001st brace, on line 1,002",
       "select -cl;\n" + repeated("{\n", 20000) + repeated("}\n", 20000),
       "Error: line 1002: blocks, conditions and parentheses nested more than 1000 deep\n"},
      {"30,000 nested parentheses on line 2",
       "select -cl;\nselect -r " + repeated("(", 30000) + "\"camera1\"" + repeated(")", 30000) +
           ";\n",
       "Error: line 2: blocks, conditions and parentheses nested more than 1000 deep\n"},
      {"a chain of 20,000 ifs, one a line: the 1,001st",
       repeated("if (1)\n", 20000) + "select -cl;\n",
       "Error: line 1001: blocks, conditions and parentheses nested more than 1000 deep\n"},
      {"100,000 braces never closed, after a line of comment", "// open\n" + repeated("{", 100000),
       "Error: line 2: blocks, conditions and parentheses nested more than 1000 deep\n"},
      {"1,000 blocks inside a procedure's body: its 1,000th brace, on line 1,002",
       selfCallInsideBlocks(1000),
       "Error: line 1002: blocks, conditions and parentheses nested more than 1000 deep\n"},
      {"a procedure calling itself from inside 500 blocks: the second call's 499th block, on "
       "line 501",
       selfCallInsideBlocks(500),
       "Error: line 501: blocks and procedure calls nested more than 1000 deep\n"},
      {"a procedure calling itself: the 1,001st call",
       "global proc vistrelLoop()\n{\n  vistrelLoop;\n}\nvistrelLoop;\n",
       "Error: line 3: blocks and procedure calls nested more than 1000 deep (calling "
       "vistrelLoop)\n"},
      {"a procedure calling itself in a back-quoted command",
       "global proc vistrelQuoted()\n{\n  ls -type `vistrelQuoted`;\n}\nvistrelQuoted;\n",
       "Error: line 3: blocks and procedure calls nested more than 1000 deep (calling "
       "vistrelQuoted)\n"},
  };
  HostSession host;
  ASSERT_GE(host.scene().createNode("camera"), 0);
  for (const NestingCase& c : cases) {
    SCOPED_TRACE(c.reason);
    host.clearErrorOutput();
    EXPECT_NE(host.runMel(c.script).status, VH_SUCCESS);
    EXPECT_EQ(host.errorOutput(), c.output);
    host.clearErrorOutput();
    EXPECT_EQ(host.runMel("select -r camera1").status, VH_SUCCESS) << host.errorOutput();
  }

  // Exactly at the limit it runs: 1,000 blocks, and 1,000 procedures each calling the next.
  std::string chain;
  for (int i = 1; i <= 1000; ++i) {
    chain += "global proc vistrelStep" + std::to_string(i) + "() { " +
             (i < 1000 ? "vistrelStep" + std::to_string(i + 1) : std::string("select -cl")) +
             "; }\n";
  }
  for (const std::string& script :
       {repeated("{", 1000) + "select -r camera1;" + repeated("}", 1000),
        chain + "vistrelStep1;"}) {
    host.clearErrorOutput();
    EXPECT_EQ(host.runMel(script).status, VH_SUCCESS) << host.errorOutput();
  }
}

}  // namespace
