#include "mel_ui_commands.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vistrel_host {

namespace {

const char* const kMainWindow = "MayaWindow";

CommandOutcome failed() {
  CommandOutcome outcome;
  outcome.status = VH_FAILURE;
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

// The last part of a UI path ("MayaWindow|vistrelMenu" names "vistrelMenu").
std::string shortName(const std::string& path) {
  const std::size_t bar = path.rfind('|');
  return bar == std::string::npos ? path : path.substr(bar + 1);
}

}  // namespace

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

MelUiCommands::MelUiCommands(HostCore& core, MelInterpreter& mel) : core_(core), mel_(mel) {
  using Command = CommandOutcome (MelUiCommands::*)(const MelWords&);
  static const struct {
    const char* name;
    Command run;
  } kCommands[] = {
      {"about", &MelUiCommands::about},       {"menu", &MelUiCommands::menu},
      {"menuItem", &MelUiCommands::menuItem}, {"setParent", &MelUiCommands::setParent},
      {"deleteUI", &MelUiCommands::deleteUI}, {"editorTemplate", &MelUiCommands::editorTemplate},
  };
  for (const auto& command : kCommands) {
    const Command run = command.run;
    mel_.addCommand(command.name,
                    [this, run](const MelWords& words) { return (this->*run)(words); });
  }
  setBatch(false);
}

void MelUiCommands::setBatch(bool batch) {
  batch_ = batch;
  mel_.setGlobal("$gMainWindow", batch ? "" : kMainWindow);
}

CommandOutcome MelUiCommands::notFound(const std::string& name) {
  core_.display(VH_ERROR, "Object '" + name + "' not found.");
  return failed();
}

// `about -batch`: 1 in batch mode, 0 with the UI.
CommandOutcome MelUiCommands::about(const MelWords& words) {
  const MelCall split = splitMelFlags(words, {{"batch", "b", false}});
  if (split.flags.size() != 1 || !split.objects.empty()) {
    throw MelUsageError{"about takes one flag here, -batch"};
  }
  return melAnswer({batch_ ? "1" : "0"});
}

MelMenu* MelUiCommands::findMenu(const std::string& name) {
  const std::string wanted = shortName(name);
  const auto found = std::find_if(menus_.begin(), menus_.end(),
                                  [&](const MelMenu& m) { return m.name == wanted; });
  return found != menus_.end() ? &*found : nullptr;
}

// `menu [-label text] [-parent window] [-tearOff bool] [name]`: a menu in the window's menu bar,
// which becomes the menu that menuItem adds to. Answers its full name. The host refuses a name
// that another menu of the window has, and a menu with no window to go in.
CommandOutcome MelUiCommands::menu(const MelWords& words) {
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
    return notFound(made.parent);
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
  return melAnswer({made.parent + "|" + made.name});
}

// `menuItem [-label text] [-command mel] [-parent menu] [name]`: an item at the end of the
// current menu (or the one named). Answers its full name.
CommandOutcome MelUiCommands::menuItem(const MelWords& words) {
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
    return notFound(parent);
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
  return melAnswer({menu->parent + "|" + menu->name + "|" + item.name});
}

// `setParent window`, `setParent -menu menu`; `..` goes up one level (from a menu to none).
CommandOutcome MelUiCommands::setParent(const MelWords& words) {
  const MelCall split = splitMelFlags(words, {{"menu", "m", false}});
  if (split.objects.size() != 1) {
    throw MelUsageError{"setParent takes one name"};
  }
  const std::string& name = split.objects[0];
  std::string& current = split.has("menu") ? currentMenu_ : currentParent_;
  if (name == "..") {
    current.clear();
  } else if (split.has("menu") ? findMenu(name) == nullptr : (batch_ || name != kMainWindow)) {
    return notFound(name);
  } else {
    current = shortName(name);
  }
  return melAnswer({current});
}

// `deleteUI [-menu|-menuItem] name...`: each named menu (with its items) or item goes; a name
// that names nothing stops the command before anything goes.
CommandOutcome MelUiCommands::deleteUI(const MelWords& words) {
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
      return notFound(path);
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
CommandOutcome MelUiCommands::editorTemplate(const MelWords& words) {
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

void MelUiCommands::addExtraControls() {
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

bool MelUiCommands::attributeEditorLayout(NodeId node, EditorLayout& layout) {
  const std::string type = core_.typeNameOf(node);
  const std::string procedure = "AE" + type + "Template";
  layout = EditorLayout();
  if (!core_.inScene(node)) {
    core_.display(VH_ERROR, "No node to show in the attribute editor.");
    return false;
  }
  if (!mel_.hasProcedure(procedure)) {
    core_.display(VH_ERROR, "No attribute editor template for " + type + " (" + procedure + ").");
    return false;
  }
  templateNode_ = node;
  layout_ = &layout;
  openSections_ = 0;
  scrollOpen_ = false;
  scrollClosed_ = false;
  const CommandOutcome outcome = mel_.run(procedure + " \"" + core_.nameOf(node) + "\";");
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
