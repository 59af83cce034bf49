// The active selection (selection.h has its rules) and selection lists: items in the order they
// were added, each once when merged; a DAG node is an item as one of its paths, a dependency node
// as itself. A name adds every object it matches; a plain name or path that matches more than one
// path adds nothing and fails, as the host's selection by name does for a name it cannot tell
// apart; a pattern adds them all. MGlobal::setActiveSelectionList replaces the active selection
// with a list, adds it, removes it, or toggles each item (an item of the list that is selected
// leaves, one that is not comes last).
#include "selection.h"

#include "core_internal.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace vistrel_host {

std::vector<NodeId> Selection::nodes() const {
  std::vector<NodeId> nodes;
  for (const DagPath& path : paths_) {
    nodes.push_back(path.back());
  }
  return nodes;
}

void Selection::setPaths(const std::vector<DagPath>& paths) {
  paths_.clear();
  for (const DagPath& path : paths) {
    const bool real = !path.empty() && (path.size() == 1 ? scene_.inScene(path[0])
                                                         : scene_.instanceNumber(path) >= 0);
    if (real && std::find(paths_.begin(), paths_.end(), path) == paths_.end()) {
      paths_.push_back(path);
    }
  }
}

void Selection::setNodes(const std::vector<NodeId>& nodes) {
  std::vector<DagPath> paths;
  for (const NodeId id : nodes) {
    const std::vector<DagPath> all = scene_.pathsTo(id);
    if (!all.empty()) {
      paths.push_back(all.front());
    }
  }
  setPaths(paths);
}

void Selection::forget(NodeId node) {
  paths_.erase(std::remove_if(paths_.begin(), paths_.end(),
                              [node](const DagPath& path) {
                                return std::find(path.begin(), path.end(), node) != path.end();
                              }),
               paths_.end());
}

}  // namespace vistrel_host

using vistrel_host::DagPath;
using vistrel_host::DagPathObject;
using vistrel_host::NodeId;
using vistrel_host::objectAs;
using vistrel_host::SelectionListObject;

namespace {

bool sameItem(const VhObject* a, const VhObject* b) {
  const DagPathObject* pathA = objectAs<DagPathObject>(a);
  const DagPathObject* pathB = objectAs<DagPathObject>(b);
  return a == b || (pathA != nullptr && pathB != nullptr && pathA->path == pathB->path);
}

int addItem(SelectionListObject& list, VhObject* item, int merge) {
  const vistrel_host::ObjectRef held(item);  // a new path goes with it when it is not added
  for (const vistrel_host::ObjectRef& existing : list.nodes) {
    if (merge != 0 && sameItem(existing.get(), item)) {
      return VH_SUCCESS;
    }
  }
  list.nodes.push_back(held);
  return VH_SUCCESS;
}

// What tells items apart as sameItem does: a path by its nodes, any other object by itself.
std::pair<const VhObject*, DagPath> itemKey(const VhObject* item) {
  if (const DagPathObject* path = objectAs<DagPathObject>(item)) {
    return {nullptr, path->path};
  }
  return {item, DagPath()};
}

// A path as a selection item: a dependency node is its own item.
VhObject* itemOf(const DagPath& path) {
  if (path.size() == 1 && !vistrel_host::isDagCategory(core().categoryOf(path[0]))) {
    return core().nodeObject(path[0]);
  }
  auto* object = new DagPathObject;
  object->path = path;
  return object;
}

}  // namespace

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
  return addItem(*l, node, merge);
}

int vh_selection_list_add_path(VhObject* list, VhObject* path, int merge) {
  SelectionListObject* l = objectAs<SelectionListObject>(list);
  const DagPathObject* p = objectAs<DagPathObject>(path);
  if (l == nullptr || p == nullptr || core().instanceNumber(p->path) < 0) {
    return VH_INVALID_PARAMETER;
  }
  return addItem(*l, itemOf(p->path), merge);
}

int vh_selection_list_add_name(VhObject* list, const char* name) {
  SelectionListObject* l = objectAs<SelectionListObject>(list);
  const std::string pattern = name != nullptr ? name : "";
  const std::vector<DagPath> found = core().matches(pattern);
  const bool wildcard = pattern.find_first_of("*?") != std::string::npos;
  if (l == nullptr || found.empty() || (!wildcard && found.size() > 1)) {
    return VH_INVALID_PARAMETER;
  }
  // Merged by a set of what the list holds, so that a pattern that finds many costs n log n;
  // the paths a name matches are distinct, so an empty list takes them all.
  std::set<std::pair<const VhObject*, DagPath>> held;
  for (const vistrel_host::ObjectRef& existing : l->nodes) {
    held.insert(itemKey(existing.get()));
  }
  for (const DagPath& path : found) {
    vistrel_host::ObjectRef item(itemOf(path));
    if (held.empty() || held.count(itemKey(item.get())) == 0) {
      l->nodes.push_back(std::move(item));
    }
  }
  return VH_SUCCESS;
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
  for (const DagPath& path : core().selection().paths()) {
    l->nodes.emplace_back(itemOf(path));
  }
  return VH_SUCCESS;
}

// The list's items as paths: a DAG node given as a node is its first path.
int vh_set_active_selection(const VhObject* list, int adjustment) {
  const SelectionListObject* l = objectAs<SelectionListObject>(list);
  if (l == nullptr || adjustment < 0 || adjustment > 3) {
    return VH_INVALID_PARAMETER;
  }
  if (const int failure = faultOf(vistrel_host::HostOperation::SetActiveSelection)) {
    return failure;
  }
  std::vector<DagPath> items;
  for (const vistrel_host::ObjectRef& item : l->nodes) {
    if (const DagPathObject* path = item.as<DagPathObject>()) {
      items.push_back(path->path);
    } else {
      const std::vector<DagPath> paths = core().pathsTo(core().nodeOf(item.get()));
      if (!paths.empty()) {
        items.push_back(paths.front());
      }
    }
  }
  std::vector<DagPath> now = core().selection().paths();
  const auto holds = [](const std::vector<DagPath>& paths, const DagPath& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  };
  enum { kReplace, kXor, kAdd, kRemove };
  std::vector<DagPath> chosen;
  if (adjustment == kReplace) {
    chosen = items;
  } else if (adjustment == kAdd) {
    chosen = now;
    chosen.insert(chosen.end(), items.begin(), items.end());
  } else if (adjustment == kRemove) {
    for (const DagPath& path : now) {
      if (!holds(items, path)) {
        chosen.push_back(path);
      }
    }
  } else {
    for (const DagPath& path : now) {
      if (!holds(items, path)) {
        chosen.push_back(path);
      }
    }
    for (const DagPath& path : items) {
      if (!holds(now, path) && !holds(chosen, path)) {
        chosen.push_back(path);
      }
    }
  }
  core().selection().setPaths(chosen);
  return VH_SUCCESS;
}

int vh_selection_list_copy(VhObject* list, const VhObject* source) {
  SelectionListObject* l = objectAs<SelectionListObject>(list);
  const SelectionListObject* s = objectAs<SelectionListObject>(source);
  if (l == nullptr || s == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  if (l != s) {
    l->nodes = s->nodes;
  }
  return VH_SUCCESS;
}

int vh_selection_list_remove(VhObject* list, unsigned index) {
  SelectionListObject* l = objectAs<SelectionListObject>(list);
  if (l == nullptr || index >= l->nodes.size()) {
    return VH_INVALID_PARAMETER;
  }
  l->nodes.erase(l->nodes.begin() + index);
  return VH_SUCCESS;
}

// A node is in the list as itself or as the last node of a path; a path as that path.
int vh_selection_list_has(const VhObject* list, const VhObject* item) {
  const SelectionListObject* l = objectAs<SelectionListObject>(list);
  if (l == nullptr) {
    return 0;
  }
  const DagPathObject* path = objectAs<DagPathObject>(item);
  const NodeId node = core().nodeOf(item);
  for (const vistrel_host::ObjectRef& held : l->nodes) {
    const DagPathObject* heldPath = held.as<DagPathObject>();
    if (path != nullptr ? heldPath != nullptr && heldPath->path == path->path
                        : node >= 0 && (core().nodeOf(held.get()) == node ||
                                        (heldPath != nullptr && !heldPath->path.empty() &&
                                         heldPath->path.back() == node))) {
      return 1;
    }
  }
  return 0;
}
