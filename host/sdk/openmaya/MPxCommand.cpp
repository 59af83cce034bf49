#include <maya/MArgList.h>
#include <maya/MPxCommand.h>

#include "sdk_internal.h"

#if defined(_MSC_VER)
#include <cstdlib>

// What a call of a pure virtual function lands on (doIt in this class's own vftable); Microsoft's
// runtime would supply it, and ours is no such runtime.
extern "C" int __cdecl _purecall() {
  std::abort();
  return 0;
}
#endif

MPxCommand::MPxCommand() : instance(NULL) {}
MPxCommand::~MPxCommand() {}

MStatus MPxCommand::undoIt() {
  return MStatus::kFailure;
}
MStatus MPxCommand::redoIt() {
  return MStatus::kFailure;
}
bool MPxCommand::isUndoable() const {
  return false;
}
bool MPxCommand::hasSyntax() const {
  return true;
}

void MPxCommand::displayWarning(const MString& theWarning) {
  vh_display(VH_WARNING, theWarning.asChar());
}
void MPxCommand::displayError(const MString& theError) {
  vh_display(VH_ERROR, theError.asChar());
}

void MPxCommand::clearResult() {
  vh_result_clear();
}
void MPxCommand::appendToResult(const MString& val) {
  vh_result_append(val.asChar());
}

// The creator's void* is the command: its MPxCommand part is at offset 0.
void* MHostInternal::createCommand(void* creator) {
  return static_cast<MPxCommand*>(reinterpret_cast<MCreatorFunction>(creator)());
}

int MHostInternal::commandDoIt(void* command, VhObject* args) {
  const MArgList list(args, 0);
  return static_cast<MPxCommand*>(command)->doIt(list).statusCode();
}

int MHostInternal::commandUndoIt(void* command) {
  return static_cast<MPxCommand*>(command)->undoIt().statusCode();
}

int MHostInternal::commandRedoIt(void* command) {
  return static_cast<MPxCommand*>(command)->redoIt().statusCode();
}

int MHostInternal::commandIsUndoable(void* command) {
  return static_cast<MPxCommand*>(command)->isUndoable() ? 1 : 0;
}

void MHostInternal::destroyCommand(void* command) {
  delete static_cast<MPxCommand*>(command);
}

namespace {

const VhCommandBridge kCommandBridge = {
    MHostInternal::createCommand, MHostInternal::commandDoIt,       MHostInternal::commandUndoIt,
    MHostInternal::commandRedoIt, MHostInternal::commandIsUndoable, MHostInternal::destroyCommand};

struct CommandBridgeInstaller {
  CommandBridgeInstaller() { vh_install_command_bridge(MAYA_API_VERSION, &kCommandBridge); }
} commandBridgeInstaller;

}  // namespace
