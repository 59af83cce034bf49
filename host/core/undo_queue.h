// The undo and redo queues. A plug-in's command that succeeds and is undoable goes on the undo
// queue and flushes the redo queue; so does an edit of the host's own commands that change the
// scene (rename, parent, group, setAttr), as the host's documentation of undo has every such
// command: undo takes back the last command of either kind. What a plug-in's
// MGlobal::executeCommand changes is not recorded (recording is paused; see scripts.cpp). Undo
// moves the last done command to the redo queue, redo moves it back; a redo that fails leaves the
// scene as it was, so the command stays on the redo queue rather than going to the undo queue,
// where undoing it would do nothing. Before a plug-in goes, the commands it made are deleted from
// both queues (their code goes with it); the nodes they made stay. A command leaves the queues by
// being deleted: a plug-in's through the command bridge, an edit by its discard.
#ifndef VISTREL_HOST_UNDO_QUEUE_H
#define VISTREL_HOST_UNDO_QUEUE_H

#include "host_api.h"
#include "host_types.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace vistrel_host {

class VISTREL_CORE_EXPORT UndoQueue {
 public:
  // Plug-in commands are undone, redone and deleted through the bridge the pointer holds
  // (installed by the SDK libraries, null before).
  explicit UndoQueue(const VhCommandBridge* const& bridge) : bridge_(bridge) {}
  UndoQueue(const UndoQueue&) = delete;
  UndoQueue& operator=(const UndoQueue&) = delete;

  // A plug-in's command instance, done.
  void pushCommand(void* instance, PluginId plugin);
  // A built-in command's edit, done; left off the queue while recording is paused.
  void push(const UndoableEdit& edit);
  void pauseRecording(bool pause) { pauses_ += pause ? 1 : -1; }
  // False with nothing to do; *status is the undo's or redo's own.
  bool undo(int* status = nullptr);
  bool redo(int* status = nullptr);
  // Deletes the commands on both queues: all, or those of one plug-in.
  void flush(PluginId plugin = -1);
  std::size_t depth() const { return undo_.size(); }

 private:
  // A plug-in's command (instance), or a built-in command's edit (plugin -1).
  struct Done {
    void* instance;
    PluginId plugin;
    std::shared_ptr<UndoableEdit> edit;
  };
  void pushDone(const Done& done);
  void destroy(const Done& done);

  const VhCommandBridge* const& bridge_;
  std::vector<Done> undo_;
  std::vector<Done> redo_;
  int pauses_ = 0;
};

}  // namespace vistrel_host

#endif
