// Modifiers (MDGModifier, MDagModifier): steps recorded, then done all or nothing (a step that
// fails undoes the ones before it), and undone in reverse. Nodes a modifier made that are not in
// the scene when it goes (never done, or undone) go with it.
#include "core_internal.h"

#include <string>

namespace vistrel_host {

ModifierObject::~ModifierObject() {
  // Nodes it made that are not in the scene (never done, or undone) are the modifier's.
  HostCore& core = HostCore::instance();
  for (const Step& step : steps) {
    if (step.kind == Step::Create && !core.inScene(step.node)) {
      core.destroyNode(step.node);
    }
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
      core().rename(step.node, m.renames[step.rename].previous);
      break;
    case ModifierObject::Step::Connect:
      core().disconnect(step.destination, step.destinationAttribute);
      break;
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
  step.rename = static_cast<int>(m->renames.size());
  m->renames.push_back({name, std::string()});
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
        ModifierObject::Names& rename = m->renames[step.rename];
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
