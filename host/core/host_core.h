// The stand-in host's own state, behind its C interface (host_api.h): registered node types,
// nodes with their attribute values and connections, plug-in objects, the fault table and the
// host's error output. The runtime uses it directly; plug-in code never sees it. One per process,
// shared by every SDK version, and free of the SDK's classes, so it builds with the compiler of
// the runtime whatever ABI the SDK libraries are built in.
#ifndef VISTREL_HOST_CORE_H
#define VISTREL_HOST_CORE_H

#include "host_api.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#define VISTREL_CORE_EXPORT VH_API

namespace vistrel_host {

// The host operations a plug-in calls that tests can make fail.
enum class HostOperation {
  RegisterNode = VH_OP_REGISTER_NODE,
  DeregisterNode = VH_OP_DEREGISTER_NODE,
  NumericAttributeCreate = VH_OP_NUMERIC_ATTRIBUTE_CREATE,
  TypedAttributeCreate = VH_OP_TYPED_ATTRIBUTE_CREATE,
  SetStorable = VH_OP_SET_STORABLE,
  SetConnectable = VH_OP_SET_CONNECTABLE,
  AddAttribute = VH_OP_ADD_ATTRIBUTE,
  FindPlug = VH_OP_FIND_PLUG,
  GetValue = VH_OP_GET_VALUE,
  ThisMObject = VH_OP_THIS_MOBJECT,
  MatrixData = VH_OP_MATRIX_DATA,
  RegisterCommand = VH_OP_REGISTER_COMMAND,
  DeregisterCommand = VH_OP_DEREGISTER_COMMAND,
  ModifierDoIt = VH_OP_MODIFIER_DO_IT,
  EnumAttributeCreate = VH_OP_ENUM_ATTRIBUTE_CREATE,
};
const int kHostOperationCount = VH_OP_COUNT;
VISTREL_CORE_EXPORT const char* operationName(HostOperation op);

// A status in MStatus's numbering: true exactly on success.
class HostStatus {
 public:
  HostStatus(int code = VH_SUCCESS) : code_(code) {}  // NOLINT: codes convert, as MStatus's do
  operator bool() const { return code_ == VH_SUCCESS; }
  int statusCode() const { return code_; }
  bool operator==(const HostStatus& other) const { return code_ == other.code_; }
  bool operator!=(const HostStatus& other) const { return code_ != other.code_; }
  bool operator==(int code) const { return code_ == code; }
  bool operator!=(int code) const { return code_ != code; }

 private:
  int code_;
};

// A 4x4 matrix in the host's convention (row vectors, translation in row 3); identity by default.
struct Matrix4 {
  double m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  bool operator==(const Matrix4& other) const;
};

// An attribute as created through a function set, with the host's default flags.
struct AttributeInfo {
  std::string longName;
  std::string shortName;
  bool numeric = false;
  int type = 0;  // MFnNumericData::Type when numeric, else MFnData::Type
  bool singlePrecision = false;
  double numericDefault = 0;
  // A colour (MFnNumericAttribute::createColor) holds three single-precision numbers; every
  // other numeric attribute holds one.
  int components = 1;
  std::array<double, 3> componentDefaults{};
  bool usedAsColor = false;
  // An enumeration (MFnEnumAttribute) holds its index as a number; its fields by index.
  bool enumeration = false;
  std::vector<std::pair<std::string, int>> enumFields;
  bool hasMatrixDefault = false;
  Matrix4 matrixDefault;
  bool readable = true;
  bool writable = true;
  bool storable = true;
  bool connectable = true;
  bool keyable = false;
  bool hidden = false;
  bool cached = true;
  bool array = false;
};

using NodeId = int;
using PluginId = int;

// What one MFnPlugin construction was given.
struct PluginFunctionSetRecord {
  std::string vendor;
  std::string version;
  std::string requiredApiVersion;
};

struct NodeTypeInfo {
  std::string name;
  unsigned int id = 0;
  int kind = 0;                       // MPxNode::Type
  int category = VH_DEPENDENCY_NODE;  // VhNodeCategory
  bool hasClassification = false;
  std::string classification;
  std::vector<AttributeInfo> attributes;  // in the order they were added
  PluginId plugin = -1;                   // -1 for the host's built-in types
};

// What a command run answers: its status, its string-array result and what it displayed.
struct CommandOutcome {
  int status = VH_SUCCESS;
  std::vector<std::string> result;
};

// Behind M3dView::beginGL and endGL.
class HostViewBinding {
 public:
  virtual void beginGL() = 0;
  virtual void endGL() = 0;

 protected:
  ~HostViewBinding() = default;
};

}  // namespace vistrel_host

// Whatever a handle (MObject, MPlug, a function set) refers to; shared by reference count.
// Each says what it is, so a handle is checked without a dynamic_cast on every plug read.
struct VhObject {
  explicit VhObject(int k) : kind(k) {}
  virtual ~VhObject() = default;
  VhObject(const VhObject&) = delete;
  VhObject& operator=(const VhObject&) = delete;
  const int kind;  // VhObjectKind
  int refs = 0;
};

namespace vistrel_host {

struct VISTREL_CORE_EXPORT AttributeObject : VhObject {
  static const int kKind = VH_ATTRIBUTE;
  AttributeObject();
  ~AttributeObject() override;
  AttributeInfo info;
  static int alive();  // attribute objects in existence, the built-in types' included
};
struct NodeObject : VhObject {
  static const int kKind = VH_NODE;
  NodeObject() : VhObject(kKind) {}
  NodeId node = -1;  // -1 once the node is gone
};
struct MatrixDataObject : VhObject {
  static const int kKind = VH_MATRIX_DATA;
  MatrixDataObject() : VhObject(kKind) {}
  Matrix4 matrix;
};
struct NumericDataObject : VhObject {
  static const int kKind = VH_NUMERIC_DATA;
  NumericDataObject() : VhObject(kKind) {}
  std::array<double, 3> values{};
};
struct PluginObject : VhObject {
  static const int kKind = VH_PLUGIN;
  PluginObject() : VhObject(kKind) {}
  PluginId plugin = -1;
  std::vector<PluginFunctionSetRecord> functionSets;
};
struct ArgListObject : VhObject {
  static const int kKind = VH_ARG_LIST;
  ArgListObject() : VhObject(kKind) {}
  std::vector<std::string> words;
};
struct PlugObject : VhObject {
  static const int kKind = VH_PLUG;
  PlugObject() : VhObject(kKind) {}
  NodeId node = -1;
  int attribute = -1;  // index in the node type's attributes
};

// An owning reference to a host object.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(VhObject* object) : object_(object) { vh_retain(object_); }
  ObjectRef(const ObjectRef& other) : ObjectRef(other.object_) {}
  ObjectRef& operator=(const ObjectRef& other) {
    ObjectRef copy(other);
    std::swap(object_, copy.object_);
    return *this;
  }
  ~ObjectRef() { vh_release(object_); }
  VhObject* get() const { return object_; }
  template <class T>
  T* as() const {
    return object_ != nullptr && object_->kind == T::kKind ? static_cast<T*>(object_) : nullptr;
  }

 private:
  VhObject* object_ = nullptr;
};

struct SelectionListObject : VhObject {
  static const int kKind = VH_SELECTION_LIST;
  SelectionListObject() : VhObject(kKind) {}
  std::vector<ObjectRef> nodes;
};

// What a modifier will do, has done, and undoes in reverse.
struct VISTREL_CORE_EXPORT ModifierObject : VhObject {
  static const int kKind = VH_MODIFIER;
  ModifierObject() : VhObject(kKind) {}
  ~ModifierObject() override;
  struct Step {
    enum Kind { Create, Rename, Connect } kind = Create;
    NodeId node = -1;
    NodeId parent = -1;       // Create
    std::string name;         // Rename: the name asked for
    std::string previous;     // Rename, once done: the name it replaced
    int attribute = -1;       // Connect: the source's
    NodeId destination = -1;  // Connect
    int destinationAttribute = -1;
  };
  std::vector<Step> steps;
  std::size_t done = 0;  // steps done, from the first
};

template <class T>
T* objectAs(const VhObject* object) {
  return object != nullptr && object->kind == T::kKind
             ? static_cast<T*>(const_cast<VhObject*>(object))
             : nullptr;
}

class VISTREL_CORE_EXPORT HostCore {
 public:
  static HostCore& instance();

  // Destroys every node and forgets every type, plug-in object, fault and count.
  void reset();

  // The host's error output (MStatus::perror); standard error unless redirected (null restores).
  std::ostream& errorStream();
  void setErrorStream(std::ostream* stream);

  // What the host calls in plug-in code, as the SDK libraries installed it.
  const VhNodeBridge* nodeBridge() const { return nodeBridge_; }
  const VhLocatorBridge* locatorBridge() const { return locatorBridge_; }
  int bridgeApiVersion() const { return bridgeApiVersion_; }
  void installNodeBridge(int apiVersion, const VhNodeBridge* bridge);
  void installLocatorBridge(int apiVersion, const VhLocatorBridge* bridge);
  void installCommandBridge(const VhCommandBridge* bridge) { commandBridge_ = bridge; }

  // Plug-in objects, one per loaded module (or per in-process registrant).
  ObjectRef newPluginObject(PluginId& id);
  // Forgets a plug-in object once its module is unloaded.
  void releasePluginObject(PluginId id);
  const PluginObject* plugin(PluginId id) const;

  // Behind MFnPlugin and MPxNode::addAttribute.
  int registerNodeBegin(const PluginObject* owner, const char* typeName, unsigned typeId,
                        void* creator, bool hasInitializer, int kind, const char* classification);
  int registerNodeEnd(int initializerStatus);
  int deregisterNode(const PluginObject* owner, unsigned typeId);
  int addAttribute(VhObject* attribute);

  // Fault table. fault() counts a call of the operation and says whether it is to fail.
  int fault(HostOperation op);
  void injectFault(HostOperation op, int nth, int times, int code);
  void clearFaults();
  int calls(HostOperation op) const;

  // Commands, run with the words they were given; one that succeeds and is undoable goes on the
  // undo queue (and the redo queue is flushed). Undo and redo answer false with nothing to do.
  int registerCommand(const PluginObject* owner, const char* name, void* creator);
  int deregisterCommand(const PluginObject* owner, const char* name);
  std::vector<std::string> commandNames(PluginId plugin = -1) const;  // all, or one plug-in's
  CommandOutcome runCommand(const std::string& name, const std::vector<std::string>& words);
  bool undo(int* status = nullptr);
  bool redo(int* status = nullptr);
  // Deletes the commands on both queues (all, or those of one plug-in), as a host does before
  // the plug-in goes: the nodes they made stay as they are.
  void flushUndo(PluginId plugin = -1);
  std::size_t undoDepth() const { return undo_.size(); }
  void clearResult() { result_.clear(); }
  void appendResult(const std::string& text) { result_.push_back(text); }
  void display(int severity, const std::string& text);

  // Types.
  std::vector<std::string> typeNames() const;
  std::optional<NodeTypeInfo> typeInfo(const std::string& name) const;
  std::vector<std::string> typeNamesOf(PluginId plugin) const;

  // Nodes. A node is destroyed in constant time, however many the scene holds. A shape type
  // (a camera, a locator) comes with a transform above it: "camera1" above "cameraShape1", or
  // "transform1" above "vistrelNode1"; createNode answers the shape. Destroying a node destroys
  // what is below it, and a shape's transform when nothing else is below that.
  NodeId createNode(const std::string& typeName, std::string* error);
  bool destroyNode(NodeId node);
  std::vector<NodeId> nodes() const;  // in the scene, in the order they were made
  // A node out of the scene (for a modifier): no name, no parent, not in nodes().
  NodeId makeNode(const std::string& typeName, unsigned typeId, bool byId, std::string* error);
  void placeNode(NodeId node, NodeId parent, const std::string& name);
  void unplaceNode(NodeId node);
  bool inScene(NodeId node) const;
  std::string nameOf(NodeId node) const;
  // Gives the node the name, or, when another node has it, the name with the first free number.
  std::string rename(NodeId node, const std::string& name);
  NodeId nodeNamed(const std::string& name) const;  // -1
  NodeId parentOf(NodeId node) const;               // -1 at the world
  std::vector<NodeId> childrenOf(NodeId node) const;
  int categoryOf(NodeId node) const;  // VhNodeCategory
  // The scene as text: a line per node ("name type [under parent]"), then a line per connection
  // ("a.attr -> b.attr"), each sorted.
  std::vector<std::string> describeScene() const;

  // The active selection: nodes, in order; those that leave the scene leave it.
  std::vector<NodeId> activeSelection() const;
  void setActiveSelection(const std::vector<NodeId>& nodes);
  void* instance(NodeId node) const;  // the plug-in's MPxNode*, null for the host's own nodes
  VhObject* nodeObject(NodeId node) const;
  std::string typeNameOf(NodeId node) const;
  int attributeIndex(NodeId node, const char* name) const;  // long or short name; -1
  int attributeIndex(NodeId node, const std::string& name) const {
    return attributeIndex(node, name.c_str());
  }
  VhObject* attributeObject(NodeId node, int attribute) const;

  // Values and connections.
  bool setDouble(NodeId node, const std::string& attribute, double value, std::string* error);
  bool setMatrix(NodeId node, const std::string& attribute, const Matrix4& value,
                 std::string* error);
  // A colour's three numbers.
  bool setComponents(NodeId node, const std::string& attribute, const std::array<double, 3>& value,
                     std::string* error);
  bool connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
               const std::string& destinationAttribute, std::string* error);
  bool disconnect(NodeId destination, const std::string& destinationAttribute);
  bool connect(NodeId source, int sourceAttribute, NodeId destination, int destinationAttribute,
               std::string* error);
  bool disconnect(NodeId destination, int destinationAttribute);
  int readDouble(NodeId node, int attribute, double& value) const;
  int readMatrix(NodeId node, int attribute, Matrix4& value) const;
  int readComponents(NodeId node, int attribute, std::array<double, 3>& value) const;
  // The built-in defaultResolution node, made the first time it is asked for (and again after
  // a reset).
  NodeId defaultResolution();
  NodeId nodeOf(const VhObject* object) const;  // -1 if not a live node
  int attributeIndexOf(NodeId node, const VhObject* attribute) const;

 private:
  struct NodeType {
    NodeTypeInfo info;
    void* creator = nullptr;
    std::vector<ObjectRef> attributes;
    int liveNodes = 0;
  };
  struct Value {
    double number = 0;
    std::array<double, 3> components{};
    bool hasMatrix = false;
    Matrix4 matrix;
  };
  struct Source {
    NodeId node = -1;
    int attribute = -1;
  };
  struct Destination {
    NodeId node;
    int attribute;
  };
  struct Node {
    NodeType* type = nullptr;
    NodeId id = -1;
    std::string name;  // empty out of the scene
    bool inScene = false;
    NodeId parent = -1;
    std::vector<NodeId> children;
    void* instance = nullptr;
    ObjectRef object;
    std::vector<Value> values;
    std::vector<Source> incoming;
    std::vector<Destination> outgoing;  // what reads from this node, so removal is local
  };
  struct Fault {
    int skip = 0;
    int times = 1;  // -1: every call from then on
    int code = VH_FAILURE;
  };

  struct Command {
    std::string name;
    void* creator = nullptr;
    PluginId plugin = -1;
  };
  struct DoneCommand {
    void* instance;
    PluginId plugin;
  };

  HostCore();
  void addBuiltInTypes();
  std::string freeName(const std::string& wanted) const;
  int firstFreeNumber(const std::string& stem) const;
  void claimName(const std::string& name, NodeId id);
  void releaseName(const std::string& name);
  void destroyDoneCommand(const DoneCommand& done);
  // The stored value of a settable attribute of the given kind, or null with the reason.
  Value* settableValue(NodeId node, const std::string& attribute, bool numeric, int components,
                       const AttributeInfo** info, std::string* error);
  NodeType* findType(const std::string& name) const;
  Node* findNode(NodeId node) const;
  const AttributeInfo* attributeInfo(const Node& node, int attribute) const;
  const Value* resolve(NodeId node, int attribute) const;
  void unlink(Node& destination, int attribute);

  std::vector<std::unique_ptr<NodeType>> types_;
  std::unique_ptr<NodeType> pending_;  // the type whose initializer is running
  // Hashed by id: an MObject leads to its node, and a node goes, in constant time.
  std::unordered_map<NodeId, std::unique_ptr<Node>> nodes_;
  std::unordered_map<std::string, NodeId> names_;
  // Per stem ("camera"), the first n for which stem + n names no node.
  std::unordered_map<std::string, int> firstFree_;
  std::vector<NodeId> selection_;
  std::vector<Command> commands_;
  std::vector<DoneCommand> undo_;
  std::vector<DoneCommand> redo_;
  std::vector<std::string> result_;
  const VhCommandBridge* commandBridge_ = nullptr;
  NodeId nextNode_ = 1;
  std::map<PluginId, ObjectRef> plugins_;
  PluginId nextPlugin_ = 0;
  // Indexed by HostOperation: every host call a plug-in makes looks here first.
  std::array<std::optional<Fault>, kHostOperationCount> faults_;
  std::array<int, kHostOperationCount> calls_{};
  std::ostream* errors_ = nullptr;
  const VhNodeBridge* nodeBridge_ = nullptr;
  const VhLocatorBridge* locatorBridge_ = nullptr;
  int bridgeApiVersion_ = 0;
  NodeId defaultResolution_ = -1;
};

}  // namespace vistrel_host

#endif
