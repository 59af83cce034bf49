// The C interface over the host's state, for the SDK libraries.
#include "host_api.h"

#include "host_core.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

using vistrel_host::ArgListObject;
using vistrel_host::AttributeInfo;
using vistrel_host::AttributeObject;
using vistrel_host::HostCore;
using vistrel_host::HostOperation;
using vistrel_host::MatrixDataObject;
using vistrel_host::ModifierObject;
using vistrel_host::NodeId;
using vistrel_host::NumericDataObject;
using vistrel_host::objectAs;
using vistrel_host::PluginObject;
using vistrel_host::PlugObject;
using vistrel_host::SelectionListObject;

namespace {

HostCore& core() {
  return HostCore::instance();
}

int faultOf(HostOperation op) {
  return core().fault(op);
}

// MFnNumericData's kShort and k3Float.
const int kShortNumericType = 4;
const int kThreeFloatNumericType = 12;

VhObject* handOut(VhObject* object) {
  vh_retain(object);
  return object;
}

}  // namespace

void vh_retain(VhObject* object) {
  if (object != nullptr) {
    ++object->refs;
  }
}

void vh_release(VhObject* object) {
  if (object != nullptr && --object->refs == 0) {
    delete object;
  }
}

int vh_kind(const VhObject* object) {
  return object != nullptr ? object->kind : VH_NO_OBJECT;
}

char* vh_text_copy(const char* text, int length) {
  const char* source = text != nullptr ? text : "";
  std::size_t size = std::strlen(source);
  if (length >= 0 && static_cast<std::size_t>(length) < size) {
    size = static_cast<std::size_t>(length);
  }
  char* copy = static_cast<char*>(std::malloc(size + 1));
  if (copy != nullptr) {
    std::memcpy(copy, source, size);
    copy[size] = '\0';
  }
  return copy;
}

char* vh_text_from_double(double value) {
  std::ostringstream text;
  text.precision(17);
  text << value;
  return vh_text_copy(text.str().c_str(), -1);
}

void vh_text_free(char* text) {
  std::free(text);
}

unsigned vh_text_length(const char* text) {
  return text != nullptr ? static_cast<unsigned>(std::strlen(text)) : 0;
}

int vh_text_equal(const char* a, const char* b) {
  return std::strcmp(a != nullptr ? a : "", b != nullptr ? b : "") == 0;
}

const char* vh_status_meaning(int status) {
  switch (status) {
    case 0:
      return "Success";
    case 1:
      return "Failure";
    case 2:
      return "Insufficient memory";
    case 3:
      return "Invalid parameter";
    case 4:
      return "License failure";
    case 5:
      return "Unknown parameter";
    case 6:
      return "Not implemented";
    case 7:
      return "Not found";
    case 8:
      return "End of file";
  }
  return "Unknown status";
}

void vh_print_error(const char* text, int status) {
  std::ostream& out = core().errorStream();
  if (text != nullptr && *text != '\0') {
    out << text << ": ";
  }
  out << vh_status_meaning(status) << '\n';
  out.flush();
}

int vh_fault(int operation) {
  if (operation < 0 || operation >= VH_OP_COUNT) {
    return VH_SUCCESS;
  }
  return faultOf(static_cast<HostOperation>(operation));
}

namespace {

// What both create operations do first: the injected fault, then the names. Null with the
// status when the attribute is not to be made.
AttributeObject* newAttribute(HostOperation op, const char* longName, const char* shortName,
                              bool validDefault, int* status) {
  *status = faultOf(op);
  if (*status == VH_SUCCESS &&
      (vh_text_length(longName) == 0 || vh_text_length(shortName) == 0 || !validDefault)) {
    *status = VH_INVALID_PARAMETER;
  }
  if (*status != VH_SUCCESS) {
    return nullptr;
  }
  auto* created = new AttributeObject;
  created->info.longName = longName;
  created->info.shortName = shortName;
  return created;
}

}  // namespace

int vh_numeric_attribute_create(const char* longName, const char* shortName, int numericType,
                                int singlePrecision, double defaultValue, VhObject** attribute) {
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::NumericAttributeCreate, longName, shortName, true, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.numeric = true;
    info.type = numericType;
    info.singlePrecision = singlePrecision != 0;
    info.numericDefault =
        info.singlePrecision ? static_cast<double>(static_cast<float>(defaultValue)) : defaultValue;
  }
  *attribute = handOut(created);
  return status;
}

int vh_matrix_attribute_create(const char* longName, const char* shortName, int dataType,
                               VhObject* defaultData, VhObject** attribute) {
  const MatrixDataObject* matrixDefault = objectAs<MatrixDataObject>(defaultData);
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::TypedAttributeCreate, longName, shortName,
                   defaultData == nullptr || matrixDefault != nullptr, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.type = dataType;
    info.hasMatrixDefault = matrixDefault != nullptr;
    if (matrixDefault != nullptr) {
      info.matrixDefault = matrixDefault->matrix;
    }
  }
  *attribute = handOut(created);
  return status;
}

int vh_color_attribute_create(const char* longName, const char* shortName, VhObject** attribute) {
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::NumericAttributeCreate, longName, shortName, true, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.numeric = true;
    info.type = kThreeFloatNumericType;
    info.singlePrecision = true;
    info.components = 3;
    info.usedAsColor = true;
  }
  *attribute = handOut(created);
  return status;
}

int vh_attribute_set_default3(VhObject* attribute, double a, double b, double c) {
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  if (target == nullptr || target->info.components != 3) {
    return VH_INVALID_PARAMETER;
  }
  const double values[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    target->info.componentDefaults[i] = static_cast<double>(static_cast<float>(values[i]));
  }
  return VH_SUCCESS;
}

int vh_enum_attribute_create(const char* longName, const char* shortName, int defaultIndex,
                             VhObject** attribute) {
  int status = VH_SUCCESS;
  AttributeObject* created =
      newAttribute(HostOperation::EnumAttributeCreate, longName, shortName, true, &status);
  if (created != nullptr) {
    AttributeInfo& info = created->info;
    info.numeric = true;
    info.type = kShortNumericType;
    info.enumeration = true;
    info.numericDefault = defaultIndex;
  }
  *attribute = handOut(created);
  return status;
}

int vh_enum_attribute_add_field(VhObject* attribute, const char* field, int index) {
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  if (target == nullptr || !target->info.enumeration || vh_text_length(field) == 0) {
    return VH_INVALID_PARAMETER;
  }
  for (const auto& existing : target->info.enumFields) {
    if (existing.first == field || existing.second == index) {
      return VH_INVALID_PARAMETER;  // the host refuses a name or index given twice
    }
  }
  target->info.enumFields.emplace_back(field, index);
  return VH_SUCCESS;
}

namespace {

bool* flagOf(AttributeInfo& info, int flag) {
  switch (flag) {
    case VH_FLAG_STORABLE:
      return &info.storable;
    case VH_FLAG_CONNECTABLE:
      return &info.connectable;
    case VH_FLAG_KEYABLE:
      return &info.keyable;
  }
  return nullptr;
}

}  // namespace

int vh_attribute_set_flag(VhObject* attribute, int flag, int value) {
  if (flag == VH_FLAG_STORABLE || flag == VH_FLAG_CONNECTABLE) {
    const HostOperation op =
        flag == VH_FLAG_STORABLE ? HostOperation::SetStorable : HostOperation::SetConnectable;
    if (const int failure = faultOf(op)) {
      return failure;
    }
  }
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  bool* slot = target != nullptr ? flagOf(target->info, flag) : nullptr;
  if (slot == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  *slot = value != 0;
  return VH_SUCCESS;
}

int vh_attribute_flag(const VhObject* attribute, int flag, int* value) {
  AttributeObject* target = objectAs<AttributeObject>(attribute);
  const bool* slot = target != nullptr ? flagOf(target->info, flag) : nullptr;
  *value = 0;
  if (slot == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  *value = *slot;
  return VH_SUCCESS;
}

int vh_plugin_add_function_set(VhObject* plugin, const char* vendor, const char* version,
                               const char* requiredApiVersion) {
  PluginObject* target = objectAs<PluginObject>(plugin);
  if (target == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
  target->functionSets.push_back({text(vendor), text(version), text(requiredApiVersion)});
  return VH_SUCCESS;
}

int vh_register_node_begin(VhObject* plugin, const char* typeName, unsigned typeId, void* creator,
                           int hasInitializer, int kind, const char* classification) {
  return core().registerNodeBegin(objectAs<PluginObject>(plugin), typeName, typeId, creator,
                                  hasInitializer != 0, kind, classification);
}

int vh_register_node_end(int initializerStatus) {
  return core().registerNodeEnd(initializerStatus);
}

int vh_deregister_node(VhObject* plugin, unsigned typeId) {
  return core().deregisterNode(objectAs<PluginObject>(plugin), typeId);
}

int vh_add_attribute(VhObject* attribute) {
  return core().addAttribute(attribute);
}

int vh_find_plug(VhObject* node, const char* attributeName, VhObject** plug) {
  *plug = nullptr;
  if (const int failure = faultOf(HostOperation::FindPlug)) {
    return failure;
  }
  const NodeId id = core().nodeOf(node);
  const int attribute = id >= 0 ? core().attributeIndex(id, attributeName) : -1;
  if (attribute < 0) {
    return VH_INVALID_PARAMETER;
  }
  auto* found = new PlugObject;
  found->node = id;
  found->attribute = attribute;
  *plug = handOut(found);
  return VH_SUCCESS;
}

VhObject* vh_plug_new(VhObject* node, VhObject* attribute) {
  auto* plug = new PlugObject;
  plug->node = core().nodeOf(node);
  plug->attribute = plug->node >= 0 ? core().attributeIndexOf(plug->node, attribute) : -1;
  return handOut(plug);
}

VhObject* vh_plug_node(const VhObject* plug) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  return handOut(p != nullptr ? core().nodeObject(p->node) : nullptr);
}

VhObject* vh_plug_attribute(const VhObject* plug) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  return handOut(p != nullptr ? core().attributeObject(p->node, p->attribute) : nullptr);
}

namespace {

// What every read does first: the injected fault, then the plug's node and attribute.
int locateForRead(const VhObject* plug, const PlugObject** located) {
  if (const int failure = faultOf(HostOperation::GetValue)) {
    return failure;
  }
  *located = objectAs<PlugObject>(plug);
  return *located != nullptr && (*located)->attribute >= 0 ? VH_SUCCESS : VH_INVALID_PARAMETER;
}

}  // namespace

int vh_plug_get_double(const VhObject* plug, double* value) {
  const PlugObject* p = nullptr;
  const int status = locateForRead(plug, &p);
  return status != VH_SUCCESS ? status : core().readDouble(p->node, p->attribute, *value);
}

int vh_plug_get_matrix(const VhObject* plug, VhObject** matrixData) {
  const PlugObject* p = nullptr;
  int status = locateForRead(plug, &p);
  if (status != VH_SUCCESS) {
    return status;
  }
  vistrel_host::Matrix4 matrix;
  status = core().readMatrix(p->node, p->attribute, matrix);
  if (status != VH_SUCCESS) {
    return status;
  }
  auto* data = new MatrixDataObject;
  data->matrix = matrix;
  *matrixData = handOut(data);
  return VH_SUCCESS;
}

int vh_plug_get_data(const VhObject* plug, VhObject** data) {
  const PlugObject* p = nullptr;
  int status = locateForRead(plug, &p);
  if (status != VH_SUCCESS) {
    return status;
  }
  const VhObject* attribute = core().attributeObject(p->node, p->attribute);
  const AttributeObject* info = objectAs<AttributeObject>(attribute);
  if (info == nullptr || !info->info.numeric) {
    vistrel_host::Matrix4 matrix;
    status = core().readMatrix(p->node, p->attribute, matrix);
    if (status == VH_SUCCESS) {
      auto* matrixData = new MatrixDataObject;
      matrixData->matrix = matrix;
      *data = handOut(matrixData);
    }
    return status;
  }
  std::array<double, 3> values{};
  status = core().readComponents(p->node, p->attribute, values);
  if (status == VH_SUCCESS) {
    auto* numericData = new NumericDataObject;
    numericData->values = values;
    *data = handOut(numericData);
  }
  return status;
}

const double* vh_numeric_data_values(const VhObject* data) {
  const NumericDataObject* numeric = objectAs<NumericDataObject>(data);
  return numeric != nullptr ? numeric->values.data() : nullptr;
}

const double* vh_matrix_data_values(const VhObject* data) {
  const MatrixDataObject* matrix = objectAs<MatrixDataObject>(data);
  return matrix != nullptr ? &matrix->matrix.m[0][0] : nullptr;
}

int vh_node_category(const VhObject* node) {
  const NodeId id = core().nodeOf(node);
  return id >= 0 ? core().categoryOf(id) : VH_NOT_A_NODE;
}

char* vh_node_name(const VhObject* node) {
  return vh_text_copy(core().nameOf(core().nodeOf(node)).c_str(), -1);
}

VhObject* vh_node_by_name(const char* name) {
  return handOut(core().nodeObject(core().nodeNamed(name != nullptr ? name : "")));
}

VhObject* vh_node_parent(const VhObject* node) {
  return handOut(core().nodeObject(core().parentOf(core().nodeOf(node))));
}

unsigned vh_node_child_count(const VhObject* node) {
  return static_cast<unsigned>(core().childrenOf(core().nodeOf(node)).size());
}

VhObject* vh_node_child(const VhObject* node, unsigned index) {
  const std::vector<NodeId> children = core().childrenOf(core().nodeOf(node));
  return handOut(index < children.size() ? core().nodeObject(children[index]) : nullptr);
}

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

VhObject* vh_plug_element(const VhObject* plug, unsigned logicalIndex) {
  const PlugObject* p = objectAs<PlugObject>(plug);
  if (p == nullptr || logicalIndex != 0) {
    return nullptr;
  }
  const AttributeObject* attribute =
      objectAs<AttributeObject>(core().attributeObject(p->node, p->attribute));
  if (attribute == nullptr || !attribute->info.array) {
    return nullptr;
  }
  auto* element = new PlugObject;
  element->node = p->node;
  element->attribute = p->attribute;
  return handOut(element);
}

int vh_register_command(VhObject* plugin, const char* name, void* creator, void*) {
  return core().registerCommand(objectAs<PluginObject>(plugin), name, creator);
}

int vh_deregister_command(VhObject* plugin, const char* name) {
  return core().deregisterCommand(objectAs<PluginObject>(plugin), name);
}

unsigned vh_arg_list_length(const VhObject* args) {
  const ArgListObject* a = objectAs<ArgListObject>(args);
  return a != nullptr ? static_cast<unsigned>(a->words.size()) : 0;
}

const char* vh_arg_list_item(const VhObject* args, unsigned index) {
  const ArgListObject* a = objectAs<ArgListObject>(args);
  return a != nullptr && index < a->words.size() ? a->words[index].c_str() : nullptr;
}

void vh_result_clear() {
  core().clearResult();
}

void vh_result_append(const char* text) {
  core().appendResult(text != nullptr ? text : "");
}

void vh_display(int severity, const char* text) {
  core().display(severity, text != nullptr ? text : "");
}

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
  step.name = name;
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
  step.destination = to->node;
  step.destinationAttribute = to->attribute;
  m->steps.push_back(step);
  return VH_SUCCESS;
}

namespace {

void undoStep(ModifierObject::Step& step) {
  switch (step.kind) {
    case ModifierObject::Step::Create:
      core().unplaceNode(step.node);
      break;
    case ModifierObject::Step::Rename:
      core().rename(step.node, step.previous);
      break;
    case ModifierObject::Step::Connect:
      core().disconnect(step.destination, step.destinationAttribute);
      break;
  }
}

void undoSteps(ModifierObject& m) {
  while (m.done > 0) {
    undoStep(m.steps[--m.done]);
  }
}

}  // namespace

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
        step.previous = core().nameOf(step.node);
        made = !step.previous.empty();
        if (made) {
          core().rename(step.node, step.name);
        }
        break;
      }
      case ModifierObject::Step::Connect:
        made = core().connect(step.node, step.attribute, step.destination,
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

void vh_install_node_bridge(int apiVersion, const VhNodeBridge* bridge) {
  core().installNodeBridge(apiVersion, bridge);
}

void vh_install_locator_bridge(int apiVersion, const VhLocatorBridge* bridge) {
  core().installLocatorBridge(apiVersion, bridge);
}

void vh_install_command_bridge(int, const VhCommandBridge* bridge) {
  core().installCommandBridge(bridge);
}
