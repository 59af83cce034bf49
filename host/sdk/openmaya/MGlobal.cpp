// MGlobal's script members, over the host application's MEL. The display and undo flags are not
// modelled: nothing is echoed, and a command run here goes on the undo queue as any other does.
#include <maya/MGlobal.h>

#include "sdk_internal.h"

MStatus MGlobal::executeCommand(const MString& command, bool, bool) {
  return MHostInternal::status(vh_execute_command(command.asChar()));
}

MGlobal::MMayaState MGlobal::mayaState(MStatus* ReturnStatus) {
  MHostInternal::setStatus(ReturnStatus, VH_SUCCESS);
  return vh_maya_state() != 0 ? kBatch : kInteractive;
}
