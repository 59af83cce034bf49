// The undo and redo queues (undo_queue.h has the rules).
#include "undo_queue.h"

namespace vistrel_host {

void UndoQueue::pushCommand(void* instance, PluginId plugin) {
  pushDone({instance, plugin, nullptr});
}

void UndoQueue::push(const UndoableEdit& edit) {
  if (pauses_ > 0) {
    return;
  }
  pushDone({nullptr, -1, std::make_shared<UndoableEdit>(edit)});
}

void UndoQueue::pushDone(const Done& done) {
  for (const Done& undone : redo_) {
    destroy(undone);
  }
  redo_.clear();
  undo_.push_back(done);
}

bool UndoQueue::undo(int* status) {
  if (undo_.empty()) {
    return false;
  }
  const Done done = undo_.back();
  undo_.pop_back();
  const int code = done.edit != nullptr ? (done.edit->undo() ? VH_SUCCESS : VH_FAILURE)
                                        : bridge_->undoIt(done.instance);
  if (status != nullptr) {
    *status = code;
  }
  redo_.push_back(done);
  return true;
}

bool UndoQueue::redo(int* status) {
  if (redo_.empty()) {
    return false;
  }
  const Done done = redo_.back();
  redo_.pop_back();
  const int code = done.edit != nullptr ? (done.edit->redo() ? VH_SUCCESS : VH_FAILURE)
                                        : bridge_->redoIt(done.instance);
  if (status != nullptr) {
    *status = code;
  }
  (code == VH_SUCCESS ? undo_ : redo_).push_back(done);
  return true;
}

void UndoQueue::destroy(const Done& done) {
  if (done.edit != nullptr) {
    if (done.edit->discard) {
      done.edit->discard();
    }
  } else if (bridge_ != nullptr) {
    bridge_->destroy(done.instance);
  }
}

void UndoQueue::flush(PluginId plugin) {
  for (std::vector<Done>* queue : {&undo_, &redo_}) {
    std::vector<Done> kept;
    for (const Done& done : *queue) {
      if (plugin < 0 || done.plugin == plugin) {
        destroy(done);
      } else {
        kept.push_back(done);
      }
    }
    *queue = kept;
  }
}

}  // namespace vistrel_host
