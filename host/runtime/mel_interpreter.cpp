#include "mel_interpreter.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

namespace vistrel_host {

namespace {

CommandOutcome failed() {
  CommandOutcome outcome;
  outcome.status = VH_FAILURE;
  return outcome;
}

}  // namespace

CommandOutcome melFailure(const std::string& message) {
  HostCore::instance().display(VH_ERROR, message);
  return failed();
}

CommandOutcome melAnswer(std::vector<std::string> result) {
  CommandOutcome outcome;
  outcome.result = std::move(result);
  return outcome;
}

std::string melNumber(double value) {
  std::ostringstream out;
  out.precision(17);
  out << value;
  return out.str();
}

// A word is a flag when '-' and a letter start it (so "-1" and "-0.5" are numbers).
bool isMelFlag(const std::string& word) {
  return word.size() > 1 && word[0] == '-' && std::isalpha(static_cast<unsigned char>(word[1]));
}

MelCall splitMelFlags(const MelWords& words, std::initializer_list<MelFlag> specs) {
  MelCall split;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!isMelFlag(words[i])) {
      split.objects.push_back(words[i]);
      continue;
    }
    const std::string name = words[i].substr(1);
    const auto spec = std::find_if(specs.begin(), specs.end(), [&](const MelFlag& s) {
      return name == s.longName || name == s.shortName;
    });
    if (spec == specs.end()) {
      melInvalidFlag(words[i]);
    }
    std::string value;
    if (spec->takesValue) {
      if (i + 1 >= words.size()) {
        throw MelUsageError{"Flag '" + words[i] + "' must be passed an argument"};
      }
      value = words[++i];
    }
    split.flags.emplace_back(spec->longName, value);
  }
  return split;
}

bool MelCall::has(const std::string& name) const {
  return std::any_of(flags.begin(), flags.end(), [&](const auto& f) { return f.first == name; });
}

std::string MelCall::value(const std::string& name) const {
  for (const auto& flag : flags) {
    if (flag.first == name) {
      return flag.second;
    }
  }
  return std::string();
}

void melInvalidFlag(const std::string& flag) {
  throw MelUsageError{"Invalid flag '" + flag + "'"};
}

MelInterpreter::MelInterpreter(HostCore& core) : core_(core) {}

void MelInterpreter::addCommand(const std::string& name, MelCommand command) {
  commands_[name] = std::move(command);
}

void MelInterpreter::reset() {
  procedures_.clear();
  globals_.clear();
}

void MelInterpreter::setGlobal(const std::string& name, const std::string& value) {
  globals_[name] = Value{{value}, false};
}

bool MelInterpreter::hasProcedure(const std::string& name) const {
  return procedures_.count(name) != 0;
}

CommandOutcome MelInterpreter::run(const std::string& script) {
  mel::StatementList statements;
  mel::ParseError error;
  if (!mel::parse(script, statements, error)) {
    core_.display(VH_ERROR, "line " + std::to_string(error.line) + ": " + error.message);
    return failed();
  }
  last_ = CommandOutcome();
  Frame top;
  try {
    runStatements(statements, top);
  } catch (const Stop& stop) {
    last_.status = stop.status;
  } catch (const Return&) {
  }
  return last_;
}

MelInterpreter::Nested::Nested(MelInterpreter& mel, int line, const std::string& procedure)
    : mel_(mel) {
  if (mel_.depth_ >= mel::kMaxMelNesting) {
    mel_.languageError(line, "blocks and procedure calls nested more than " +
                                 std::to_string(mel::kMaxMelNesting) + " deep" +
                                 (procedure.empty() ? "" : " (calling " + procedure + ")"));
  }
  ++mel_.depth_;
}

void MelInterpreter::languageError(int line, const std::string& message) {
  core_.display(VH_ERROR, "line " + std::to_string(line) + ": " + message);
  throw Stop{VH_FAILURE};
}

void MelInterpreter::runStatements(const mel::StatementList& statements, Frame& frame) {
  for (const mel::Statement& statement : statements) {
    runStatement(statement, frame);
  }
}

void MelInterpreter::runStatement(const mel::Statement& s, Frame& frame) {
  using Kind = mel::Statement::Kind;
  switch (s.kind) {
    case Kind::Command: {
      last_ = invoke(s.command, frame);
      if (last_.status != VH_SUCCESS) {
        throw Stop{last_.status};
      }
      break;
    }
    case Kind::Procedure:
      // As in the host, a later definition replaces an earlier one.
      procedures_[s.name] = s;
      break;
    case Kind::Declaration: {
      Value value{{}, s.array};
      if (s.value != nullptr) {
        value = evaluate(*s.value, frame);
        if (!s.array && value.items.size() != 1) {
          languageError(s.line, "Cannot convert data of type string[] to type string.");
        }
        value.array = s.array;
      } else if (!s.array) {
        value.items.assign(1, "");
      }
      if (s.global) {
        Value& global = globals_[s.variable];
        if (s.value != nullptr || global.items.empty()) {
          global = value;
        }
        frame.visible[s.variable] = &global;
      } else {
        frame.locals[s.variable] = value;
        frame.visible[s.variable] = &frame.locals[s.variable];
      }
      break;
    }
    case Kind::Assignment: {
      Value& target = lookup(s.variable, s.line, frame);
      Value value = evaluate(*s.value, frame);
      if (!target.array && value.items.size() != 1) {
        languageError(s.line, "Cannot convert data of type string[] to type string.");
      }
      value.array = target.array;
      target = value;
      break;
    }
    case Kind::If: {
      const std::string condition = scalar(*s.value, frame);
      const bool holds = !condition.empty() && condition != "0";
      const Nested nested(*this, s.line, "");
      runStatements(holds ? s.body : s.otherwise, frame);
      break;
    }
    case Kind::Return:
      throw Return{};
    case Kind::Block: {
      const Nested nested(*this, s.line, "");
      runStatements(s.body, frame);
      break;
    }
  }
}

MelInterpreter::Value& MelInterpreter::lookup(const std::string& name, int line, Frame& frame) {
  const auto found = frame.visible.find(name);
  if (found == frame.visible.end()) {
    languageError(line, "\"" + name + "\" is an undeclared variable.");
  }
  return *found->second;
}

MelInterpreter::Value MelInterpreter::evaluate(const mel::Expression& e, Frame& frame) {
  using Kind = mel::Expression::Kind;
  switch (e.kind) {
    case Kind::Literal:
      return Value{{e.text}, false};
    case Kind::Variable:
      return lookup(e.text, e.line, frame);
    case Kind::Command: {
      const Nested nested(*this, e.line, "");
      const CommandOutcome outcome = invoke(*e.command, frame);
      if (outcome.status != VH_SUCCESS) {
        last_ = outcome;
        throw Stop{outcome.status};
      }
      return Value{outcome.result, true};
    }
    case Kind::Concatenation: {
      std::string text;
      for (const mel::ExpressionPtr& part : e.parts) {
        text += scalar(*part, frame);
      }
      return Value{{text}, false};
    }
  }
  return Value();
}

// A value used as one string: a back-quoted command's result is one when it has one item.
std::string MelInterpreter::scalar(const mel::Expression& e, Frame& frame) {
  const Value value = evaluate(e, frame);
  if (value.items.size() != 1) {
    languageError(e.line, "Cannot convert data of type string[] to type string.");
  }
  return value.items.front();
}

CommandOutcome MelInterpreter::invoke(const mel::Invocation& call, Frame& frame) {
  MelWords words;
  for (const mel::ExpressionPtr& argument : call.arguments) {
    const Value value = evaluate(*argument, frame);
    words.insert(words.end(), value.items.begin(), value.items.end());
  }
  const auto command = commands_.find(call.name);
  if (command != commands_.end()) {
    try {
      return command->second(words);
    } catch (const MelUsageError& usage) {
      languageError(call.line, usage.message);
    }
  }
  const auto procedure = procedures_.find(call.name);
  if (procedure == procedures_.end()) {
    return core_.runCommand(call.name, words);
  }
  const mel::Statement& definition = procedure->second;
  if (words.size() != definition.parameters.size()) {
    languageError(call.line, "Wrong number of arguments on call to " + call.name + ".");
  }
  const Nested nested(*this, call.line, call.name);
  Frame inner;
  for (std::size_t i = 0; i < words.size(); ++i) {
    inner.locals[definition.parameters[i]] = Value{{words[i]}, false};
    inner.visible[definition.parameters[i]] = &inner.locals[definition.parameters[i]];
  }
  // The body runs from its own copy: it may define the procedure anew.
  const mel::StatementList body = definition.body;
  try {
    runStatements(body, inner);
  } catch (const Return&) {
  }
  return CommandOutcome();
}

}  // namespace vistrel_host
