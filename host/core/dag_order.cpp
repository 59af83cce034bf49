// The DAG in the order MItDag walks it, as the host documents its iterator: from a root (the
// world, or a path) depth first (each node, then everything below it, children in the order they
// were parented) or breadth first (level by level), an instanced node once per path, so every
// path below the root comes once. The world's own children come in the order they were made;
// whether the host's walk starts with the world node itself is not written down, and the
// stand-in leaves it out (a plug-in that filters by type is right either way). prune skips what
// lies below the current item; an item's depth counts from the root (the world's children are at
// depth 1, a path root is at 0). A loop, not recursion: no depth of the DAG reaches the stack.
#include "core_internal.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace vistrel_host {

std::vector<DagPath> HostCore::dagOrder(const DagPath& root, bool breadthFirst) const {
  std::vector<DagPath> order;
  std::deque<DagPath> pending;
  if (root.empty()) {
    for (const NodeId node : nodes()) {
      if (isDagCategory(categoryOf(node)) && parentsOf(node).empty()) {
        pending.push_back({node});
      }
    }
  } else if (instanceNumber(root) >= 0) {
    pending.push_back(root);
  }
  while (!pending.empty()) {
    DagPath path = pending.front();
    pending.pop_front();
    const std::vector<NodeId> children = childrenOf(path.back());
    std::vector<DagPath> below;
    for (const NodeId child : children) {
      DagPath longer = path;
      longer.push_back(child);
      below.push_back(longer);
    }
    if (breadthFirst) {
      pending.insert(pending.end(), below.begin(), below.end());
    } else {
      pending.insert(pending.begin(), below.begin(), below.end());
    }
    order.push_back(std::move(path));
  }
  return order;
}

}  // namespace vistrel_host

using vistrel_host::DagIteratorObject;
using vistrel_host::DagPath;
using vistrel_host::DagPathObject;
using vistrel_host::objectAs;

VhObject* vh_dag_iterator_new(const VhObject* root, int breadthFirst) {
  DagPath from;
  if (const DagPathObject* path = objectAs<DagPathObject>(root)) {
    from = path->path;
  } else if (root != nullptr) {
    const std::vector<DagPath> paths = core().pathsTo(core().nodeOf(root));
    if (paths.empty()) {
      return nullptr;
    }
    from = paths.front();
  }
  auto* iterator = new DagIteratorObject;
  iterator->paths = core().dagOrder(from, breadthFirst != 0);
  iterator->rootDepth = from.size();
  return handOut(iterator);
}

int vh_dag_iterator_done(const VhObject* iterator) {
  const DagIteratorObject* it = objectAs<DagIteratorObject>(iterator);
  return it == nullptr || it->next >= it->paths.size();
}

void vh_dag_iterator_next(VhObject* iterator) {
  if (DagIteratorObject* it = objectAs<DagIteratorObject>(iterator)) {
    if (it->next < it->paths.size()) {
      ++it->next;
    }
  }
}

// What lies below the current item goes from the rest of the walk.
void vh_dag_iterator_prune(VhObject* iterator) {
  DagIteratorObject* it = objectAs<DagIteratorObject>(iterator);
  if (it == nullptr || it->next >= it->paths.size()) {
    return;
  }
  const DagPath current = it->paths[it->next];
  const auto below = [&](const DagPath& path) {
    return path.size() > current.size() && std::equal(current.begin(), current.end(), path.begin());
  };
  it->paths.erase(std::remove_if(it->paths.begin() + static_cast<std::ptrdiff_t>(it->next) + 1,
                                 it->paths.end(), below),
                  it->paths.end());
}

VhObject* vh_dag_iterator_path(const VhObject* iterator) {
  const DagIteratorObject* it = objectAs<DagIteratorObject>(iterator);
  if (it == nullptr || it->next >= it->paths.size()) {
    return nullptr;
  }
  auto* path = new DagPathObject;
  path->path = it->paths[it->next];
  return handOut(path);
}

unsigned vh_dag_iterator_depth(const VhObject* iterator) {
  const DagIteratorObject* it = objectAs<DagIteratorObject>(iterator);
  if (it == nullptr || it->next >= it->paths.size()) {
    return 0;
  }
  return static_cast<unsigned>(it->paths[it->next].size() - it->rootDepth);
}
