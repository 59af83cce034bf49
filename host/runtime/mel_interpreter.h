// The stand-in's MEL: runs what mel_parser.h parses, against the host core's scene.
//
// Commands are looked up in this order: the built-in commands (a table of name -> function of
// the words, which other parts of the stand-in extend with addCommand), the global procedures
// defined so far, then the commands plug-ins registered. As in the host, the first command that
// fails stops the script; an error of the language itself ("Syntax error", an undeclared
// variable, an invalid flag) is printed as "Error: line <n>: <what>".
//
// Scope, as the host's MEL has it: a procedure sees its parameters and the variables it declares;
// a global variable is seen only where it is declared with `global`.
//
// The language has no commands of its own: the scene's are in mel_scene_commands.h, the UI's in
// mel_ui_commands.h.
#ifndef VISTREL_MEL_INTERPRETER_H
#define VISTREL_MEL_INTERPRETER_H

#include "host_core.h"
#include "mel_parser.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vistrel_host {

using MelWords = std::vector<std::string>;

// A built-in command: the words it was given (flags, their values and objects, with back-quoted
// results spread out), its outcome. A command that fails prints its own message first.
using MelCommand = std::function<CommandOutcome(const MelWords& words)>;

// A flag a built-in command takes: its long and short names and whether a value follows it.
struct MelFlag {
  const char* longName;
  const char* shortName;
  bool takesValue;
};

// A call's words split into its flags, in order (by long name, with their values), and its
// objects. The host's commands know their own flags, so one a command lacks is refused
// (melInvalidFlag), and a flag that takes a value and has none is a usage error.
struct MelCall {
  std::vector<std::pair<std::string, std::string>> flags;
  std::vector<std::string> objects;
  bool has(const std::string& name) const;
  std::string value(const std::string& name) const;  // empty when the flag was not given
};
bool isMelFlag(const std::string& word);
// What a command function answers: a failure shown as an error, or its result words; a number as
// a command answers it, with all 17 significant digits.
CommandOutcome melFailure(const std::string& message);
CommandOutcome melAnswer(std::vector<std::string> result);
std::string melNumber(double value);
MelCall splitMelFlags(const MelWords& words, std::initializer_list<MelFlag> flags);

// Thrown by a built-in command for a fault in how it was called; printed with the line.
struct MelUsageError {
  std::string message;
};
// "Invalid flag '-x'", as the host says it.
[[noreturn]] void melInvalidFlag(const std::string& flag);

class MelInterpreter {
 public:
  explicit MelInterpreter(HostCore& core);

  // Parses the whole text, then runs it; the outcome of the command that failed, or of the last.
  CommandOutcome run(const std::string& script);

  // A built-in command; replaces one of the same name.
  void addCommand(const std::string& name, MelCommand command);

  // A global variable's value, as if a script had declared and set it (the host's own globals).
  void setGlobal(const std::string& name, const std::string& value);

  bool hasProcedure(const std::string& name) const;

  // Forgets procedures and variables, as a new host session has none.
  void reset();

 private:
  struct Value {
    std::vector<std::string> items;
    bool array = false;
  };
  using Scope = std::map<std::string, Value*>;
  struct Frame {
    std::map<std::string, Value> locals;
    Scope visible;
  };
  struct Stop {
    int status;
  };
  struct Return {};
  // One level deeper (a block, an `if`'s statement, a back-quoted command or a procedure call)
  // for as long as it lives; past kMaxMelNesting the script stops with the line.
  class Nested {
   public:
    Nested(MelInterpreter& mel, int line, const std::string& procedure);
    ~Nested() { --mel_.depth_; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;

   private:
    MelInterpreter& mel_;
  };

  void runStatements(const mel::StatementList& statements, Frame& frame);
  void runStatement(const mel::Statement& statement, Frame& frame);
  CommandOutcome invoke(const mel::Invocation& call, Frame& frame);
  Value evaluate(const mel::Expression& expression, Frame& frame);
  std::string scalar(const mel::Expression& expression, Frame& frame);
  Value& lookup(const std::string& name, int line, Frame& frame);
  [[noreturn]] void languageError(int line, const std::string& message);

  HostCore& core_;
  std::map<std::string, MelCommand> commands_;
  std::map<std::string, mel::Statement> procedures_;
  std::map<std::string, Value> globals_;
  int depth_ = 0;        // blocks and procedure calls under way, one inside the next
  CommandOutcome last_;  // of the command run last
};

}  // namespace vistrel_host

#endif
