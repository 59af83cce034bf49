// The active selection and selection lists: nodes in the order they were added, each once when
// merged; a node that leaves the scene leaves the active selection.
#include "core_internal.h"

#include <algorithm>
#include <vector>

namespace vistrel_host {

std::vector<NodeId> HostCore::activeSelection() const {
  return selection_;
}

void HostCore::setActiveSelection(const std::vector<NodeId>& nodes) {
  selection_.clear();
  for (const NodeId id : nodes) {
    if (inScene(id) && std::find(selection_.begin(), selection_.end(), id) == selection_.end()) {
      selection_.push_back(id);
    }
  }
}

}  // namespace vistrel_host

using vistrel_host::NodeId;
using vistrel_host::objectAs;
using vistrel_host::SelectionListObject;

VhObject* vh_selection_list_new() {
  return handOut(new SelectionListObject);
}

unsigned vh_selection_list_length(const VhObject* list) {
  const SelectionListObject* l = objectAs<SelectionListObject>(list);
  return l != nullptr ? static_cast<unsigned>(l->nodes.size()) : 0;
}

VhObject* vh_selection_list_item(const VhObject* list, unsigned index) {
  const SelectionListObject* l = objectAs<SelectionListObject>(list);
  return handOut(l != nullptr && index < l->nodes.size() ? l->nodes[index].get() : nullptr);
}

int vh_selection_list_add(VhObject* list, VhObject* node, int merge) {
  SelectionListObject* l = objectAs<SelectionListObject>(list);
  if (l == nullptr || !core().inScene(core().nodeOf(node))) {
    return VH_INVALID_PARAMETER;
  }
  for (const vistrel_host::ObjectRef& item : l->nodes) {
    if (merge != 0 && item.get() == node) {
      return VH_SUCCESS;
    }
  }
  l->nodes.emplace_back(node);
  return VH_SUCCESS;
}

int vh_selection_list_add_name(VhObject* list, const char* name) {
  const NodeId id = core().nodeNamed(name != nullptr ? name : "");
  return id >= 0 ? vh_selection_list_add(list, core().nodeObject(id), 1) : VH_INVALID_PARAMETER;
}

void vh_selection_list_clear(VhObject* list) {
  if (SelectionListObject* l = objectAs<SelectionListObject>(list)) {
    l->nodes.clear();
  }
}

int vh_active_selection(VhObject* list) {
  SelectionListObject* l = objectAs<SelectionListObject>(list);
  if (l == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  l->nodes.clear();
  for (const NodeId id : core().activeSelection()) {
    l->nodes.emplace_back(core().nodeObject(id));
  }
  return VH_SUCCESS;
}
