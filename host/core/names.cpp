// Names (names.h has how the host makes them) and finding nodes by name. A node moved under
// another parent (parent, group) keeps its name unless a node beside it has it (a sibling, or at
// the world a node there or any dependency node): one short name can stand under two parents, and
// a path tells them apart.
//
// A name finds every path whose last node has it; "a|b" those whose last two nodes are a and b;
// "|a|b" the one from the world; * and ? match any run of characters or any one, in each part.
#include "names.h"

#include "core_internal.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace vistrel_host {

namespace {

// A name that is a stem and a number as the host numbers names ("camera12"): the number, and
// the stem in stem; 0 for any other name.
int numberOf(const std::string& name, std::string* stem) {
  std::string::size_type digits = name.size();
  while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') {
    --digits;
  }
  if (digits == name.size() || name[digits] == '0' || name.size() - digits > 9) {
    return 0;
  }
  *stem = name.substr(0, digits);
  return std::stoi(name.substr(digits));
}

bool hasWildcard(const std::string& text) {
  return text.find_first_of("*?") != std::string::npos;
}

// * any run of characters, ? any one.
bool wildcardMatch(const char* pattern, const char* text) {
  if (*pattern == '\0') {
    return *text == '\0';
  }
  if (*pattern == '*') {
    for (const char* at = text;; ++at) {
      if (wildcardMatch(pattern + 1, at)) {
        return true;
      }
      if (*at == '\0') {
        return false;
      }
    }
  }
  return *text != '\0' && (*pattern == '?' || *pattern == *text) &&
         wildcardMatch(pattern + 1, text + 1);
}

std::vector<std::string> partsOf(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = path.empty() || path[0] != '|' ? 0 : 1;
  while (start <= path.size()) {
    std::size_t bar = path.find('|', start);
    if (bar == std::string::npos) {
      bar = path.size();
    }
    parts.push_back(path.substr(start, bar - start));
    start = bar + 1;
  }
  return parts;
}

}  // namespace

std::string Names::free(const std::string& wanted) const {
  if (!wanted.empty() && nodes_.count(wanted) == 0) {
    return wanted;
  }
  std::string stem = wanted;
  while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') {
    stem.pop_back();
  }
  return stem + std::to_string(firstFreeNumber(stem));
}

int Names::firstFreeNumber(const std::string& stem) const {
  const auto hint = firstFree_.find(stem);
  return hint != firstFree_.end() ? hint->second : 1;
}

int Names::sharedFreeNumber(const std::string& stem, const std::string& shapeStem) const {
  int n = std::max(firstFreeNumber(stem), firstFreeNumber(shapeStem));
  while (nodes_.count(stem + std::to_string(n)) != 0 ||
         nodes_.count(shapeStem + std::to_string(n)) != 0) {
    ++n;
  }
  return n;
}

const std::vector<NodeId>& Names::holders(const std::string& name) const {
  static const std::vector<NodeId> kNone;
  const auto found = nodes_.find(name);
  return found != nodes_.end() ? found->second : kNone;
}

void Names::claim(const std::string& name, NodeId id) {
  nodes_[name].push_back(id);
  std::string stem;
  const int number = numberOf(name, &stem);
  if (number > 0 && number == firstFreeNumber(stem)) {
    int next = number + 1;
    while (nodes_.count(stem + std::to_string(next)) != 0) {
      ++next;
    }
    firstFree_[stem] = next;
  }
}

void Names::release(const std::string& name, NodeId id) {
  const auto found = nodes_.find(name);
  if (found == nodes_.end()) {
    return;
  }
  auto& ids = found->second;
  ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
  if (!ids.empty()) {
    return;
  }
  nodes_.erase(found);
  std::string stem;
  const int number = numberOf(name, &stem);
  if (number > 0 && number < firstFreeNumber(stem)) {
    firstFree_[stem] = number;
  }
}

std::string HostCore::freeNameBeside(NodeId id, const std::string& wanted) const {
  const Node* node = findNode(id);
  if (node == nullptr || wanted.empty() || !names_.taken(wanted)) {
    return names_.free(wanted);
  }
  for (const NodeId other : names_.holders(wanted)) {
    const Node* named = findNode(other);
    if (other == id || named == nullptr) {
      continue;
    }
    const bool beside = node->parents.empty()
                            ? named->parents.empty()
                            : std::find_first_of(named->parents.begin(), named->parents.end(),
                                                 node->parents.begin(),
                                                 node->parents.end()) != named->parents.end();
    if (beside) {
      return names_.free(wanted);
    }
  }
  return wanted;
}

std::string HostCore::nameOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr ? node->name : std::string();
}

std::string HostCore::rename(NodeId id, const std::string& name) {
  Node* node = findNode(id);
  if (node == nullptr || !node->inScene || name == node->name) {
    return node != nullptr ? node->name : std::string();
  }
  const std::string free = names_.free(name);  // its own name counts as taken
  names_.release(node->name, id);
  node->name = free;
  names_.claim(node->name, id);
  return node->name;
}

// The path's last nodes have the parts' names (all of them, from the world, when full).
bool HostCore::matchesPath(const DagPath& path, const std::vector<std::string>& parts,
                           bool full) const {
  if (parts.size() > path.size() || (full && parts.size() != path.size())) {
    return false;
  }
  const std::size_t skip = path.size() - parts.size();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (!wildcardMatch(parts[i].c_str(), nameOf(path[skip + i]).c_str())) {
      return false;
    }
  }
  return true;
}

std::vector<DagPath> HostCore::matches(const std::string& pattern) const {
  std::vector<DagPath> found;
  const std::vector<std::string> parts = partsOf(pattern);
  const bool full = !pattern.empty() && pattern[0] == '|';
  const std::string& last = parts.back();
  if (last == "defaultResolution" && parts.size() == 1) {
    // The host always has it; the stand-in makes it when it is first asked for.
    found.push_back({const_cast<HostCore*>(this)->defaultResolution()});
    return found;
  }
  std::vector<NodeId> candidates;
  if (hasWildcard(last)) {
    for (const auto& entry : names_.all()) {
      if (wildcardMatch(last.c_str(), entry.first.c_str())) {
        candidates.insert(candidates.end(), entry.second.begin(), entry.second.end());
      }
    }
  } else {
    candidates = names_.holders(last);
  }
  std::sort(candidates.begin(), candidates.end());
  for (const NodeId candidate : candidates) {
    for (DagPath& path : pathsTo(candidate)) {
      if (matchesPath(path, parts, full)) {
        found.push_back(std::move(path));
      }
    }
  }
  return found;
}

std::string HostCore::pathName(const DagPath& path, bool full) const {
  std::string name;
  if (full) {
    for (const NodeId node : path) {
      name += "|" + nameOf(node);
    }
    return name;
  }
  for (std::size_t i = path.size(); i > 0; --i) {
    name = nameOf(path[i - 1]) + (name.empty() ? "" : "|" + name);
    if (matches(name).size() <= 1) {
      return name;
    }
  }
  return name;
}

// A name that leads to exactly one node (an instanced node's paths all lead to it); -1 else.
NodeId HostCore::nodeNamed(const std::string& name) const {
  if (name.find_first_of("|*?") == std::string::npos && name != "defaultResolution") {
    // A plain name: every path of the one node that has it ends in it, so no path is needed,
    // however deep the node stands.
    const std::vector<NodeId>& named = names_.holders(name);
    return named.size() == 1 ? named.front() : -1;
  }
  const std::vector<DagPath> found = matches(name);
  if (found.empty() || hasWildcard(name)) {
    return found.size() == 1 ? found[0].back() : -1;
  }
  for (const DagPath& path : found) {
    if (path.back() != found[0].back()) {
      return -1;
    }
  }
  return found[0].back();
}

}  // namespace vistrel_host

char* vh_node_name(const VhObject* node) {
  return vh_text_copy(core().nameOf(core().nodeOf(node)).c_str(), -1);
}

VhObject* vh_node_by_name(const char* name) {
  return handOut(core().nodeObject(core().nodeNamed(name != nullptr ? name : "")));
}
