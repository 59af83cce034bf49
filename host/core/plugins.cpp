// Plug-ins and the node types they register. A type is registered in two steps around its
// initializer (registerNodeBegin, addAttribute for each attribute, registerNodeEnd): an
// initializer that fails leaves nothing of the type, a name or id already taken is refused, and
// a type goes only by its own plug-in and only when no node of it is left.
#include "core_internal.h"

#include <algorithm>
#include <memory>

namespace vistrel_host {

namespace {

int aliveAttributes = 0;

}  // namespace

AttributeObject::AttributeObject() : VhObject(kKind) {
  ++aliveAttributes;
}

AttributeObject::~AttributeObject() {
  --aliveAttributes;
}

int AttributeObject::alive() {
  return aliveAttributes;
}

ObjectRef HostCore::newPluginObject(PluginId& id) {
  auto* plugin = new PluginObject;
  plugin->plugin = nextPlugin_++;
  id = plugin->plugin;
  return plugins_[id] = ObjectRef(plugin);
}

void HostCore::releasePluginObject(PluginId id) {
  plugins_.erase(id);
}

const PluginObject* HostCore::plugin(PluginId id) const {
  const auto found = plugins_.find(id);
  return found != plugins_.end() ? found->second.as<PluginObject>() : nullptr;
}

int HostCore::registerNodeBegin(const PluginObject* owner, const char* typeName, unsigned typeId,
                                void* creator, bool hasInitializer, int kind,
                                const char* classification) {
  if (const int failure = faults_.fault(HostOperation::RegisterNode)) {
    return failure;
  }
  if (owner == nullptr || creator == nullptr || !hasInitializer || typeName == nullptr ||
      *typeName == '\0') {
    return VH_INVALID_PARAMETER;
  }
  if (pending_ != nullptr) {
    return VH_FAILURE;  // one registration at a time
  }
  for (const auto& type : types_) {
    if (type->info.name == typeName || type->info.id == typeId) {
      return VH_FAILURE;
    }
  }
  pending_ = std::make_unique<NodeType>();
  pending_->info.name = typeName;
  pending_->info.id = typeId;
  pending_->info.kind = kind;
  pending_->info.category =
      kind == kLocatorNodeKind ? VH_PLUGIN_LOCATOR_NODE : VH_PLUGIN_DEPENDENCY_NODE;
  pending_->info.hasClassification = classification != nullptr;
  if (classification != nullptr) {
    pending_->info.classification = classification;
  }
  pending_->info.plugin = owner->plugin;
  pending_->creator = creator;
  return VH_SUCCESS;
}

int HostCore::registerNodeEnd(int initializerStatus) {
  if (pending_ == nullptr) {
    return VH_FAILURE;
  }
  std::unique_ptr<NodeType> type = std::move(pending_);
  if (initializerStatus != VH_SUCCESS) {
    return initializerStatus;  // nothing of the type is kept
  }
  types_.push_back(std::move(type));
  return VH_SUCCESS;
}

int HostCore::deregisterNode(const PluginObject* owner, unsigned typeId) {
  if (const int failure = faults_.fault(HostOperation::DeregisterNode)) {
    return failure;
  }
  auto found = std::find_if(types_.begin(), types_.end(),
                            [&](const auto& type) { return type->info.id == typeId; });
  if (owner == nullptr || found == types_.end() || (*found)->info.plugin != owner->plugin) {
    return VH_INVALID_PARAMETER;
  }
  if ((*found)->liveNodes > 0) {
    return VH_FAILURE;  // nodes of the type still exist
  }
  types_.erase(found);
  return VH_SUCCESS;
}

int HostCore::addAttribute(VhObject* attribute) {
  if (const int failure = faults_.fault(HostOperation::AddAttribute)) {
    return failure;
  }
  const AttributeObject* added = objectAs<AttributeObject>(attribute);
  if (pending_ == nullptr) {
    return VH_FAILURE;  // only while a type is being registered
  }
  if (added == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  for (const ObjectRef& existing : pending_->attributes) {
    const AttributeInfo& info = attributeInfoOf(existing);
    if (info.longName == added->info.longName || info.shortName == added->info.shortName) {
      return VH_FAILURE;
    }
  }
  pending_->attributes.emplace_back(attribute);
  return VH_SUCCESS;
}

std::vector<std::string> HostCore::typeNames() const {
  std::vector<std::string> names;
  for (const auto& type : types_) {
    names.push_back(type->info.name);
  }
  return names;
}

std::optional<NodeTypeInfo> HostCore::typeInfo(const std::string& name) const {
  const NodeType* type = findType(name);
  if (type == nullptr) {
    return std::nullopt;
  }
  NodeTypeInfo info = type->info;
  info.attributes.clear();
  for (const ObjectRef& attribute : type->attributes) {
    info.attributes.push_back(attributeInfoOf(attribute));
  }
  return info;
}

std::vector<std::string> HostCore::typeNamesOf(PluginId plugin) const {
  std::vector<std::string> names;
  for (const auto& type : types_) {
    if (type->info.plugin == plugin) {
      names.push_back(type->info.name);
    }
  }
  return names;
}

HostCore::NodeType* HostCore::findType(const std::string& name) const {
  for (const auto& type : types_) {
    if (type->info.name == name) {
      return type.get();
    }
  }
  return nullptr;
}

}  // namespace vistrel_host

using vistrel_host::objectAs;
using vistrel_host::PluginObject;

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
