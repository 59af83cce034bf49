#include "host_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <set>

namespace vistrel_host {

namespace {

// MFnData::kMatrix and MFnNumericData's kBoolean, kShort, kFloat and kDouble in the host's
// numbering.
const int kMatrixDataType = 5;
const int kBooleanNumericType = 1;
const int kShortNumericType = 4;
const int kFloatNumericType = 10;
const int kDoubleNumericType = 13;
// MPxNode::kDependNode and kLocatorNode.
const int kDependNodeKind = 0;
const int kLocatorNodeKind = 1;

void setError(std::string* error, const std::string& text) {
  if (error != nullptr) {
    *error = text;
  }
}

// A value as the attribute's type holds it: a float's nearest float, a boolean's truth (not-a-
// number is true, as in C++), a short's (an enumeration's) integer truncated toward zero,
// saturated to the short range, and 0 for not-a-number.
double asStored(const AttributeInfo& info, double value) {
  if (info.type == kBooleanNumericType) {
    return value != 0 ? 1.0 : 0.0;
  }
  if (info.type == kShortNumericType) {
    if (std::isnan(value)) {
      return 0.0;
    }
    return value >= 32767.0 ? 32767.0 : value <= -32768.0 ? -32768.0 : std::trunc(value) + 0.0;
  }
  return info.singlePrecision ? static_cast<double>(static_cast<float>(value)) : value;
}

int aliveAttributes = 0;

bool isShape(int category) {
  return category == VH_CAMERA_NODE || category == VH_PLUGIN_LOCATOR_NODE;
}

// For the attribute lists of registered types, which addAttribute lets only attribute objects
// into: no checked cast on every lookup.
const AttributeInfo& attributeInfoOf(const ObjectRef& attribute) {
  return static_cast<const AttributeObject*>(attribute.get())->info;
}

}  // namespace

bool Matrix4::operator==(const Matrix4& other) const {
  return std::equal(&m[0][0], &m[0][0] + 16, &other.m[0][0]);
}

AttributeObject::AttributeObject() : VhObject(kKind) {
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
    case HostOperation::RegisterCommand:
      return "registerCommand";
    case HostOperation::DeregisterCommand:
      return "deregisterCommand";
    case HostOperation::ModifierDoIt:
      return "MDGModifier::doIt";
    case HostOperation::EnumAttributeCreate:
      return "MFnEnumAttribute::create";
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
  flushUndo();
  while (!nodes_.empty()) {
    destroyNode(nodes_.begin()->first);
  }
  selection_.clear();
  commands_.clear();
  result_.clear();
  types_.clear();
  pending_.reset();
  plugins_.clear();
  nextPlugin_ = 0;
  clearFaults();
  calls_.fill(0);
  nextNode_ = 1;
  defaultResolution_ = -1;
  addBuiltInTypes();
}

std::ostream& HostCore::errorStream() {
  return errors_ != nullptr ? *errors_ : std::cerr;
}

void HostCore::setErrorStream(std::ostream* stream) {
  errors_ = stream;
}

void HostCore::installNodeBridge(int apiVersion, const VhNodeBridge* bridge) {
  nodeBridge_ = bridge;
  bridgeApiVersion_ = apiVersion;
}

void HostCore::installLocatorBridge(int apiVersion, const VhLocatorBridge* bridge) {
  locatorBridge_ = bridge;
  bridgeApiVersion_ = apiVersion;
}

// The host's transform (it holds no matrix: a camera is placed by its shape's world matrix),
// its camera, with the attribute names and defaults of a real camera, so nodes are fed by
// connections, and the render resolution (the host's defaultResolution node is one of these).
void HostCore::addBuiltInTypes() {
  auto transform = std::make_unique<NodeType>();
  transform->info.name = "transform";
  transform->info.id = 0x5846524d;
  transform->info.kind = kDependNodeKind;
  transform->info.category = VH_TRANSFORM_NODE;
  types_.push_back(std::move(transform));

  struct Numeric {
    const char* longName;
    const char* shortName;
    int type;
    double value;
  };
  const auto addNumerics = [](NodeType& type, const std::vector<Numeric>& numerics) {
    for (const Numeric& n : numerics) {
      auto* attribute = new AttributeObject;
      attribute->info.longName = n.longName;
      attribute->info.shortName = n.shortName;
      attribute->info.numeric = true;
      attribute->info.type = n.type;
      attribute->info.singlePrecision = n.type == kFloatNumericType;
      attribute->info.numericDefault = asStored(attribute->info, n.value);
      type.attributes.emplace_back(attribute);
    }
  };

  auto camera = std::make_unique<NodeType>();
  camera->info.name = "camera";
  camera->info.id = 0x4443414d;
  camera->info.kind = kDependNodeKind;
  camera->info.category = VH_CAMERA_NODE;
  auto* worldMatrix = new AttributeObject;
  worldMatrix->info.longName = "worldMatrix";
  worldMatrix->info.shortName = "wm";
  worldMatrix->info.type = kMatrixDataType;
  worldMatrix->info.hasMatrixDefault = true;
  worldMatrix->info.array = true;  // one element per instance; the stand-in has one instance
  camera->attributes.emplace_back(worldMatrix);
  addNumerics(*camera, {{"nearClipPlane", "ncp", kDoubleNumericType, 0.1},
                        {"farClipPlane", "fcp", kDoubleNumericType, 10000.0},
                        {"horizontalFilmAperture", "hfa", kDoubleNumericType, 1.417},
                        {"verticalFilmAperture", "vfa", kDoubleNumericType, 0.945},
                        {"focalLength", "fl", kDoubleNumericType, 35.0}});
  auto* filmFit = new AttributeObject;
  filmFit->info.longName = "filmFit";
  filmFit->info.shortName = "ff";
  filmFit->info.numeric = true;
  filmFit->info.type = kShortNumericType;
  filmFit->info.enumeration = true;
  filmFit->info.enumFields = {{"Fill", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Overscan", 3}};
  camera->attributes.emplace_back(filmFit);
  addNumerics(*camera, {{"lensSqueezeRatio", "lsr", kDoubleNumericType, 1.0},
                        {"horizontalFilmOffset", "hfo", kDoubleNumericType, 0.0},
                        {"verticalFilmOffset", "vfo", kDoubleNumericType, 0.0},
                        {"cameraScale", "cs", kDoubleNumericType, 1.0},
                        {"orthographic", "o", kBooleanNumericType, 0.0},
                        {"orthographicWidth", "ow", kDoubleNumericType, 30.0}});
  types_.push_back(std::move(camera));

  auto resolution = std::make_unique<NodeType>();
  resolution->info.name = "resolution";
  resolution->info.id = 0x52524553;
  resolution->info.kind = kDependNodeKind;
  // 640 x 480; the stand-in keeps the ratio as a value of its own, not derived from a size.
  addNumerics(*resolution, {{"deviceAspectRatio", "dar", kFloatNumericType, 640.0 / 480.0}});
  types_.push_back(std::move(resolution));
}

NodeId HostCore::defaultResolution() {
  if (findNode(defaultResolution_) == nullptr) {
    defaultResolution_ = createNode("resolution", nullptr);
    rename(defaultResolution_, "defaultResolution");
  }
  return defaultResolution_;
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
  if (const int failure = fault(HostOperation::RegisterNode)) {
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
  if (const int failure = fault(HostOperation::DeregisterNode)) {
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
  if (const int failure = fault(HostOperation::AddAttribute)) {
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

int HostCore::fault(HostOperation op) {
  const int index = static_cast<int>(op);
  ++calls_[index];
  std::optional<Fault>& rule = faults_[index];
  if (!rule) {
    return VH_SUCCESS;
  }
  if (rule->skip > 0) {
    --rule->skip;
    return VH_SUCCESS;
  }
  const int code = rule->code;
  if (rule->times > 0 && --rule->times == 0) {
    rule.reset();
  }
  return code;
}

void HostCore::injectFault(HostOperation op, int nth, int times, int code) {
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

NodeId HostCore::makeNode(const std::string& typeName, unsigned typeId, bool byId,
                          std::string* error) {
  NodeType* type = nullptr;
  for (const auto& known : types_) {
    if (byId ? known->info.id == typeId : known->info.name == typeName) {
      type = known.get();
    }
  }
  const std::string label = byId ? "type id " + std::to_string(typeId) : "\"" + typeName + "\"";
  if (type == nullptr) {
    setError(error, "unknown node type " + label);
    return -1;
  }
  if (type->creator != nullptr && nodeBridge_ == nullptr) {
    setError(error, "no host SDK is loaded to create " + label);
    return -1;
  }
  const NodeId id = nextNode_;
  auto* object = new NodeObject;
  object->node = id;
  ObjectRef objectRef(object);
  void* created = nullptr;
  if (type->creator != nullptr) {
    created = nodeBridge_->createNode(type->creator, object);
    if (created == nullptr) {
      setError(error, "the creator of " + label + " returned no node");
      object->node = -1;
      return -1;
    }
  }
  ++nextNode_;
  auto node = std::make_unique<Node>();
  node->type = type;
  node->id = id;
  node->instance = created;
  node->object = objectRef;
  for (const ObjectRef& attribute : type->attributes) {
    const AttributeInfo& info = attributeInfoOf(attribute);
    Value value;
    value.number = info.numericDefault;
    value.components = info.componentDefaults;
    value.hasMatrix = info.hasMatrixDefault;
    value.matrix = info.matrixDefault;
    node->values.push_back(value);
  }
  node->incoming.resize(type->attributes.size());
  ++type->liveNodes;
  nodes_[id] = std::move(node);
  return id;
}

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

void HostCore::placeNode(NodeId id, NodeId parent, const std::string& name) {
  Node* node = findNode(id);
  if (node == nullptr || node->inScene) {
    return;
  }
  node->inScene = true;
  node->name = freeName(name.empty() ? node->type->info.name + "1" : name);
  claimName(node->name, id);
  if (Node* above = findNode(parent)) {
    node->parent = parent;
    above->children.push_back(id);
  }
}

void HostCore::unplaceNode(NodeId id) {
  Node* node = findNode(id);
  if (node == nullptr || !node->inScene) {
    return;
  }
  if (Node* above = findNode(node->parent)) {
    auto& siblings = above->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), id), siblings.end());
  }
  node->parent = -1;
  releaseName(node->name);
  node->name.clear();
  node->inScene = false;
  selection_.erase(std::remove(selection_.begin(), selection_.end(), id), selection_.end());
}

bool HostCore::inScene(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr && node->inScene;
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

NodeId HostCore::parentOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr ? node->parent : -1;
}

std::vector<NodeId> HostCore::childrenOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr ? node->children : std::vector<NodeId>();
}

int HostCore::categoryOf(NodeId id) const {
  const Node* node = findNode(id);
  return node != nullptr ? node->type->info.category : VH_NOT_A_NODE;
}

NodeId HostCore::createNode(const std::string& typeName, std::string* error) {
  const NodeId id = makeNode(typeName, 0, false, error);
  if (id < 0) {
    return id;
  }
  if (!isShape(categoryOf(id))) {
    placeNode(id, -1, "");
    return id;
  }
  std::string transformName = "transform1";
  std::string shapeName = typeName + "1";
  if (typeName == "camera") {
    // As the host's camera command names them: one number for both.
    int n = std::max(firstFreeNumber("camera"), firstFreeNumber("cameraShape"));
    while (names_.count("camera" + std::to_string(n)) != 0 ||
           names_.count("cameraShape" + std::to_string(n)) != 0) {
      ++n;
    }
    transformName = "camera" + std::to_string(n);
    shapeName = "cameraShape" + std::to_string(n);
  }
  const NodeId transform = makeNode("transform", 0, false, error);
  placeNode(transform, -1, transformName);
  placeNode(id, transform, shapeName);
  return id;
}

std::vector<std::string> HostCore::describeScene() const {
  std::vector<std::string> lines;
  std::vector<std::string> links;
  for (const NodeId id : nodes()) {
    const Node& node = *findNode(id);
    std::string line = node.name + " " + node.type->info.name;
    if (node.parent >= 0) {
      line += " under " + nameOf(node.parent);
    }
    lines.push_back(line);
    for (int i = 0; i < static_cast<int>(node.incoming.size()); ++i) {
      const Source& source = node.incoming[i];
      if (source.node < 0) {
        continue;
      }
      const Node& from = *findNode(source.node);
      const AttributeInfo& fromInfo = *attributeInfo(from, source.attribute);
      links.push_back(from.name + "." + fromInfo.longName + (fromInfo.array ? "[0]" : "") + " -> " +
                      node.name + "." + attributeInfo(node, i)->longName);
    }
  }
  std::sort(lines.begin(), lines.end());
  std::sort(links.begin(), links.end());
  lines.insert(lines.end(), links.begin(), links.end());
  return lines;
}

std::vector<NodeId> HostCore::activeSelection() const {
  return selection_;
}

void HostCore::setActiveSelection(const std::vector<NodeId>& nodes) {
  selection_.clear();
  for (const NodeId id : nodes) {
    if (inScene(id) && std::find(selection_.begin(), selection_.end(), id) == selection_.end()) {
      selection_.push_back(id);
    }
  }
}

// Forgets the connection into the destination's attribute, on both of its ends.
void HostCore::unlink(Node& destination, int attribute) {
  Source& source = destination.incoming[attribute];
  if (source.node < 0) {
    return;
  }
  if (Node* from = findNode(source.node)) {
    const NodeId self = nodeOf(destination.object.get());
    auto& out = from->outgoing;
    const auto link = std::find_if(out.begin(), out.end(), [&](const Destination& d) {
      return d.node == self && d.attribute == attribute;
    });
    if (link != out.end()) {
      out.erase(link);
    }
  }
  source = Source();
}

bool HostCore::destroyNode(NodeId id) {
  auto found = nodes_.find(id);
  if (found == nodes_.end()) {
    return false;
  }
  const NodeId parent = found->second->parent;
  for (const NodeId child : std::vector<NodeId>(found->second->children)) {
    destroyNode(child);
  }
  found = nodes_.find(id);
  if (found == nodes_.end()) {
    return true;  // it went with its last child
  }
  unplaceNode(id);
  Node& node = *found->second;
  for (int i = 0; i < static_cast<int>(node.incoming.size()); ++i) {
    unlink(node, i);
  }
  for (const Destination& d : node.outgoing) {
    if (Node* reader = findNode(d.node)) {
      reader->incoming[d.attribute] = Source();
    }
  }
  // Freed by the module's own deleting destructor.
  if (node.instance != nullptr && nodeBridge_ != nullptr) {
    nodeBridge_->destroyNode(node.instance);
  }
  node.object.as<NodeObject>()->node = -1;
  --node.type->liveNodes;
  nodes_.erase(found);
  const Node* above = findNode(parent);
  if (above != nullptr && above->children.empty() &&
      above->type->info.category == VH_TRANSFORM_NODE) {
    destroyNode(parent);
  }
  return true;
}

std::vector<NodeId> HostCore::nodes() const {
  std::vector<NodeId> ids;
  ids.reserve(nodes_.size());
  for (const auto& entry : nodes_) {
    if (entry.second->inScene) {
      ids.push_back(entry.first);
    }
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

HostCore::Node* HostCore::findNode(NodeId node) const {
  auto found = nodes_.find(node);
  return found != nodes_.end() ? found->second.get() : nullptr;
}

void* HostCore::instance(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->instance : nullptr;
}

VhObject* HostCore::nodeObject(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->object.get() : nullptr;
}

std::string HostCore::typeNameOf(NodeId node) const {
  const Node* found = findNode(node);
  return found != nullptr ? found->type->info.name : std::string();
}

int HostCore::attributeIndex(NodeId node, const char* name) const {
  const Node* found = findNode(node);
  if (found == nullptr || name == nullptr) {
    return -1;
  }
  // An array attribute's element 0, as a user names it ("worldMatrix[0]"), is the attribute: the
  // stand-in keeps one element.
  const std::size_t length = std::strlen(name);
  if (length > 3 && std::strcmp(name + length - 3, "[0]") == 0) {
    const int array = attributeIndex(node, std::string(name, length - 3).c_str());
    return array >= 0 && attributeInfo(*found, array)->array ? array : -1;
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

VhObject* HostCore::attributeObject(NodeId node, int attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr || attribute < 0 ||
      attribute >= static_cast<int>(found->type->attributes.size())) {
    return nullptr;
  }
  return found->type->attributes[attribute].get();
}

const AttributeInfo* HostCore::attributeInfo(const Node& node, int attribute) const {
  if (attribute < 0 || attribute >= static_cast<int>(node.type->attributes.size())) {
    return nullptr;
  }
  return &attributeInfoOf(node.type->attributes[attribute]);
}

HostCore::Value* HostCore::settableValue(NodeId node, const std::string& attribute, bool numeric,
                                         int components, const AttributeInfo** info,
                                         std::string* error) {
  Node* found = findNode(node);
  const int index = attributeIndex(node, attribute);
  if (found == nullptr || index < 0) {
    setError(error, "no attribute \"" + attribute + "\" on node " + std::to_string(node));
    return nullptr;
  }
  *info = attributeInfo(*found, index);
  if ((*info)->numeric != numeric || (*info)->components != components || !(*info)->writable ||
      found->incoming[index].node >= 0) {
    setError(error, "\"" + attribute + "\" is not a writable, unconnected " +
                        (!numeric          ? "matrix"
                         : components == 1 ? "number"
                                           : "colour"));
    return nullptr;
  }
  return &found->values[index];
}

bool HostCore::setDouble(NodeId node, const std::string& attribute, double value,
                         std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, true, 1, &info, error);
  if (slot == nullptr) {
    return false;
  }
  slot->number = asStored(*info, value);
  return true;
}

bool HostCore::setComponents(NodeId node, const std::string& attribute,
                             const std::array<double, 3>& value, std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, true, 3, &info, error);
  if (slot == nullptr) {
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    slot->components[i] = asStored(*info, value[i]);
  }
  return true;
}

bool HostCore::setMatrix(NodeId node, const std::string& attribute, const Matrix4& value,
                         std::string* error) {
  const AttributeInfo* info = nullptr;
  Value* slot = settableValue(node, attribute, false, 1, &info, error);
  if (slot == nullptr) {
    return false;
  }
  slot->hasMatrix = true;
  slot->matrix = value;
  return true;
}

bool HostCore::connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
                       const std::string& destinationAttribute, std::string* error) {
  const int fromIndex = attributeIndex(source, sourceAttribute);
  const int toIndex = attributeIndex(destination, destinationAttribute);
  if (fromIndex < 0 || toIndex < 0) {
    setError(error, "no plug " + std::to_string(source) + "." + sourceAttribute + " or " +
                        std::to_string(destination) + "." + destinationAttribute);
    return false;
  }
  return connect(source, fromIndex, destination, toIndex, error);
}

bool HostCore::connect(NodeId source, int fromIndex, NodeId destination, int toIndex,
                       std::string* error) {
  Node* from = findNode(source);
  Node* to = findNode(destination);
  if (from == nullptr || to == nullptr || attributeInfo(*from, fromIndex) == nullptr ||
      attributeInfo(*to, toIndex) == nullptr) {
    setError(error, "no such plug");
    return false;
  }
  const std::string sourceAttribute = attributeInfo(*from, fromIndex)->longName;
  const std::string destinationAttribute = attributeInfo(*to, toIndex)->longName;
  const AttributeInfo& fromInfo = *attributeInfo(*from, fromIndex);
  const AttributeInfo& toInfo = *attributeInfo(*to, toIndex);
  if (!fromInfo.connectable || !toInfo.connectable || !toInfo.writable) {
    setError(error,
             "\"" + sourceAttribute + "\" -> \"" + destinationAttribute + "\": not connectable");
    return false;
  }
  if (fromInfo.numeric != toInfo.numeric || fromInfo.components != toInfo.components) {
    setError(error,
             "\"" + sourceAttribute + "\" -> \"" + destinationAttribute + "\": incompatible types");
    return false;
  }
  if (to->incoming[toIndex].node >= 0) {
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
  to->incoming[toIndex].node = source;
  to->incoming[toIndex].attribute = fromIndex;
  from->outgoing.push_back({destination, toIndex});
  return true;
}

bool HostCore::disconnect(NodeId destination, const std::string& destinationAttribute) {
  return disconnect(destination, attributeIndex(destination, destinationAttribute));
}

bool HostCore::disconnect(NodeId destination, int index) {
  Node* to = findNode(destination);
  if (to == nullptr || attributeInfo(*to, index) == nullptr) {
    return false;
  }
  if (to->incoming[index].node < 0) {
    return false;
  }
  unlink(*to, index);
  return true;
}

// The value a plug reads: through its connections to the attribute that holds it.
const HostCore::Value* HostCore::resolve(NodeId node, int attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr || attributeInfo(*found, attribute) == nullptr) {
    return nullptr;
  }
  const Source& source = found->incoming[attribute];
  if (source.node >= 0) {
    return resolve(source.node, source.attribute);
  }
  return &found->values[attribute];
}

int HostCore::readDouble(NodeId node, int attribute, double& value) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || !info->numeric || info->components != 1) {
    return VH_INVALID_PARAMETER;
  }
  const Source& source = found->incoming[attribute];
  if (source.node < 0) {
    value = found->values[attribute].number;
    return VH_SUCCESS;
  }
  double upstream = 0;
  const int status = readDouble(source.node, source.attribute, upstream);
  if (status == VH_SUCCESS) {
    value = asStored(*info, upstream);
  }
  return status;
}

int HostCore::readMatrix(NodeId node, int attribute, Matrix4& value) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || info->numeric) {
    return VH_INVALID_PARAMETER;
  }
  const Value* resolved = resolve(node, attribute);
  // A matrix attribute that was never given a value reads as the identity.
  value = resolved->hasMatrix ? resolved->matrix : Matrix4();
  return VH_SUCCESS;
}

int HostCore::readComponents(NodeId node, int attribute, std::array<double, 3>& value) const {
  const Node* found = findNode(node);
  const AttributeInfo* info = found != nullptr ? attributeInfo(*found, attribute) : nullptr;
  if (info == nullptr || !info->numeric || info->components != 3) {
    return VH_INVALID_PARAMETER;
  }
  value = resolve(node, attribute)->components;
  return VH_SUCCESS;
}

NodeId HostCore::nodeOf(const VhObject* object) const {
  const NodeObject* node = objectAs<NodeObject>(object);
  return node != nullptr ? node->node : -1;
}

int HostCore::attributeIndexOf(NodeId node, const VhObject* attribute) const {
  const Node* found = findNode(node);
  if (found == nullptr) {
    return -1;
  }
  const auto& attributes = found->type->attributes;
  for (std::size_t i = 0; i < attributes.size(); ++i) {
    if (attributes[i].get() == attribute) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

ModifierObject::~ModifierObject() {
  // Nodes it made that are not in the scene (never done, or undone) are the modifier's.
  HostCore& core = HostCore::instance();
  for (const Step& step : steps) {
    if (step.kind == Step::Create && !core.inScene(step.node)) {
      core.destroyNode(step.node);
    }
  }
}

int HostCore::registerCommand(const PluginObject* owner, const char* name, void* creator) {
  if (const int failure = fault(HostOperation::RegisterCommand)) {
    return failure;
  }
  if (owner == nullptr || creator == nullptr || name == nullptr || *name == '\0') {
    return VH_INVALID_PARAMETER;
  }
  for (const Command& command : commands_) {
    if (command.name == name) {
      return VH_FAILURE;
    }
  }
  commands_.push_back({name, creator, owner->plugin});
  return VH_SUCCESS;
}

int HostCore::deregisterCommand(const PluginObject* owner, const char* name) {
  if (const int failure = fault(HostOperation::DeregisterCommand)) {
    return failure;
  }
  const auto found = std::find_if(commands_.begin(), commands_.end(), [&](const Command& c) {
    return name != nullptr && c.name == name;
  });
  if (owner == nullptr || found == commands_.end() || found->plugin != owner->plugin) {
    return VH_INVALID_PARAMETER;
  }
  commands_.erase(found);
  return VH_SUCCESS;
}

std::vector<std::string> HostCore::commandNames(PluginId plugin) const {
  std::vector<std::string> names;
  for (const Command& command : commands_) {
    if (plugin < 0 || command.plugin == plugin) {
      names.push_back(command.name);
    }
  }
  return names;
}

void HostCore::display(int severity, const std::string& text) {
  static const char* const kPrefixes[] = {"", "Warning: ", "Error: "};
  errorStream() << kPrefixes[severity >= VH_INFO && severity <= VH_ERROR ? severity : VH_INFO]
                << text << '\n';
  errorStream().flush();
}

CommandOutcome HostCore::runCommand(const std::string& name,
                                    const std::vector<std::string>& words) {
  CommandOutcome outcome;
  const auto found = std::find_if(commands_.begin(), commands_.end(),
                                  [&](const Command& c) { return c.name == name; });
  if (found == commands_.end() || commandBridge_ == nullptr) {
    display(VH_ERROR, "Cannot find procedure \"" + name + "\".");
    outcome.status = VH_FAILURE;
    return outcome;
  }
  const DoneCommand command = {commandBridge_->create(found->creator), found->plugin};
  if (command.instance == nullptr) {
    outcome.status = VH_FAILURE;
    return outcome;
  }
  auto* args = new ArgListObject;
  args->words = words;
  const ObjectRef argsRef(args);
  result_.clear();
  outcome.status = commandBridge_->doIt(command.instance, args);
  outcome.result = result_;
  if (outcome.status == VH_SUCCESS && commandBridge_->isUndoable(command.instance) != 0) {
    for (const DoneCommand& undone : redo_) {
      destroyDoneCommand(undone);
    }
    redo_.clear();
    undo_.push_back(command);
  } else {
    commandBridge_->destroy(command.instance);
  }
  return outcome;
}

bool HostCore::undo(int* status) {
  if (undo_.empty()) {
    return false;
  }
  const DoneCommand command = undo_.back();
  undo_.pop_back();
  const int code = commandBridge_->undoIt(command.instance);
  if (status != nullptr) {
    *status = code;
  }
  redo_.push_back(command);
  return true;
}

bool HostCore::redo(int* status) {
  if (redo_.empty()) {
    return false;
  }
  const DoneCommand command = redo_.back();
  redo_.pop_back();
  const int code = commandBridge_->redoIt(command.instance);
  if (status != nullptr) {
    *status = code;
  }
  undo_.push_back(command);
  return true;
}

void HostCore::destroyDoneCommand(const DoneCommand& done) {
  if (commandBridge_ != nullptr) {
    commandBridge_->destroy(done.instance);
  }
}

void HostCore::flushUndo(PluginId plugin) {
  for (std::vector<DoneCommand>* queue : {&undo_, &redo_}) {
    std::vector<DoneCommand> kept;
    for (const DoneCommand& done : *queue) {
      if (plugin < 0 || done.plugin == plugin) {
        destroyDoneCommand(done);
      } else {
        kept.push_back(done);
      }
    }
    *queue = kept;
  }
}

}  // namespace vistrel_host
