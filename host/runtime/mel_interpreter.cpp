#include "mel_interpreter.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace vistrel_host {

namespace {

const char* const kMainWindow = "MayaWindow";

CommandOutcome failed() {
  CommandOutcome outcome;
  outcome.status = VH_FAILURE;
  return outcome;
}

CommandOutcome answer(std::vector<std::string> result) {
  CommandOutcome outcome;
  outcome.result = std::move(result);
  return outcome;
}

// MEL's spellings of a boolean flag value.
bool booleanValue(const std::string& flag, const std::string& value) {
  static const char* const kTrue[] = {"1", "true", "on", "yes"};
  static const char* const kFalse[] = {"0", "false", "off", "no"};
  for (int i = 0; i < 4; ++i) {
    if (value == kTrue[i]) {
      return true;
    }
    if (value == kFalse[i]) {
      return false;
    }
  }
  throw MelUsageError{"Invalid argument for flag '-" + flag + "': '" + value + "'"};
}

CommandOutcome notFound(HostCore& core, const std::string& name) {
  core.display(VH_ERROR, "Object '" + name + "' not found.");
  return failed();
}

// The last part of a UI path ("MayaWindow|vistrelMenu" names "vistrelMenu").
std::string shortName(const std::string& path) {
  const std::size_t bar = path.rfind('|');
  return bar == std::string::npos ? path : path.substr(bar + 1);
}

// `select [-r|-replace|-add] name...`, `select -cl|-clear`: replaces the active selection, or
// adds to it, with the paths each name matches (every one a pattern matches). An object that no
// node is named, or a plain name that more than one path has, stops the command before the
// selection changes, as the host's select does.
CommandOutcome selectCommand(const MelWords& words) {
  HostCore& core = HostCore::instance();
  const MelCall split = splitMelFlags(
      words, {{"replace", "r", false}, {"add", "add", false}, {"clear", "cl", false}});
  std::vector<DagPath> chosen;
  for (const std::string& name : split.objects) {
    const std::vector<DagPath> found = core.matches(name);
    if (found.empty()) {
      core.display(VH_ERROR, "No object matches name: " + name);
      return failed();
    }
    if (found.size() > 1 && name.find_first_of("*?") == std::string::npos) {
      core.display(VH_ERROR, "More than one object matches name: " + name);
      return failed();
    }
    chosen.insert(chosen.end(), found.begin(), found.end());
  }
  if (split.has("clear")) {
    chosen.clear();
  } else if (split.has("add")) {
    std::vector<DagPath> now = core.activeSelectionPaths();
    chosen.insert(chosen.begin(), now.begin(), now.end());
  }
  core.setActiveSelectionPaths(chosen);
  return CommandOutcome();
}

CommandOutcome undoOrRedo(const MelWords& words, bool undo) {
  HostCore& core = HostCore::instance();
  splitMelFlags(words, {});
  int status = VH_SUCCESS;
  if (!(undo ? core.undo(&status) : core.redo(&status))) {
    core.display(VH_WARNING,
                 std::string("There are no more commands to ") + (undo ? "undo" : "redo") + ".");
  }
  CommandOutcome outcome;
  outcome.status = status;
  return outcome;
}

}  // namespace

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

std::vector<std::string> EditorLayout::describe() const {
  std::vector<std::string> lines;
  for (const EditorLayoutEntry& entry : entries) {
    std::string line(static_cast<std::size_t>(entry.depth) * 2, ' ');
    switch (entry.kind) {
      case EditorLayoutEntry::Kind::Section:
        line += entry.name + (entry.collapsed ? " (collapsed)" : " (open)");
        break;
      case EditorLayoutEntry::Kind::Control:
      case EditorLayoutEntry::Kind::ExtraControl:
        line += entry.name;
        break;
      case EditorLayoutEntry::Kind::Suppressed:
        line += "suppressed: " + entry.name;
        break;
    }
    lines.push_back(line);
  }
  return lines;
}

MelInterpreter::MelInterpreter(HostCore& core) : core_(core) {
  addBuiltIns();
  reset();
}

void MelInterpreter::addBuiltIns() {
  addCommand("select", selectCommand);
  addCommand("undo", [](const MelWords& words) { return undoOrRedo(words, true); });
  addCommand("redo", [](const MelWords& words) { return undoOrRedo(words, false); });
  addCommand("about", [this](const MelWords& words) { return about(words); });
  addCommand("editorTemplate", [this](const MelWords& words) { return editorTemplate(words); });
  addCommand("menu", [this](const MelWords& words) { return menu(words); });
  addCommand("menuItem", [this](const MelWords& words) { return menuItem(words); });
  addCommand("setParent", [this](const MelWords& words) { return setParent(words); });
  addCommand("deleteUI", [this](const MelWords& words) { return deleteUI(words); });
}

void MelInterpreter::addCommand(const std::string& name, MelCommand command) {
  commands_[name] = std::move(command);
}

void MelInterpreter::reset() {
  procedures_.clear();
  globals_.clear();
  menus_.clear();
  currentParent_.clear();
  currentMenu_.clear();
  nextMenu_ = 1;
  nextMenuItem_ = 1;
  setBatch(batch_);
}

void MelInterpreter::setBatch(bool batch) {
  batch_ = batch;
  globals_["$gMainWindow"] = Value{{batch ? "" : kMainWindow}, false};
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

// `about -batch`: 1 in batch mode, 0 with the UI.
CommandOutcome MelInterpreter::about(const MelWords& words) {
  const MelCall split = splitMelFlags(words, {{"batch", "b", false}});
  if (split.flags.size() != 1 || !split.objects.empty()) {
    throw MelUsageError{"about takes one flag here, -batch"};
  }
  return answer({batch_ ? "1" : "0"});
}

MelMenu* MelInterpreter::findMenu(const std::string& name) {
  const std::string wanted = shortName(name);
  const auto found = std::find_if(menus_.begin(), menus_.end(),
                                  [&](const MelMenu& m) { return m.name == wanted; });
  return found != menus_.end() ? &*found : nullptr;
}

// `menu [-label text] [-parent window] [-tearOff bool] [name]`: a menu in the window's menu bar,
// which becomes the menu that menuItem adds to. Answers its full name. The host refuses a name
// that another menu of the window has, and a menu with no window to go in.
CommandOutcome MelInterpreter::menu(const MelWords& words) {
  const MelCall split =
      splitMelFlags(words, {{"label", "l", true}, {"parent", "p", true}, {"tearOff", "to", true}});
  if (split.objects.size() > 1) {
    throw MelUsageError{"menu takes one name"};
  }
  MelMenu made;
  made.parent = currentParent_;
  for (const auto& [flag, value] : split.flags) {
    if (flag == "label") {
      made.label = value;
    } else if (flag == "parent") {
      made.parent = value;
    } else {
      made.tearOff = booleanValue(flag, value);
    }
  }
  if (batch_ || made.parent != kMainWindow) {
    return notFound(core_, made.parent);
  }
  made.name = split.objects.empty() ? "menu" + std::to_string(nextMenu_++) : split.objects[0];
  if (findMenu(made.name) != nullptr) {
    core_.display(VH_ERROR, "Object's name '" + made.name + "' is not unique.");
    return failed();
  }
  if (made.label.empty()) {
    made.label = made.name;
  }
  menus_.push_back(made);
  currentMenu_ = made.name;
  return answer({made.parent + "|" + made.name});
}

// `menuItem [-label text] [-command mel] [-parent menu] [name]`: an item at the end of the
// current menu (or the one named). Answers its full name.
CommandOutcome MelInterpreter::menuItem(const MelWords& words) {
  const MelCall split =
      splitMelFlags(words, {{"label", "l", true}, {"command", "c", true}, {"parent", "p", true}});
  if (split.objects.size() > 1) {
    throw MelUsageError{"menuItem takes one name"};
  }
  MelMenuItem item;
  std::string parent = currentMenu_;
  for (const auto& [flag, value] : split.flags) {
    (flag == "label" ? item.label : flag == "command" ? item.command : parent) = value;
  }
  MelMenu* menu = findMenu(parent);
  if (menu == nullptr) {
    return notFound(core_, parent);
  }
  item.name =
      split.objects.empty() ? "menuItem" + std::to_string(nextMenuItem_++) : split.objects[0];
  if (std::any_of(menu->items.begin(), menu->items.end(),
                  [&](const MelMenuItem& i) { return i.name == item.name; })) {
    core_.display(VH_ERROR, "Object's name '" + item.name + "' is not unique.");
    return failed();
  }
  if (item.label.empty()) {
    item.label = item.name;
  }
  menu->items.push_back(item);
  return answer({menu->parent + "|" + menu->name + "|" + item.name});
}

// `setParent window`, `setParent -menu menu`; `..` goes up one level (from a menu to none).
CommandOutcome MelInterpreter::setParent(const MelWords& words) {
  const MelCall split = splitMelFlags(words, {{"menu", "m", false}});
  if (split.objects.size() != 1) {
    throw MelUsageError{"setParent takes one name"};
  }
  const std::string& name = split.objects[0];
  std::string& current = split.has("menu") ? currentMenu_ : currentParent_;
  if (name == "..") {
    current.clear();
  } else if (split.has("menu") ? findMenu(name) == nullptr : (batch_ || name != kMainWindow)) {
    return notFound(core_, name);
  } else {
    current = shortName(name);
  }
  return answer({current});
}

// `deleteUI [-menu|-menuItem] name...`: each named menu (with its items) or item goes; a name
// that names nothing stops the command before anything goes.
CommandOutcome MelInterpreter::deleteUI(const MelWords& words) {
  const MelCall split = splitMelFlags(words, {{"menu", "m", false}, {"menuItem", "mi", false}});
  const bool menus = split.flags.empty() || split.has("menu");
  const bool items = split.flags.empty() || split.has("menuItem");
  struct Found {
    std::string menu;
    std::string item;  // empty for the menu itself
  };
  std::vector<Found> doomed;
  for (const std::string& path : split.objects) {
    const std::string name = shortName(path);
    if (menus && findMenu(name) != nullptr) {
      doomed.push_back({name, ""});
      continue;
    }
    const auto holder = std::find_if(menus_.begin(), menus_.end(), [&](const MelMenu& m) {
      return std::any_of(m.items.begin(), m.items.end(),
                         [&](const MelMenuItem& i) { return i.name == name; });
    });
    if (!items || holder == menus_.end()) {
      return notFound(core_, path);
    }
    doomed.push_back({holder->name, name});
  }
  for (const Found& f : doomed) {
    MelMenu* menu = findMenu(f.menu);
    if (menu == nullptr) {
      continue;
    }
    if (f.item.empty()) {
      menus_.erase(menus_.begin() + (menu - menus_.data()));
      if (currentMenu_ == f.menu) {
        currentMenu_.clear();
      }
    } else {
      auto& list = menu->items;
      list.erase(std::remove_if(list.begin(), list.end(),
                                [&](const MelMenuItem& i) { return i.name == f.item; }),
                 list.end());
    }
  }
  return CommandOutcome();
}

// The host's editorTemplate, as attribute-editor templates use it: a scroll layout holding
// sections (frames, open or collapsed) of controls, attributes suppressed (shown nowhere), and the
// extra controls: every attribute of the node not yet named, in a collapsed "Extra Attributes"
// section. Each flag acts in the order written. Used outside an attribute editor run, or out of
// order (a control outside the scroll layout, an end with no begin), it is refused.
CommandOutcome MelInterpreter::editorTemplate(const MelWords& words) {
  const MelCall split = splitMelFlags(words, {{"beginScrollLayout", "bsl", false},
                                              {"endScrollLayout", "esl", false},
                                              {"beginLayout", "bl", true},
                                              {"collapse", "cl", true},
                                              {"endLayout", "el", false},
                                              {"addControl", "ac", true},
                                              {"suppress", "s", true},
                                              {"addExtraControls", "aec", false}});
  if (layout_ == nullptr) {
    throw MelUsageError{"editorTemplate: no attribute editor is being laid out"};
  }
  if (split.objects.size() > 1 || (!split.objects.empty() && !split.has("addControl"))) {
    throw MelUsageError{"editorTemplate: unexpected argument '" + split.objects.back() + "'"};
  }
  std::vector<EditorLayoutEntry>& entries = layout_->entries;
  auto add = [&](EditorLayoutEntry::Kind kind, const std::string& name, bool collapsed) {
    entries.push_back({kind, name, collapsed, openSections_});
  };
  for (std::size_t i = 0; i < split.flags.size(); ++i) {
    const auto& [flag, value] = split.flags[i];
    if (scrollClosed_ || (flag != "beginScrollLayout" && !scrollOpen_) ||
        (flag == "beginScrollLayout" && scrollOpen_)) {
      throw MelUsageError{"editorTemplate: -" + flag + " outside the scroll layout"};
    }
    if (flag == "beginScrollLayout") {
      scrollOpen_ = true;
    } else if (flag == "endScrollLayout") {
      if (openSections_ != 0) {
        throw MelUsageError{"editorTemplate: -endScrollLayout with a layout still open"};
      }
      scrollOpen_ = false;
      scrollClosed_ = true;
    } else if (flag == "beginLayout") {
      bool collapsed = true;  // the host's frames start collapsed unless told otherwise
      if (i + 1 < split.flags.size() && split.flags[i + 1].first == "collapse") {
        collapsed = booleanValue("collapse", split.flags[++i].second);
      }
      add(EditorLayoutEntry::Kind::Section, value, collapsed);
      ++openSections_;
    } else if (flag == "collapse") {
      throw MelUsageError{"editorTemplate: -collapse belongs to -beginLayout"};
    } else if (flag == "endLayout") {
      if (openSections_ == 0) {
        throw MelUsageError{"editorTemplate: -endLayout with no layout open"};
      }
      --openSections_;
    } else if (flag == "addControl") {
      add(EditorLayoutEntry::Kind::Control, value, false);
    } else if (flag == "suppress") {
      add(EditorLayoutEntry::Kind::Suppressed, value, false);
    } else {
      addExtraControls();
    }
  }
  return CommandOutcome();
}

void MelInterpreter::addExtraControls() {
  std::vector<EditorLayoutEntry>& entries = layout_->entries;
  const auto named = [&](const AttributeInfo& attribute) {
    return std::any_of(entries.begin(), entries.end(), [&](const EditorLayoutEntry& e) {
      return e.kind != EditorLayoutEntry::Kind::Section &&
             (e.name == attribute.longName || e.name == attribute.shortName);
    });
  };
  const std::optional<NodeTypeInfo> type = core_.typeInfo(core_.typeNameOf(templateNode_));
  std::vector<std::string> extra;
  if (type.has_value()) {
    for (const AttributeInfo& attribute : type->attributes) {
      if (!named(attribute)) {
        extra.push_back(attribute.longName);
      }
    }
  }
  entries.push_back({EditorLayoutEntry::Kind::Section, "Extra Attributes", true, openSections_});
  for (const std::string& name : extra) {
    entries.push_back({EditorLayoutEntry::Kind::ExtraControl, name, false, openSections_ + 1});
  }
}

bool MelInterpreter::attributeEditorLayout(NodeId node, EditorLayout& layout) {
  const std::string type = core_.typeNameOf(node);
  const std::string procedure = "AE" + type + "Template";
  layout = EditorLayout();
  if (!core_.inScene(node)) {
    core_.display(VH_ERROR, "No node to show in the attribute editor.");
    return false;
  }
  if (!hasProcedure(procedure)) {
    core_.display(VH_ERROR, "No attribute editor template for " + type + " (" + procedure + ").");
    return false;
  }
  templateNode_ = node;
  layout_ = &layout;
  openSections_ = 0;
  scrollOpen_ = false;
  scrollClosed_ = false;
  const CommandOutcome outcome = run(procedure + " \"" + core_.nameOf(node) + "\";");
  layout_ = nullptr;
  templateNode_ = -1;
  if (outcome.status != VH_SUCCESS) {
    return false;
  }
  if (!scrollClosed_) {
    core_.display(VH_ERROR, procedure + " left its scroll layout open.");
    return false;
  }
  return true;
}

}  // namespace vistrel_host
