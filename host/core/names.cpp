// Names as the host makes them: a node gets the name it asks for when no node has it, and
// otherwise the name's stem (the name without its trailing digits) with the first number that no
// node has. Per stem the first free number is kept, so that naming the n-th node of a kind costs
// the same as naming the first, and lowered when a name is given up. A path names its last node,
// as names are unique here.
#include "core_internal.h"

#include <string>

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

}  // namespace

// The first of wanted, wanted1, wanted2, ... (after the wanted name's own trailing digits) that
// no node in the scene has.
std::string HostCore::freeName(const std::string& wanted) const {
  if (!wanted.empty() && names_.count(wanted) == 0) {
    return wanted;
  }
  std::string stem = wanted;
  while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') {
    stem.pop_back();
  }
  return stem + std::to_string(firstFreeNumber(stem));
}

int HostCore::firstFreeNumber(const std::string& stem) const {
  const auto hint = firstFree_.find(stem);
  return hint != firstFree_.end() ? hint->second : 1;
}

// Names are kept with, per stem, the first number free after it, so that naming the n-th node
// of a kind costs the same as naming the first.
void HostCore::claimName(const std::string& name, NodeId id) {
  names_[name] = id;
  std::string stem;
  const int number = numberOf(name, &stem);
  if (number > 0 && number == firstFreeNumber(stem)) {
    int next = number + 1;
    while (names_.count(stem + std::to_string(next)) != 0) {
      ++next;
    }
    firstFree_[stem] = next;
  }
}

void HostCore::releaseName(const std::string& name) {
  names_.erase(name);
  std::string stem;
  const int number = numberOf(name, &stem);
  if (number > 0 && number < firstFreeNumber(stem)) {
    firstFree_[stem] = number;
  }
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
  const std::string free = freeName(name);  // its own name counts as taken
  releaseName(node->name);
  node->name = free;
  claimName(node->name, id);
  return node->name;
}

NodeId HostCore::nodeNamed(const std::string& name) const {
  // A path ("|camera1|cameraShape1") names its last node, as names are unique here.
  const std::size_t bar = name.rfind('|');
  const std::string last = bar == std::string::npos ? name : name.substr(bar + 1);
  if (last == "defaultResolution") {
    // The host always has it; the stand-in makes it when it is first asked for.
    return const_cast<HostCore*>(this)->defaultResolution();
  }
  const auto found = names_.find(last);
  return found != names_.end() ? found->second : -1;
}

}  // namespace vistrel_host

char* vh_node_name(const VhObject* node) {
  return vh_text_copy(core().nameOf(core().nodeOf(node)).c_str(), -1);
}

VhObject* vh_node_by_name(const char* name) {
  return handOut(core().nodeObject(core().nodeNamed(name != nullptr ? name : "")));
}
