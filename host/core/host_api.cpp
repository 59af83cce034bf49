// The C interface over the host's state, for the SDK libraries.
#include "host_api.h"

#include "host_core.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

using vistrel_host::AttributeInfo;
using vistrel_host::AttributeObject;
using vistrel_host::HostCore;
using vistrel_host::HostOperation;
using vistrel_host::MatrixDataObject;
using vistrel_host::NodeId;
using vistrel_host::NumericDataObject;
using vistrel_host::objectAs;
using vistrel_host::PluginObject;
using vistrel_host::PlugObject;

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

void vh_install_node_bridge(int apiVersion, const VhNodeBridge* bridge) {
  core().installNodeBridge(apiVersion, bridge);
}

void vh_install_locator_bridge(int apiVersion, const VhLocatorBridge* bridge) {
  core().installLocatorBridge(apiVersion, bridge);
}
