// Commands. A plug-in registers a command under a name no other command has; a command runs with
// the words it was given, its result the words it appended; one that succeeds and is undoable
// goes on the undo queue (undo_queue.h), any other is deleted at once.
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
  void* const instance = commandBridge_->create(found->creator);
  if (instance == nullptr) {
    outcome.status = VH_FAILURE;
    return outcome;
  }
  auto* args = new ArgListObject;
  args->words = words;
  const ObjectRef argsRef(args);
  result_.clear();
  outcome.status = commandBridge_->doIt(instance, args);
  outcome.result = result_;
  if (outcome.status == VH_SUCCESS && commandBridge_->isUndoable(instance) != 0) {
    undo_.pushCommand(instance, found->plugin);
  } else {
    commandBridge_->destroy(instance);
  }
  return outcome;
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
