// MGlobal's script members, over the host application's MEL. The display and undo flags are not
// modelled: nothing is echoed, and a command run here goes on the undo queue as any other does.
#include <maya/MGlobal.h>
#include <maya/MStringArray.h>

#include "sdk_internal.h"

MStatus MGlobal::executeCommand(const MString& command, bool, bool) {
  return MHostInternal::status(vh_execute_command(command.asChar()));
}

MStatus MGlobal::executeCommand(const MString& command, MStringArray& result, bool, bool) {
  VhObject* words = NULL;
  const int status = vh_execute_command_result(command.asChar(), &words);
  if (status == VH_SUCCESS) {
    result.clear();
    for (unsigned i = 0; i < vh_arg_list_length(words); ++i) {
      result.append(MString(vh_arg_list_item(words, i)));
    }
  }
  vh_release(words);
  return MHostInternal::status(status);
}

MGlobal::MMayaState MGlobal::mayaState(MStatus* ReturnStatus) {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_maya_state() != 0 ? kBatch : kInteractive;
}
