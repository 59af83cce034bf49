// Commands and undo. A command runs with the words it was given; one that succeeds and is
// undoable goes on the undo queue and flushes the redo queue, any other is deleted at once. The
// host's own commands that change the scene (rename, parent, group, setAttr) are on the same
// queue, as the host's documentation of undo has every such command: undo takes back the last
// command of either kind; what a plug-in's MGlobal::executeCommand changes is not (see
// scripts.cpp). Undo moves the last done command to the redo queue, redo moves it back;
// a redo that fails leaves the scene as it was, so the command stays on the redo queue rather
// than going to the undo queue, where undoing it would do nothing. Before a plug-in goes, the
// commands it made are deleted from both queues; the nodes they made stay.
#include "core_internal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vistrel_host {

int HostCore::registerCommand(const PluginObject* owner, const char* name, void* creator) {
  if (const int failure = faults_.fault(HostOperation::RegisterCommand)) {
    return failure;
  }
  if (owner == nullptr || creator == nullptr || name == nullptr || *name == '\0') {
    return VH_INVALID_PARAMETER;
  }
  for (const Command& command : commands_) {
    if (command.name == name) {
      return VH_FAILURE;
    }
  }
  commands_.push_back({name, creator, owner->plugin});
  return VH_SUCCESS;
}

int HostCore::deregisterCommand(const PluginObject* owner, const char* name) {
  if (const int failure = faults_.fault(HostOperation::DeregisterCommand)) {
    return failure;
  }
  const auto found = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) {
    return name != nullptr && c.name == name;
  });
  if (owner == nullptr || found == commands_.end() || found->plugin != owner->plugin) {
    return VH_INVALID_PARAMETER;
  }
  commands_.erase(found);
  return VH_SUCCESS;
}

std::vector<std::string> HostCore::commandNames(PluginId plugin) const {
  std::vector<std::string> names;
  for (const Command& command : commands_) {
    if (plugin < 0 || command.plugin == plugin) {
      names.push_back(command.name);
    }
  }
  return names;
}

CommandOutcome HostCore::runCommand(const std::string& name,
                                    const std::vector<std::string>& words) {
  CommandOutcome outcome;
  const auto found = std::find_if(commands_.begin(), commands_.end(),
                                  [&](const Command& c) { return c.name == name; });
  if (found == commands_.end() || commandBridge_ == nullptr) {
    display(VH_ERROR, "Cannot find procedure \"" + name + "\".");
    outcome.status = VH_FAILURE;
    return outcome;
  }
  const DoneCommand command = {commandBridge_->create(found->creator), found->plugin, nullptr};
  if (command.instance == nullptr) {
    outcome.status = VH_FAILURE;
    return outcome;
  }
  auto* args = new ArgListObject;
  args->words = words;
  const ObjectRef argsRef(args);
  result_.clear();
  outcome.status = commandBridge_->doIt(command.instance, args);
  outcome.result = result_;
  if (outcome.status == VH_SUCCESS && commandBridge_->isUndoable(command.instance) != 0) {
    pushDone(command);
  } else {
    commandBridge_->destroy(command.instance);
  }
  return outcome;
}

void HostCore::pushDone(const DoneCommand& command) {
  for (const DoneCommand& undone : redo_) {
    destroyDoneCommand(undone);
  }
  redo_.clear();
  undo_.push_back(command);
}

void HostCore::pushUndo(const UndoableEdit& edit) {
  if (undoPauses_ > 0) {
    return;
  }
  pushDone({nullptr, -1, std::make_shared<UndoableEdit>(edit)});
}

bool HostCore::undo(int* status) {
  if (undo_.empty()) {
    return false;
  }
  const DoneCommand command = undo_.back();
  undo_.pop_back();
  const int code = command.edit != nullptr ? (command.edit->undo() ? VH_SUCCESS : VH_FAILURE)
                                           : commandBridge_->undoIt(command.instance);
  if (status != nullptr) {
    *status = code;
  }
  redo_.push_back(command);
  return true;
}

bool HostCore::redo(int* status) {
  if (redo_.empty()) {
    return false;
  }
  const DoneCommand command = redo_.back();
  redo_.pop_back();
  const int code = command.edit != nullptr ? (command.edit->redo() ? VH_SUCCESS : VH_FAILURE)
                                           : commandBridge_->redoIt(command.instance);
  if (status != nullptr) {
    *status = code;
  }
  (code == VH_SUCCESS ? undo_ : redo_).push_back(command);
  return true;
}

void HostCore::destroyDoneCommand(const DoneCommand& done) {
  if (done.edit != nullptr) {
    if (done.edit->discard) {
      done.edit->discard();
    }
  } else if (commandBridge_ != nullptr) {
    commandBridge_->destroy(done.instance);
  }
}

void HostCore::flushUndo(PluginId plugin) {
  for (std::vector<DoneCommand>* queue : {&undo_, &redo_}) {
    std::vector<DoneCommand> kept;
    for (const DoneCommand& done : *queue) {
      if (plugin < 0 || done.plugin == plugin) {
        destroyDoneCommand(done);
      } else {
        kept.push_back(done);
      }
    }
    *queue = kept;
  }
}

}  // namespace vistrel_host

using vistrel_host::ArgListObject;
using vistrel_host::objectAs;
using vistrel_host::PluginObject;

int vh_register_command(VhObject* plugin, const char* name, void* creator, void*) {
  return core().registerCommand(objectAs<PluginObject>(plugin), name, creator);
}

int vh_deregister_command(VhObject* plugin, const char* name) {
  return core().deregisterCommand(objectAs<PluginObject>(plugin), name);
}

unsigned vh_arg_list_length(const VhObject* args) {
  const ArgListObject* a = objectAs<ArgListObject>(args);
  return a != nullptr ? static_cast<unsigned>(a->words.size()) : 0;
}

const char* vh_arg_list_item(const VhObject* args, unsigned index) {
  const ArgListObject* a = objectAs<ArgListObject>(args);
  return a != nullptr && index < a->words.size() ? a->words[index].c_str() : nullptr;
}

void vh_result_clear() {
  core().clearResult();
}

void vh_result_append(const char* text) {
  core().appendResult(text != nullptr ? text : "");
}
