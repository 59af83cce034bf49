// The stand-in host's own state, shared by its OpenMaya and OpenMayaUI libraries and its
// runtime: registered node types, nodes with their attribute values and connections, plug-in
// objects and the fault table. Not part of the SDK that plug-ins see. One per process.
#ifndef VISTREL_HOST_CORE_H
#define VISTREL_HOST_CORE_H

#include <maya/M3dView.h>
#include <maya/MDagPath.h>
#include <maya/MDataBlock.h>
#include <maya/MFnPlugin.h>
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vistrel_host {

// Hands a status back through an SDK call's optional MStatus* argument.
inline void setStatus(MStatus* out, MStatus status) {
  if (out != nullptr) {
    *out = status;
  }
}

// The host operations a plug-in calls that tests can make fail.
enum class HostOperation {
  RegisterNode,
  DeregisterNode,
  NumericAttributeCreate,
  TypedAttributeCreate,
  SetStorable,
  SetConnectable,
  AddAttribute,
  FindPlug,
  GetValue,
  ThisMObject,  // the node's own object comes back null, as for a node not yet attached
  MatrixData,   // MFnMatrixData does not attach to the object it is given
};
const int kHostOperationCount = static_cast<int>(HostOperation::MatrixData) + 1;
const char* operationName(HostOperation op);

// An attribute as created through a function set, with the host's default flags.
struct AttributeInfo {
  std::string longName;
  std::string shortName;
  bool numeric = false;
  int type = 0;  // MFnNumericData::Type when numeric, else MFnData::Type
  double numericDefault = 0;
  bool hasMatrixDefault = false;
  MMatrix matrixDefault;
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
  int kind = 0;  // MPxNode::Type
  bool hasClassification = false;
  std::string classification;
  std::vector<AttributeInfo> attributes;  // in the order they were added
  PluginId plugin = -1;                   // -1 for the host's built-in types
};

// Whatever an MObject refers to; shared by reference count.
// Each kind says what it is, so that a handle is checked without a dynamic_cast on every plug read.
struct HostObject {
  enum class Kind { Attribute, Node, MatrixData, Plugin };
  explicit HostObject(Kind k) : kind(k) {}
  virtual ~HostObject() = default;
  const Kind kind;
  int refs = 0;
};
struct OPENMAYA_EXPORT AttributeObject : HostObject {
  static const Kind kKind = Kind::Attribute;
  AttributeObject();
  ~AttributeObject() override;
  AttributeObject(const AttributeObject&) = delete;
  AttributeObject& operator=(const AttributeObject&) = delete;
  AttributeInfo info;
  static int alive();  // attribute objects in existence, the built-in types' included
};
struct NodeObject : HostObject {
  static const Kind kKind = Kind::Node;
  NodeObject() : HostObject(kKind) {}
  NodeId node = -1;  // -1 once the node is gone
};
struct MatrixDataObject : HostObject {
  static const Kind kKind = Kind::MatrixData;
  MatrixDataObject() : HostObject(kKind) {}
  MMatrix matrix;
};
struct PluginObject : HostObject {
  static const Kind kKind = Kind::Plugin;
  PluginObject() : HostObject(kKind) {}
  PluginId plugin = -1;
  std::vector<PluginFunctionSetRecord> functionSets;
};

// Behind M3dView::beginGL and endGL.
class HostViewBinding {
 public:
  virtual void beginGL() = 0;
  virtual void endGL() = 0;

 protected:
  ~HostViewBinding() = default;
};

// Behind MDataBlock: counts what compute did with it.
struct DataBlockState {
  NodeId node = -1;
  int accesses = 0;
};

class OPENMAYA_EXPORT HostCore {
 public:
  static HostCore& instance();

  // Destroys every node and forgets every type, plug-in object, fault and count.
  void reset();

  // Plug-in objects, one per loaded module (or per in-process registrant).
  MObject newPluginObject(PluginId& id);
  // Forgets a plug-in object once its module is unloaded.
  void releasePluginObject(PluginId id);
  const PluginObject* plugin(PluginId id) const;

  // Behind MFnPlugin and MPxNode::addAttribute.
  MStatus registerNode(const PluginObject* owner, const MString& typeName, const MTypeId& typeId,
                       MCreatorFunction creator, MInitializeFunction initialize, MPxNode::Type kind,
                       const MString* classification);
  MStatus deregisterNode(const PluginObject* owner, const MTypeId& typeId);
  MStatus addAttribute(const MObject& attribute);

  // Fault table. fault() counts a call of the operation and says whether it is to fail.
  std::optional<MStatus> fault(HostOperation op);
  void injectFault(HostOperation op, int nth, int times, MStatus::MStatusCode code);
  void clearFaults();
  int calls(HostOperation op) const;

  // Types.
  std::vector<std::string> typeNames() const;
  std::optional<NodeTypeInfo> typeInfo(const std::string& name) const;
  std::vector<std::string> typeNamesOf(PluginId plugin) const;

  // Nodes.
  NodeId createNode(const std::string& typeName, std::string* error);
  bool destroyNode(NodeId node);
  std::vector<NodeId> nodes() const;
  MPxNode* instance(NodeId node) const;
  MObject nodeObject(NodeId node) const;
  std::string typeNameOf(NodeId node) const;
  int attributeIndex(NodeId node, const char* name) const;
  int attributeIndex(NodeId node, const std::string& name) const {
    return attributeIndex(node, name.c_str());
  }  // long or short name; -1
  MObject attributeObject(NodeId node, int attribute) const;

  // Values and connections.
  bool setDouble(NodeId node, const std::string& attribute, double value, std::string* error);
  bool setMatrix(NodeId node, const std::string& attribute, const MMatrix& value,
                 std::string* error);
  bool connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
               const std::string& destinationAttribute, std::string* error);
  bool disconnect(NodeId destination, const std::string& destinationAttribute);
  MStatus readDouble(NodeId node, int attribute, double& value) const;
  MStatus readMatrix(NodeId node, int attribute, MMatrix& value) const;
  NodeId nodeOf(const MObject& object) const;  // -1 if not a live node
  int attributeIndexOf(NodeId node, const MObject& attribute) const;

 private:
  struct NodeType {
    NodeTypeInfo info;
    MCreatorFunction creator = nullptr;
    std::vector<MObject> attributes;
  };
  struct Value {
    double number = 0;
    bool hasMatrix = false;
    MMatrix matrix;
  };
  struct Source {
    NodeId node = -1;
    int attribute = -1;
  };
  struct Node {
    NodeType* type = nullptr;
    MPxNode* instance = nullptr;
    MObject object;
    std::vector<Value> values;
    std::vector<Source> incoming;
  };
  struct Fault {
    int skip = 0;
    int times = 1;  // -1: every call from then on
    MStatus::MStatusCode code = MStatus::kFailure;
  };

  HostCore();
  void addBuiltInTypes();
  // The stored value of a settable attribute of the given kind, or null with the reason.
  Value* settableValue(NodeId node, const std::string& attribute, bool numeric,
                       const AttributeInfo** info, std::string* error);
  NodeType* findType(const std::string& name) const;
  const Node* findNode(NodeId node) const;
  const AttributeInfo* attributeInfo(const Node& node, int attribute) const;
  const Value* resolve(NodeId node, int attribute, const AttributeInfo** sourceInfo) const;

  std::vector<std::unique_ptr<NodeType>> types_;
  std::unique_ptr<NodeType> pending_;  // the type whose initializer is running
  std::map<NodeId, Node> nodes_;
  // nodes_ hashed by id: an MObject leads to its node in constant time, as in a host, however
  // many nodes the scene holds.
  std::unordered_map<NodeId, Node*> nodesById_;
  NodeId nextNode_ = 1;
  std::map<PluginId, MObject> plugins_;
  PluginId nextPlugin_ = 0;
  // Indexed by HostOperation: every host call a plug-in makes looks here first.
  std::array<std::optional<Fault>, kHostOperationCount> faults_;
  std::array<int, kHostOperationCount> calls_{};
};

}  // namespace vistrel_host

// Access to the handles inside the SDK classes, for the host's own code only.
class MHostInternal {
 public:
  using HostObject = vistrel_host::HostObject;

  static HostObject* object(const MObject& o) { return static_cast<HostObject*>(o.fPtr); }
  static MObject wrap(HostObject* target) {
    MObject o;
    o.fPtr = target;
    if (target != nullptr) {
      ++target->refs;
    }
    return o;
  }
  template <class T>
  static T* objectAs(const MObject& o) {
    HostObject* target = object(o);
    return target != nullptr && target->kind == T::kKind ? static_cast<T*>(target) : nullptr;
  }
  static HostObject* instanceObject(const MPxNode& node) {
    return static_cast<HostObject*>(node.instance);
  }
  static void setInstanceObject(MPxNode& node, HostObject* target) { node.instance = target; }
  static vistrel_host::HostViewBinding* binding(const M3dView& view) {
    return static_cast<vistrel_host::HostViewBinding*>(view.fView);
  }
  static void bind(M3dView& view, vistrel_host::HostViewBinding* binding) { view.fView = binding; }
  static std::unique_ptr<MDataBlock> newDataBlock(vistrel_host::DataBlockState* state) {
    std::unique_ptr<MDataBlock> block(new MDataBlock());
    block->fData = state;
    return block;
  }
  static vistrel_host::DataBlockState* dataBlockState(const MDataBlock& block) {
    return static_cast<vistrel_host::DataBlockState*>(block.fData);
  }
  static void setDagNode(MDagPath& path, const MObject& node) { path.fNode = node; }
};

#endif
