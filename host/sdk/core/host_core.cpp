#include "host_core.h"

#include <maya/MFnData.h>
#include <maya/MFnNumericData.h>

#include <algorithm>
#include <set>

namespace vistrel_host {

namespace {

void setError(std::string* error, const std::string& text) {
  if (error != nullptr) {
    *error = text;
  }
}

double asStored(const AttributeInfo& info, double value) {
  return info.type == MFnNumericData::kFloat ? static_cast<double>(static_cast<float>(value))
                                             : value;
}

int aliveAttributes = 0;

// For the attribute lists of registered types, which addAttribute lets only attribute objects
// into: no checked cast on every lookup.
const AttributeInfo& attributeInfoOf(const MObject& attribute) {
  return static_cast<const AttributeObject*>(MHostInternal::object(attribute))->info;
}

}  // namespace

AttributeObject::AttributeObject() : HostObject(kKind) {
  ++aliveAttributes;
}
AttributeObject::~AttributeObject() {
  --aliveAttributes;
}
int AttributeObject::alive() {
  return aliveAttributes;
}

const char* operationName(HostOperation op) {
  switch (op) {
    case HostOperation::RegisterNode:
      return "registerNode";
    case HostOperation::DeregisterNode:
      return "deregisterNode";
    case HostOperation::NumericAttributeCreate:
      return "MFnNumericAttribute::create";
    case HostOperation::TypedAttributeCreate:
      return "MFnTypedAttribute::create";
    case HostOperation::SetStorable:
      return "setStorable";
    case HostOperation::SetConnectable:
      return "setConnectable";
    case HostOperation::AddAttribute:
      return "addAttribute";
    case HostOperation::FindPlug:
      return "findPlug";
    case HostOperation::GetValue:
      return "getValue";
    case HostOperation::ThisMObject:
      return "thisMObject";
    case HostOperation::MatrixData:
      return "MFnMatrixData";
  }
  return "?";
}

HostCore& HostCore::instance() {
  static HostCore core;
  return core;
}

HostCore::HostCore() {
  addBuiltInTypes();
}

void HostCore::reset() {
  while (!nodes_.empty()) {
    destroyNode(nodes_.begin()->first);
  }
  types_.clear();
  pending_.reset();
  plugins_.clear();
  nextPlugin_ = 0;
  clearFaults();
  calls_.fill(0);
  nextNode_ = 1;
  nodesById_.clear();
  addBuiltInTypes();
}

// The host's camera, with the attribute names of a real camera, so nodes are fed by connections.
void HostCore::addBuiltInTypes() {
  auto type = std::make_unique<NodeType>();
  type->info.name = "camera";
  type->info.id = 0x4443414d;
  type->info.kind = MPxNode::kDependNode;
  struct Numeric {
    const char* longName;
    const char* shortName;
    double value;
  };
  const Numeric numerics[] = {{"nearClipPlane", "ncp", 0.1},
                              {"farClipPlane", "fcp", 10000.0},
                              {"horizontalFilmAperture", "hfa", 1.417},
                              {"verticalFilmAperture", "vfa", 0.945},
                              {"focalLength", "fl", 35.0}};
  auto* worldMatrix = new AttributeObject;
  worldMatrix->info.longName = "worldMatrix";
  worldMatrix->info.shortName = "wm";
  worldMatrix->info.type = MFnData::kMatrix;
  worldMatrix->info.hasMatrixDefault = true;
  type->attributes.push_back(MHostInternal::wrap(worldMatrix));
  for (const Numeric& n : numerics) {
    auto* attribute = new AttributeObject;
    attribute->info.longName = n.longName;
    attribute->info.shortName = n.shortName;
    attribute->info.numeric = true;
    attribute->info.type = MFnNumericData::kDouble;
    attribute->info.numericDefault = n.value;
    type->attributes.push_back(MHostInternal::wrap(attribute));
  }
  types_.push_back(std::move(type));
}

MObject HostCore::newPluginObject(PluginId& id) {
  auto* plugin = new PluginObject;
  plugin->plugin = nextPlugin_++;
  id = plugin->plugin;
  return plugins_[id] = MHostInternal::wrap(plugin);
}

void HostCore::releasePluginObject(PluginId id) {
  plugins_.erase(id);
}

const PluginObject* HostCore::plugin(PluginId id) const {
  const auto found = plugins_.find(id);
  return found != plugins_.end() ? MHostInternal::objectAs<PluginObject>(found->second) : nullptr;
}

MStatus HostCore::registerNode(const PluginObject* owner, const MString& typeName,
                               const MTypeId& typeId, MCreatorFunction creator,
                               MInitializeFunction initialize, MPxNode::Type kind,
                               const MString* classification) {
  if (std::optional<MStatus> failure = fault(HostOperation::RegisterNode)) {
    return *failure;
  }
  if (owner == nullptr || creator == nullptr || initialize == nullptr || typeName.length() == 0) {
    return MStatus::kInvalidParameter;
  }
  if (pending_ != nullptr) {
    return MStatus::kFailure;  // one registration at a time
  }
  for (const auto& type : types_) {
    if (type->info.name == typeName.asChar() || type->info.id == typeId.id()) {
      return MStatus::kFailure;
    }
  }
  pending_ = std::make_unique<NodeType>();
  pending_->info.name = typeName.asChar();
  pending_->info.id = typeId.id();
  pending_->info.kind = kind;
  pending_->info.hasClassification = classification != nullptr;
  if (classification != nullptr) {
    pending_->info.classification = classification->asChar();
  }
  pending_->info.plugin = owner->plugin;
  pending_->creator = creator;
  const MStatus status = initialize();
  std::unique_ptr<NodeType> type = std::move(pending_);
  if (!status) {
    return status;  // nothing of the type is kept
  }
  types_.push_back(std::move(type));
  return MStatus::kSuccess;
}

MStatus HostCore::deregisterNode(const PluginObject* owner, const MTypeId& typeId) {
  if (std::optional<MStatus> failure = fault(HostOperation::DeregisterNode)) {
    return *failure;
  }
  auto found = std::find_if(types_.begin(), types_.end(),
                            [&](const auto& type) { return type->info.id == typeId.id(); });
  if (owner == nullptr || found == types_.end() || (*found)->info.plugin != owner->plugin) {
    return MStatus::kInvalidParameter;
  }
  for (const auto& entry : nodes_) {
    if (entry.second.type == found->get()) {
      return MStatus::kFailure;  // nodes of the type still exist
    }
  }
  types_.erase(found);
  return MStatus::kSuccess;
}

MStatus HostCore::addAttribute(const MObject& attribute) {
  if (std::optional<MStatus> failure = fault(HostOperation::AddAttribute)) {
    return *failure;
  }
  const AttributeObject* added = MHostInternal::objectAs<AttributeObject>(attribute);
  if (pending_ == nullptr) {
    return MStatus::kFailure;  // only while a type is being registered
  }
  if (added == nullptr) {
    return MStatus::kInvalidParameter;
  }
  for (const MObject& existing : pending_->attributes) {
    const AttributeInfo& info = MHostInternal::objectAs<AttributeObject>(existing)->info;
    if (info.longName == added->info.longName || info.shortName == added->info.shortName) {
      return MStatus::kFailure;
    }
  }
  pending_->attributes.push_back(attribute);
  return MStatus::kSuccess;
}

std::optional<MStatus> HostCore::fault(HostOperation op) {
  const int index = static_cast<int>(op);
  ++calls_[index];
  std::optional<Fault>& rule = faults_[index];
  if (!rule) {
    return std::nullopt;
  }
  if (rule->skip > 0) {
    --rule->skip;
    return std::nullopt;
  }
  const MStatus status(rule->code);
  if (rule->times > 0 && --rule->times == 0) {
    rule.reset();
  }
  return status;
}

void HostCore::injectFault(HostOperation op, int nth, int times, MStatus::MStatusCode code) {
  Fault rule;
  rule.skip = nth > 1 ? nth - 1 : 0;
  rule.times = times == 0 ? 1 : times;
  rule.code = code;
  faults_[static_cast<int>(op)] = rule;
}

void HostCore::clearFaults() {
  faults_.fill(std::nullopt);
}

int HostCore::calls(HostOperation op) const {
  return calls_[static_cast<int>(op)];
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
  for (const MObject& attribute : type->attributes) {
    info.attributes.push_back(MHostInternal::objectAs<AttributeObject>(attribute)->info);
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

NodeId HostCore::createNode(const std::string& typeName, std::string* error) {
  NodeType* type = findType(typeName);
  if (type == nullptr) {
    setError(error, "unknown node type \"" + typeName + "\"");
    return -1;
  }
  MPxNode* created = nullptr;
  if (type->creator != nullptr) {
    created = static_cast<MPxNode*>(type->creator());
    if (created == nullptr) {
      setError(error, "the creator of \"" + typeName + "\" returned no node");
      return -1;
    }
  }
  const NodeId id = nextNode_++;
  Node& node = nodes_[id];
  nodesById_[id] = &node;
  node.type = type;
  node.instance = created;
  auto* object = new NodeObject;
  object->node = id;
  node.object = MHostInternal::wrap(object);
  for (const MObject& attribute : type->attributes) {
    const AttributeInfo& info = MHostInternal::objectAs<AttributeObject>(attribute)->info;
    Value value;
    value.number = info.numericDefault;
    value.hasMatrix = info.hasMatrixDefault;
    value.matrix = info.matrixDefault;
    node.values.push_back(value);
  }
  node.incoming.resize(type->attributes.size());
  if (created != nullptr) {
    MHostInternal::setInstanceObject(*created, object);
    created->postConstructor();
  }
  return id;
}

bool HostCore::destroyNode(NodeId id) {
  auto found = nodes_.find(id);
  if (found == nodes_.end()) {
    return false;
  }
  for (auto& entry : nodes_) {
    for (Source& source : entry.second.incoming) {
      if (source.node == id) {
        source = Source();
      }
    }
  }
  // Freed by the module's own deleting destructor.
  delete found->second.instance;
  MHostInternal::objectAs<NodeObject>(found->second.object)->node = -1;
  nodesById_.erase(id);
  nodes_.erase(found);
  return true;
}

std::vector<NodeId> HostCore::nodes() const {
  std::vector<NodeId> ids;
  for (const auto& entry : nodes_) {
    ids.push_back(entry.first);
  }
  return ids;
}

const HostCore::Node* HostCore::findNode(NodeId node) const {
  auto found = nodesById_.find(node);
  return found != nodesById_.end() ? found->second : nullptr;
}

MPxNode* HostCore::instance(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->instance : nullptr;
}

MObject HostCore::nodeObject(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->object : MObject();
}

std::string HostCore::typeNameOf(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->type->info.name : std::string();
}

int HostCore::attributeIndex(NodeId node, const char* name) const {
  const Node* found = findNode(node);
  if (found == nullptr) {
    return -1;
  }
  const auto& attributes = found->type->attributes;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributeInfoOf(attributes[i]).longName == name) {
      return static_cast<int>(i);
    }
  }
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributeInfoOf(attributes[i]).shortName == name) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

MObject HostCore::attributeObject(NodeId node, int attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr || attribute < 0 ||
      attribute >= static_cast<int>(found->type->attributes.size())) {
    return MObject();
  }
  return found->type->attributes[attribute];
}

const AttributeInfo* HostCore::attributeInfo(const Node& node, int attribute) const {
  if (attribute < 0 || attribute >= static_cast<int>(node.type->attributes.size())) {
    return nullptr;
  }
  return &attributeInfoOf(node.type->attributes[attribute]);
}

HostCore::Value* HostCore::settableValue(NodeId node, const std::string& attribute, bool numeric,
                                         const AttributeInfo** info, std::string* error) {
  auto found = nodes_.find(node);
  const int index = attributeIndex(node, attribute);
  if (found == nodes_.end() || index < 0) {
    setError(error, "no attribute \"" + attribute + "\" on node " + std::to_string(node));
    return nullptr;
  }
  *info = attributeInfo(found->second, index);
  if ((*info)->numeric != numeric || !(*info)->writable ||
      found->second.incoming[index].node >= 0) {
    setError(error, "\"" + attribute + "\" is not a writable, unconnected " +
                        (numeric ? "number" : "matrix"));
    return nullptr;
  }
  return &found->second.values[index];
}

bool HostCore::setDouble(NodeId node, const std::string& attribute, double value,
                         std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, true, &info, error);
  if (slot == nullptr) {
    return false;
  }
  slot->number = asStored(*info, value);
  return true;
}

bool HostCore::setMatrix(NodeId node, const std::string& attribute, const MMatrix& value,
                         std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, false, &info, error);
  if (slot == nullptr) {
    return false;
  }
  slot->hasMatrix = true;
  slot->matrix = value;
  return true;
}

bool HostCore::connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
                       const std::string& destinationAttribute, std::string* error) {
  const Node* from = findNode(source);
  auto to = nodes_.find(destination);
  const int fromIndex = attributeIndex(source, sourceAttribute);
  const int toIndex = attributeIndex(destination, destinationAttribute);
  if (from == nullptr || to == nodes_.end() || fromIndex < 0 || toIndex < 0) {
    setError(error, "no plug " + std::to_string(source) + "." + sourceAttribute + " or " +
                        std::to_string(destination) + "." + destinationAttribute);
    return false;
  }
  const AttributeInfo& fromInfo = *attributeInfo(*from, fromIndex);
  const AttributeInfo& toInfo = *attributeInfo(to->second, toIndex);
  if (!fromInfo.connectable || !toInfo.connectable || !toInfo.writable) {
    setError(error,
             "\"" + sourceAttribute + "\" -> \"" + destinationAttribute + "\": not connectable");
    return false;
  }
  if (fromInfo.numeric != toInfo.numeric) {
    setError(error,
             "\"" + sourceAttribute + "\" -> \"" + destinationAttribute + "\": incompatible types");
    return false;
  }
  if (to->second.incoming[toIndex].node >= 0) {
    setError(error, "\"" + destinationAttribute + "\" is already connected");
    return false;
  }
  // Refuse a cycle: the source must not already be fed by the destination.
  std::set<std::pair<NodeId, int>> seen;
  NodeId n = source;
  int a = fromIndex;
  while (n >= 0 && seen.insert({n, a}).second) {
    if (n == destination && a == toIndex) {
      setError(error, "connection would make a cycle");
      return false;
    }
    const Source next = findNode(n)->incoming[a];
    n = next.node;
    a = next.attribute;
  }
  to->second.incoming[toIndex].node = source;
  to->second.incoming[toIndex].attribute = fromIndex;
  return true;
}

bool HostCore::disconnect(NodeId destination, const std::string& destinationAttribute) {
  auto to = nodes_.find(destination);
  const int index = attributeIndex(destination, destinationAttribute);
  if (to == nodes_.end() || index < 0 || to->second.incoming[index].node < 0) {
    return false;
  }
  to->second.incoming[index] = Source();
  return true;
}

// The value a plug reads: through its connection, converted to the reading attribute's type.
const HostCore::Value* HostCore::resolve(NodeId node, int attribute,
                                         const AttributeInfo** sourceInfo) const {
  const Node* found = findNode(node);
  if (found == nullptr || attributeInfo(*found, attribute) == nullptr) {
    return nullptr;
  }
  const Source& source = found->incoming[attribute];
  if (source.node >= 0) {
    return resolve(source.node, source.attribute, sourceInfo);
  }
  *sourceInfo = attributeInfo(*found, attribute);
  return &found->values[attribute];
}

MStatus HostCore::readDouble(NodeId node, int attribute, double& value) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || !info->numeric) {
    return MStatus::kInvalidParameter;
  }
  const Source& source = found->incoming[attribute];
  if (source.node < 0) {
    value = found->values[attribute].number;
    return MStatus::kSuccess;
  }
  double upstream = 0;
  const MStatus status = readDouble(source.node, source.attribute, upstream);
  if (status) {
    value = asStored(*info, upstream);
  }
  return status;
}

MStatus HostCore::readMatrix(NodeId node, int attribute, MMatrix& value) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || info->numeric) {
    return MStatus::kInvalidParameter;
  }
  const AttributeInfo* sourceInfo = nullptr;
  const Value* resolved = resolve(node, attribute, &sourceInfo);
  // A matrix attribute that was never given a value reads as the identity.
  value = resolved->hasMatrix ? resolved->matrix : MMatrix();
  return MStatus::kSuccess;
}

NodeId HostCore::nodeOf(const MObject& object) const {
  const NodeObject* node = MHostInternal::objectAs<NodeObject>(object);
  return node != nullptr ? node->node : -1;
}

int HostCore::attributeIndexOf(NodeId node, const MObject& attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr) {
    return -1;
  }
  const auto& attributes = found->type->attributes;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributes[i] == attribute) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace vistrel_host
