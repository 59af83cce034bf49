// The stand-in's MEL parser: the subset of the host's script language that the plug-in hands the
// host (MFnPlugin::registerUI procedures, attribute-editor templates) and that tests type.
//
//   global proc name(string $a, string $b) { ... }     definitions, at the top level only
//   global string $g;  string $s = expr;  $s = expr;    string variables (and `string $a[]`)
//   if (expr) statement [else statement]   return;     { ... }
//   name word "text" $var `command` (expr) ...;        commands and procedures, command syntax
//   expr:  "text" | $var | `command` | number | (expr) | expr + expr   (concatenation)
//
// As in the host's MEL, the whole text is parsed before any of it runs, statements end with ';'
// (the last one of the text may go without), a string keeps ';' and '`' as plain characters,
// `//` and `/* */` are comments, and an error names the line it was found on. Anything else of
// the language is refused as beyond this subset rather than guessed at. Nesting (blocks, the
// statements of `if`s, parentheses, back-quoted commands) deeper than kMaxMelNesting is refused
// with the line it goes too deep on.
#ifndef VISTREL_MEL_PARSER_H
#define VISTREL_MEL_PARSER_H

#include <memory>
#include <string>
#include <vector>

namespace vistrel_host::mel {

// How deep blocks, conditions, parentheses and back-quoted commands may nest in the parser, and
// blocks, back-quoted commands and procedure calls together as a script runs. The scripts the
// plug-in hands the host nest four deep, a hand-written one rarely a dozen, and a procedure that
// walks a hierarchy by calling itself goes as deep as the hierarchy; 1,000 stops only runaway
// input. Measured at the limit, the deepest script takes under 0.75 MB of stack optimized and
// under 2.5 MB with the sanitizers, inside the 2 MB a mingw-built Windows program reserves and
// the 8 MB of a Linux main thread.
const int kMaxMelNesting = 1000;

struct Expression;
using ExpressionPtr = std::shared_ptr<const Expression>;

// One command or procedure call: its name and its arguments in order. A bare word or a flag
// is a literal argument.
struct Invocation {
  std::string name;
  std::vector<ExpressionPtr> arguments;
  int line = 0;
};

struct Expression {
  enum class Kind { Literal, Variable, Command, Concatenation };
  Kind kind = Kind::Literal;
  std::string text;                     // the literal's value, or the variable's name with '$'
  std::shared_ptr<Invocation> command;  // Command: back-quoted
  std::vector<ExpressionPtr> parts;     // Concatenation, left to right
  int line = 0;
};

struct Statement;
using StatementList = std::vector<Statement>;

struct Statement {
  enum class Kind { Command, Declaration, Assignment, If, Return, Block, Procedure };
  Kind kind = Kind::Command;
  int line = 0;
  Invocation command;                   // Command
  bool global = false;                  // Declaration
  bool array = false;                   // Declaration: `string $a[]`
  std::string variable;                 // Declaration, Assignment
  ExpressionPtr value;                  // Declaration (may be null), Assignment, If (the condition)
  StatementList body;                   // Block, If (then), Procedure
  StatementList otherwise;              // If (else), empty without one
  std::string name;                     // Procedure
  std::vector<std::string> parameters;  // Procedure: the string parameters' names, with '$'
};

struct ParseError {
  int line = 0;
  std::string message;  // "Syntax error", or what of the language the stand-in leaves out
};

// The statements of the text, or false with the first error.
bool parse(const std::string& text, StatementList& statements, ParseError& error);

}  // namespace vistrel_host::mel

#endif
