// Modifiers (MDGModifier, MDagModifier): steps recorded, then done all or nothing (a step that
// fails undoes the ones before it), and undone in reverse. Nodes a modifier made that are not in
// the scene when it goes (never done, or undone) go with it.
//
// deleteNode, as the host's delete does: the node goes, and with it every node below it that has
// no parent left (an instance under another parent too only loses this one), and their
// connections with the rest of the scene; a transform above it stays. Undone, they come back
// with their names, parents and connections; the nodes a done delete holds go with the modifier.
// reparentNode puts the node under the transform alone (the world for none), keeping its name
// unless a sibling has it; undone, it is back under the parents it had, with its name.
#include "core_internal.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace vistrel_host {

ModifierObject::~ModifierObject() {
  // Nodes it made that are not in the scene (never done, or undone) are the modifier's.
  HostCore& core = HostCore::instance();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& step = steps[i];
    if (step.kind == Step::Create && !core.inScene(step.node)) {
      core.destroyNode(step.node);
    }
    if (step.kind == Step::Delete && i < done) {
      const TakenOut& taken = held[step.held].taken;
      for (auto n = taken.nodes.rbegin(); n != taken.nodes.rend(); ++n) {
        if (!core.inScene(n->node)) {
          core.destroyNode(n->node);
        }
      }
    }
  }
}

bool HostCore::takeOut(NodeId id, TakenOut& taken, std::string* error) {
  if (!inScene(id)) {
    setError(error, "no node to delete");
    return false;
  }
  taken = TakenOut();
  // What goes: the node, then each node below whose parents all go, until no more do.
  std::vector<NodeId> going(1, id);
  std::unordered_set<NodeId> goes(going.begin(), going.end());
  for (std::size_t next = 0; next < going.size(); ++next) {
    for (const NodeId child : findNode(going[next])->children) {
      const std::vector<NodeId>& parents = findNode(child)->parents;
      const bool orphaned =
          std::all_of(parents.begin(), parents.end(), [&](NodeId p) { return goes.count(p) != 0; });
      if (goes.count(child) == 0 && orphaned) {
        goes.insert(child);
        going.push_back(child);
      }
    }
  }
  for (const NodeId n : going) {
    Node& node = *findNode(n);
    for (const NodeId child : node.children) {
      if (goes.count(child) == 0) {
        taken.instances.emplace_back(child, n);
      }
    }
    for (int a = 0; a < static_cast<int>(node.incoming.size()); ++a) {
      const Source& s = node.incoming[a];
      if (s.node >= 0 && goes.count(s.node) == 0) {
        taken.links.push_back({s.node, s.attribute, s.element, s.factor, n, a});
        unlink(node, a);
      }
    }
    for (const Destination& d : std::vector<Destination>(node.outgoing)) {
      Node* reader = findNode(d.node);
      if (reader != nullptr && goes.count(d.node) == 0 && reader->incoming[d.attribute].node == n) {
        const Source& s = reader->incoming[d.attribute];
        taken.links.push_back({n, s.attribute, s.element, s.factor, d.node, d.attribute});
        unlink(*reader, d.attribute);
      }
    }
  }
  for (const auto& [child, parent] : taken.instances) {
    forgetParent(*findNode(child), parent);
  }
  for (const NodeId n : going) {
    const Node& node = *findNode(n);
    taken.nodes.push_back({n, node.parents, node.name});
  }
  for (auto n = going.rbegin(); n != going.rend(); ++n) {
    unplaceNode(*n);
  }
  return true;
}

void HostCore::putBack(const TakenOut& taken) {
  for (const TakenOut::Placed& placed : taken.nodes) {
    Node* node = findNode(placed.node);
    if (node == nullptr || node->inScene) {
      continue;
    }
    node->inScene = true;
    node->parents = placed.parents;
    for (const NodeId parent : placed.parents) {
      findNode(parent)->children.push_back(placed.node);
    }
    node->name = freeNameBeside(placed.node, placed.name);
    names_.claim(node->name, placed.node);
  }
  for (const auto& [child, parent] : taken.instances) {
    findNode(child)->parents.push_back(parent);
    findNode(parent)->children.push_back(child);
  }
  for (const TakenOut::Link& link : taken.links) {
    Node* from = findNode(link.source);
    Node* to = findNode(link.destination);
    if (from == nullptr || to == nullptr || to->incoming[link.destinationAttribute].node >= 0) {
      continue;
    }
    to->incoming[link.destinationAttribute] = {link.source, link.attribute, link.element,
                                               link.factor};
    from->outgoing.push_back({link.destination, link.destinationAttribute});
  }
}

}  // namespace vistrel_host

using vistrel_host::HostOperation;
using vistrel_host::ModifierObject;
using vistrel_host::NodeId;
using vistrel_host::objectAs;
using vistrel_host::PlugObject;

namespace {

void undoStep(ModifierObject& m, const ModifierObject::Step& step) {
  switch (step.kind) {
    case ModifierObject::Step::Create:
      core().unplaceNode(step.node);
      break;
    case ModifierObject::Step::Rename:
      core().rename(step.node, m.held[step.held].previous);
      break;
    case ModifierObject::Step::Connect:
      core().disconnect(step.destination, step.destinationAttribute);
      break;
    case ModifierObject::Step::Delete:
      core().putBack(m.held[step.held].taken);
      break;
    case ModifierObject::Step::Reparent: {
      const std::vector<NodeId>& was = m.held[step.held].wasUnder;
      core().reparent(step.node, was.empty() ? -1 : was.front(), nullptr);
      for (std::size_t i = 1; i < was.size(); ++i) {
        core().addParent(step.node, was[i], nullptr);
      }
      core().rename(step.node, m.held[step.held].previous);
      break;
    }
  }
}

void undoSteps(ModifierObject& m) {
  while (m.done > 0) {
    undoStep(m, m.steps[--m.done]);
  }
}

}  // namespace

VhObject* vh_modifier_new() {
  return handOut(new ModifierObject);
}

int vh_modifier_create_node(VhObject* modifier, const char* typeName, unsigned typeId,
                            VhObject* parent, VhObject** node) {
  *node = nullptr;
  ModifierObject* m = objectAs<ModifierObject>(modifier);
  const NodeId above = core().nodeOf(parent);
  if (m == nullptr || (parent != nullptr && core().categoryOf(above) != VH_TRANSFORM_NODE)) {
    return VH_INVALID_PARAMETER;
  }
  std::string error;
  const NodeId made =
      core().makeNode(typeName != nullptr ? typeName : "", typeId, typeName == nullptr, &error);
  if (made < 0) {
    return VH_INVALID_PARAMETER;
  }
  // A shape needs a transform to sit under; the stand-in does not make one for it.
  const int category = core().categoryOf(made);
  if (above < 0 && category != VH_TRANSFORM_NODE && category != VH_DEPENDENCY_NODE &&
      category != VH_PLUGIN_DEPENDENCY_NODE) {
    core().destroyNode(made);
    return VH_INVALID_PARAMETER;
  }
  ModifierObject::Step step;
  step.kind = ModifierObject::Step::Create;
  step.node = made;
  step.parent = above;
  m->steps.push_back(step);
  *node = handOut(core().nodeObject(made));
  return VH_SUCCESS;
}

int vh_modifier_rename(VhObject* modifier, VhObject* node, const char* name) {
  ModifierObject* m = objectAs<ModifierObject>(modifier);
  const NodeId id = core().nodeOf(node);
  if (m == nullptr || id < 0 || vh_text_length(name) == 0) {
    return VH_INVALID_PARAMETER;
  }
  ModifierObject::Step step;
  step.kind = ModifierObject::Step::Rename;
  step.node = id;
  step.held = static_cast<int>(m->held.size());
  m->held.emplace_back();
  m->held.back().name = name;
  m->steps.push_back(step);
  return VH_SUCCESS;
}

int vh_modifier_connect(VhObject* modifier, const VhObject* sourcePlug,
                        const VhObject* destinationPlug) {
  ModifierObject* m = objectAs<ModifierObject>(modifier);
  const PlugObject* from = objectAs<PlugObject>(sourcePlug);
  const PlugObject* to = objectAs<PlugObject>(destinationPlug);
  if (m == nullptr || from == nullptr || to == nullptr || from->attribute < 0 ||
      to->attribute < 0) {
    return VH_INVALID_PARAMETER;
  }
  ModifierObject::Step step;
  step.kind = ModifierObject::Step::Connect;
  step.node = from->node;
  step.attribute = from->attribute;
  step.element = from->element;
  step.destination = to->node;
  step.destinationAttribute = to->attribute;
  m->steps.push_back(step);
  return VH_SUCCESS;
}

int vh_modifier_delete_node(VhObject* modifier, VhObject* node) {
  ModifierObject* m = objectAs<ModifierObject>(modifier);
  const NodeId id = core().nodeOf(node);
  if (m == nullptr || id < 0) {
    return VH_INVALID_PARAMETER;
  }
  ModifierObject::Step step;
  step.kind = ModifierObject::Step::Delete;
  step.node = id;
  step.held = static_cast<int>(m->held.size());
  m->held.emplace_back();
  m->steps.push_back(step);
  return VH_SUCCESS;
}

// Under a transform, or the world for none; a shape needs a transform.
int vh_modifier_reparent(VhObject* modifier, VhObject* node, VhObject* parent) {
  ModifierObject* m = objectAs<ModifierObject>(modifier);
  const NodeId id = core().nodeOf(node);
  const NodeId above = core().nodeOf(parent);
  if (m == nullptr || !vistrel_host::isDagCategory(core().categoryOf(id)) ||
      (parent != nullptr && core().categoryOf(above) != VH_TRANSFORM_NODE)) {
    return VH_INVALID_PARAMETER;
  }
  ModifierObject::Step step;
  step.kind = ModifierObject::Step::Reparent;
  step.node = id;
  step.parent = parent != nullptr ? above : -1;
  step.held = static_cast<int>(m->held.size());
  m->held.emplace_back();
  m->steps.push_back(step);
  return VH_SUCCESS;
}

// All or nothing: a step that fails undoes the ones before it.
int vh_modifier_do(VhObject* modifier) {
  ModifierObject* m = objectAs<ModifierObject>(modifier);
  if (m == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  if (const int failure = faultOf(HostOperation::ModifierDoIt)) {
    return failure;
  }
  for (; m->done < m->steps.size(); ++m->done) {
    ModifierObject::Step& step = m->steps[m->done];
    bool made = true;
    switch (step.kind) {
      case ModifierObject::Step::Create:
        made = !core().inScene(step.node) && core().parentOf(step.node) < 0;
        core().placeNode(step.node, step.parent, "");
        break;
      case ModifierObject::Step::Rename: {
        ModifierObject::Held& rename = m->held[step.held];
        rename.previous = core().nameOf(step.node);
        made = !rename.previous.empty();
        if (made) {
          core().rename(step.node, rename.name);
        }
        break;
      }
      case ModifierObject::Step::Connect:
        made = core().connect(step.node, step.attribute, step.element, step.destination,
                              step.destinationAttribute, nullptr);
        break;
      case ModifierObject::Step::Delete:
        made = core().takeOut(step.node, m->held[step.held].taken, nullptr);
        break;
      case ModifierObject::Step::Reparent:
        m->held[step.held].wasUnder = core().parentsOf(step.node);
        m->held[step.held].previous = core().nameOf(step.node);
        made = core().inScene(step.node) && core().reparent(step.node, step.parent, nullptr);
        break;
    }
    if (!made) {
      undoSteps(*m);
      return VH_FAILURE;
    }
  }
  return VH_SUCCESS;
}

int vh_modifier_undo(VhObject* modifier) {
  ModifierObject* m = objectAs<ModifierObject>(modifier);
  if (m == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  undoSteps(*m);
  return VH_SUCCESS;
}
