// MEL as plug-ins reach it: MGlobal::executeCommand runs a script through the interpreter the
// host application lends the core, and MFnPlugin::registerUI keeps the procedures the application
// runs as the plug-in loads and unloads. What registerUI does with a name no procedure has yet is
// not in the host's documentation we have; the stand-in refuses it, the stricter reading, so a
// plug-in that names its procedures before it defines them fails here and not in a user's host.
#include "core_internal.h"

namespace vistrel_host {

int HostCore::registerUI(PluginObject* owner, const PluginUiProcedures& procedures) {
  if (const int failure = faults_.fault(HostOperation::RegisterUI)) {
    return failure;
  }
  if (owner == nullptr || procedures.creation.empty() || procedures.deletion.empty()) {
    return VH_INVALID_PARAMETER;
  }
  for (const std::string* name : {&procedures.creation, &procedures.deletion,
                                  &procedures.creationBatch, &procedures.deletionBatch}) {
    if (!name->empty() &&
        (scripts_ == nullptr || !scripts_->hasProcedure(scripts_->context, *name))) {
      return VH_FAILURE;
    }
  }
  owner->ui = procedures;
  return VH_SUCCESS;
}

}  // namespace vistrel_host

using vistrel_host::objectAs;
using vistrel_host::PluginObject;

int vh_execute_command_result(const char* script, VhObject** result) {
  if (result != nullptr) {
    *result = nullptr;
  }
  if (const int failure = faultOf(vistrel_host::HostOperation::ExecuteCommand)) {
    return failure;
  }
  const vistrel_host::ScriptHost* scripts = core().scripts();
  if (scripts == nullptr) {
    return VH_FAILURE;
  }
  std::vector<std::string> words;
  // MGlobal::executeCommand's undoEnabled is false unless given, and the SDK passes on none: what
  // the script changes is not the user's to undo.
  core().undoQueue().pauseRecording(true);
  const int status =
      scripts->run(scripts->context, script != nullptr ? script : "", result ? &words : nullptr);
  core().undoQueue().pauseRecording(false);
  if (result != nullptr && status == VH_SUCCESS) {
    auto* list = new vistrel_host::ArgListObject;
    list->words = std::move(words);
    *result = handOut(list);
  }
  return status;
}

int vh_execute_command(const char* script) {
  return vh_execute_command_result(script, nullptr);
}

int vh_maya_state(void) {
  const vistrel_host::ScriptHost* scripts = core().scripts();
  return scripts != nullptr && scripts->batch(scripts->context) ? 1 : 0;
}

int vh_plugin_register_ui(VhObject* plugin, const char* creation, const char* deletion,
                          const char* creationBatch, const char* deletionBatch) {
  auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
  return core().registerUI(
      objectAs<PluginObject>(plugin),
      {text(creation), text(deletion), text(creationBatch), text(deletionBatch)});
}
