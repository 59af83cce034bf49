// The stand-in's MEL commands for the host's UI, one member function per command in a command
// table (addTo adds them to the interpreter's), with the state they build kept for tests to
// read: the main window's menus and their items, and the attribute-editor layout that an
// `editorTemplate` run records for one node. Each models the host's command of that name, for the
// flags listed; another flag is refused.
//
//   about -batch                                   (1 in batch mode, 0 with the UI)
//   menu [-label <text>] [-parent <window>] [-tearOff <bool>] [<name>]
//                                                  (short -l -p -to; a menu in the window's menu
//                                                  bar, the one menuItem adds to; answers its
//                                                  full name)
//   menuItem [-label <text>] [-command <mel>] [-parent <menu>] [<name>]
//                                                  (short -l -c -p; an item at the end of the
//                                                  menu; answers its full name)
//   setParent <window> | setParent -menu <menu>    (short -m; `..` goes up one level)
//   deleteUI [-menu | -menuItem] <name>...         (short -m -mi; each menu with its items, or
//                                                  item)
//   editorTemplate -beginScrollLayout | -endScrollLayout | -beginLayout <label> [-collapse
//                  <bool>] | -endLayout | -addControl <attribute> | -suppress <attribute> |
//                  -addExtraControls            (short -bsl -esl -bl -cl -el -ac -s -aec; only in
//                                                an attribute-editor run)
//
// The host with its UI has a main window, "MayaWindow", named by $gMainWindow; in batch mode
// there is none (the global is empty), and a menu has nowhere to go.
#ifndef VISTREL_MEL_UI_COMMANDS_H
#define VISTREL_MEL_UI_COMMANDS_H

#include "host_core.h"
#include "mel_interpreter.h"

#include <string>
#include <vector>

namespace vistrel_host {

struct MelMenuItem {
  std::string name;
  std::string label;
  std::string command;  // MEL, run when the item is chosen
};

struct MelMenu {
  std::string name;
  std::string label;
  std::string parent;  // the window
  bool tearOff = false;
  std::vector<MelMenuItem> items;
};

// What one attribute-editor template laid out, in order.
struct EditorLayoutEntry {
  enum class Kind { Section, Control, Suppressed, ExtraControl };
  Kind kind = Kind::Control;
  std::string name;        // the section's label, or the attribute as the template named it
  bool collapsed = false;  // Section
  int depth = 0;           // sections open around it
};

struct EditorLayout {
  std::vector<EditorLayoutEntry> entries;
  // One line per entry, indented by depth: `Display (open)`, `faceColor`, `suppressed:
  // cameraMatrix`, `extra: <attribute>`.
  std::vector<std::string> describe() const;
};

class MelUiCommands {
 public:
  // Adds the UI commands to the interpreter's table and sets $gMainWindow; the interpreter must
  // outlive this.
  MelUiCommands(HostCore& core, MelInterpreter& mel);
  MelUiCommands(const MelUiCommands&) = delete;
  MelUiCommands& operator=(const MelUiCommands&) = delete;

  // With the host's UI (the default) or in batch mode: what `about -batch` answers and whether
  // $gMainWindow names a window.
  void setBatch(bool batch);
  bool batch() const { return batch_; }

  const std::vector<MelMenu>& menus() const { return menus_; }

  // What the host's attribute editor does for a node: runs AE<type>Template with the node's name
  // and answers the layout it built. False (with the reason printed) when the template is missing,
  // fails, or leaves a layout open.
  bool attributeEditorLayout(NodeId node, EditorLayout& layout);

 private:
  CommandOutcome about(const MelWords& words);
  CommandOutcome menu(const MelWords& words);
  CommandOutcome menuItem(const MelWords& words);
  CommandOutcome setParent(const MelWords& words);
  CommandOutcome deleteUI(const MelWords& words);
  CommandOutcome editorTemplate(const MelWords& words);
  void addExtraControls();
  MelMenu* findMenu(const std::string& name);
  CommandOutcome notFound(const std::string& name);

  HostCore& core_;
  MelInterpreter& mel_;
  bool batch_ = false;

  std::vector<MelMenu> menus_;
  std::string currentParent_;  // the window `menu` adds to
  std::string currentMenu_;    // where menuItem adds
  int nextMenu_ = 1;
  int nextMenuItem_ = 1;

  // The attribute-editor run under way, if any.
  NodeId templateNode_ = -1;
  EditorLayout* layout_ = nullptr;
  int openSections_ = 0;
  bool scrollOpen_ = false;
  bool scrollClosed_ = false;
};

}  // namespace vistrel_host

#endif
