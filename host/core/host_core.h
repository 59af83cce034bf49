// The stand-in host's own state, behind its C interface (host_api.h): registered node types,
// nodes with their attribute values and connections, plug-in objects, the fault table and the
// host's error output. The runtime uses it directly; plug-in code never sees it. One per process,
// shared by every SDK version, and free of the SDK's classes, so it builds with the compiler of
// the runtime whatever ABI the SDK libraries are built in.
//
// One class owns the scene; its members are defined a file per concern, each with its rule in
// its opening comment: host_core.cpp (the core's life), plugins.cpp (plug-ins and node types),
// attributes.cpp (attributes as function sets make them), builtin_types.cpp (the host's own
// types), names.cpp (finding nodes by name), dag.cpp, placement.cpp (a node's place, as undo
// restores it), values.cpp (attribute values and plug reads), connections.cpp, plugs.cpp,
// selection.cpp (selection lists), commands.cpp, modifiers.cpp, error_output.cpp, objects.cpp
// (reference counts and texts) and scripts.cpp (MEL and registerUI); dag_order.cpp walks the DAG
// as MItDag does.
//
// Other concerns are small classes of their own, each with its rule in its header, that the core
// composes: the names nodes take (names.h), and, handed out to callers, the injected faults
// (fault_table.h), the working units (units.h), the active selection (selection.h), the undo and
// redo queues (undo_queue.h), time (scene_time.h), animation curves (anim_curves.h) and meshes
// (meshes.h).
#ifndef VISTREL_HOST_CORE_H
#define VISTREL_HOST_CORE_H

#include "anim_curves.h"
#include "fault_table.h"
#include "host_objects.h"
#include "host_types.h"
#include "meshes.h"
#include "names.h"
#include "scene_time.h"
#include "selection.h"
#include "undo_queue.h"
#include "units.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace vistrel_host {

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

  // MEL: the host application's interpreter, which MGlobal::executeCommand and registerUI reach
  // through here (null: none).
  void installScripts(const ScriptHost* scripts) { scripts_ = scripts; }
  const ScriptHost* scripts() const { return scripts_; }
  int registerUI(PluginObject* owner, const PluginUiProcedures& procedures);

  // The injected faults every host call a plug-in makes looks up first (fault_table.h).
  FaultTable& faults() { return faults_; }
  const FaultTable& faults() const { return faults_; }

  // Commands, run with the words they were given; one that succeeds and is undoable goes on the
  // undo queue (undo_queue.h), as does a built-in command's edit.
  int registerCommand(const PluginObject* owner, const char* name, void* creator);
  int deregisterCommand(const PluginObject* owner, const char* name);
  std::vector<std::string> commandNames(PluginId plugin = -1) const;  // all, or one plug-in's
  CommandOutcome runCommand(const std::string& name, const std::vector<std::string>& words = {});
  UndoQueue& undoQueue() { return undo_; }
  const UndoQueue& undoQueue() const { return undo_; }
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
  NodeId createNode(const std::string& typeName, std::string* error = nullptr);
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
  NodeId nodeNamed(const std::string& name) const;   // -1
  NodeId parentOf(NodeId node) const;                // the first parent; -1 at the world
  std::vector<NodeId> parentsOf(NodeId node) const;  // more than one for an instanced node
  std::vector<NodeId> childrenOf(NodeId node) const;
  // Every path the name, path ("a|b", "|a|b") or pattern (* and ?) matches, in scene order.
  std::vector<DagPath> matches(const std::string& pattern) const;
  // "|a|b|c", or the shortest partial name that names only this path.
  std::string pathName(const DagPath& path, bool full) const;

  // The DAG's instances and matrices (transforms.cpp).
  std::vector<DagPath> pathsTo(NodeId node) const;  // in instance order; none out of the scene
  int instanceNumber(const DagPath& path) const;    // -1 for what is not a path of its node
  // The identity for all but transforms; at the context's time.
  Matrix4 localMatrix(NodeId node, const EvalContext& context = EvalContext()) const;
  Matrix4 pathMatrix(const DagPath& path, bool inclusive,
                     const EvalContext& context = EvalContext()) const;
  // The transform takes the whole matrix in place of its translate, rotate and scale.
  bool setTransformMatrix(NodeId transform, const Matrix4& matrix, std::string* error);
  // The node under one more transform (parent -add -shape): one more path, the last.
  bool addParent(NodeId child, NodeId parent, std::string* error);
  // A new transform with the transform's values and its children as instances (instance).
  NodeId instanceTransform(NodeId transform, std::string* error);
  // A copy of the transform and everything below it, at the world: the copy named as a new node
  // is, the nodes below it keeping their names (they have a new parent), values copied,
  // connections not (duplicate).
  NodeId duplicateTransform(NodeId transform, std::string* error);
  // Under the transform alone (-1: the world), keeping the node's name unless a sibling has it.
  bool reparent(NodeId child, NodeId parent, std::string* error);
  // Where a node stands: its parents in order, its place among each one's children, its name.
  // setPlacement puts an in-scene node back exactly there (the undo of parent, group, rename);
  // false, changing nothing, when a parent is no longer a transform in the scene.
  struct Placement {
    std::vector<NodeId> parents;
    std::vector<std::size_t> positions;
    std::string name;
  };
  Placement placementOf(NodeId node) const;
  bool setPlacement(NodeId node, const Placement& placement);
  // A modifier's deleteNode (modifiers.cpp): the node and what is below it only through it out
  // of the scene, their connections with the rest broken; and back as they were.
  bool takeOut(NodeId node, TakenOut& taken, std::string* error);
  void putBack(const TakenOut& taken);

  // The working linear unit (units.h).
  Units& units() { return units_; }
  const Units& units() const { return units_; }
  int categoryOf(NodeId node) const;  // VhNodeCategory
  // The scene as text: a line per node ("name type [under parent]"), then a line per connection
  // ("a.attr -> b.attr"), each sorted.
  std::vector<std::string> describeScene() const;

  // The active selection (selection.h).
  Selection& selection() { return selection_; }
  const Selection& selection() const { return selection_; }
  void* instance(NodeId node) const;  // the plug-in's MPxNode*, null for the host's own nodes
  VhObject* nodeObject(NodeId node) const;
  std::string typeNameOf(NodeId node) const;
  // Long or short name, an array attribute's element as "name[i]" (its index in *element); -1.
  int attributeIndex(NodeId node, const char* name, int* element) const;
  int attributeIndex(NodeId node, const char* name) const {
    return attributeIndex(node, name, nullptr);
  }
  int attributeIndex(NodeId node, const std::string& name) const {
    return attributeIndex(node, name.c_str());
  }
  VhObject* attributeObject(NodeId node, int attribute) const;

  // Values and connections.
  bool setDouble(NodeId node, const std::string& attribute, double value,
                 std::string* error = nullptr);
  bool setMatrix(NodeId node, const std::string& attribute, const Matrix4& value,
                 std::string* error = nullptr);
  // Row by row.
  bool setMatrix(NodeId node, const std::string& attribute, const double (&value)[4][4],
                 std::string* error = nullptr);
  // A colour's three numbers.
  bool setComponents(NodeId node, const std::string& attribute, const std::array<double, 3>& value,
                     std::string* error = nullptr);
  bool connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
               const std::string& destinationAttribute, std::string* error = nullptr);
  bool disconnect(NodeId destination, const std::string& destinationAttribute);
  bool connect(NodeId source, int sourceAttribute, NodeId destination, int destinationAttribute,
               std::string* error) {
    return connect(source, sourceAttribute, 0, destination, destinationAttribute, error);
  }
  bool connect(NodeId source, int sourceAttribute, int sourceElement, NodeId destination,
               int destinationAttribute, std::string* error);
  bool disconnect(NodeId destination, int destinationAttribute);
  // The plugs (node, attribute) connected to one: its source when asDestination, then the plugs
  // it feeds when asSource.
  std::vector<std::pair<NodeId, int>> connectionsOf(NodeId node, int attribute, bool asDestination,
                                                    bool asSource) const;
  // The element of its source that feeds the destination's attribute; -1 when unconnected.
  int sourceElement(NodeId destination, int attribute) const;
  // Reads at the context's time (the current time unless it names another).
  int readDouble(NodeId node, int attribute, double& value,
                 const EvalContext& context = EvalContext()) const;
  int readMatrix(NodeId node, int attribute, Matrix4& value,
                 const EvalContext& context = EvalContext()) const {
    return readMatrix(node, attribute, 0, value, context);
  }
  int readMatrix(NodeId node, int attribute, int element, Matrix4& value,
                 const EvalContext& context = EvalContext()) const;
  int readComponents(NodeId node, int attribute, std::array<double, 3>& value) const;
  // The built-in defaultResolution node, made the first time it is asked for (and again after
  // a reset).
  NodeId defaultResolution();
  NodeId nodeOf(const VhObject* object) const;  // -1 if not a live node
  int attributeIndexOf(NodeId node, const VhObject* attribute) const;

  // The current time, the time unit and the playback range (scene_time.h).
  SceneTime& time() { return time_; }
  const SceneTime& time() const { return time_; }

  // Keys the attribute at the time with the value (in its internal unit) through the curve
  // connected to it, connecting a new curve the first time (anim_curves.h).
  bool setKeyframe(NodeId node, const std::string& attribute, double ticks, double value,
                   std::string* error);
  NodeId curveOf(NodeId node, int attribute) const;  // the curve keying it; -1
  const AnimCurves& curves() const { return curves_; }

  // Meshes (meshes.h). createMesh answers what MFnMesh::create does: the new transform without
  // a parent, else the shape; polyCube the transform.
  NodeId createMesh(const Mesh& mesh, NodeId parent, std::string* error);
  NodeId polyCube(double width, double height, double depth, const std::string& name,
                  std::string* error);
  const Mesh* meshOf(NodeId shape) const;  // null for what is not a mesh in the scene
  Box boundingBox(NodeId node) const;

  // Every path below the root (empty: the world), in MItDag's order (dag_order.cpp).
  std::vector<DagPath> dagOrder(const DagPath& root, bool breadthFirst) const;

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
    // Null until set: the attribute's default. A node holds one per attribute, and few are
    // matrices, so the matrix is kept apart; copies share it, and it is never changed in place.
    std::shared_ptr<const Matrix4> matrix;
  };
  struct Source {
    NodeId node = -1;
    int attribute = -1;
    int element = 0;
    double factor = 1;  // the unit conversion the host put on the connection
  };
  struct Destination {
    NodeId node;
    int attribute;
  };
  // What most calls read comes first, so that a look at a node touches few cache lines.
  struct Node {
    NodeType* type = nullptr;
    NodeId id = -1;
    bool inScene = false;
    std::string name;             // empty out of the scene
    std::vector<NodeId> parents;  // the first is the one it was placed under
    std::vector<NodeId> children;
    void* instance = nullptr;
    ObjectRef object;
    std::vector<Value> values;
    std::vector<Source> incoming;
    std::vector<Destination> outgoing;  // what reads from this node, so removal is local
    // A transform given a whole matrix (null: its channels); shared by copies, never changed.
    std::shared_ptr<const Matrix4> localMatrix;
  };
  struct Command {
    std::string name;
    void* creator = nullptr;
    PluginId plugin = -1;
  };

  HostCore();
  void addBuiltInTypes();
  void addCurveTypes();
  void addMeshType();
  // The wanted name when no node beside this one (its siblings, or at the world every node there
  // and every dependency node) has it, else freeName's.
  std::string freeNameBeside(NodeId node, const std::string& wanted) const;
  bool matchesPath(const DagPath& path, const std::vector<std::string>& parts, bool full) const;
  NodeId copyBelow(NodeId original, NodeId parent, std::string* error);
  bool isAbove(NodeId node, NodeId below) const;
  void forgetParent(Node& node, NodeId parent);
  // One node's own removal: out of the scene, its connections, its plug-in instance, its entry.
  void destroyAlone(Node& node);
  // Where each parent's paths begin among the node's (its instance numbers), and how many paths
  // the node has; kept until the DAG next changes.
  struct InstanceIndex {
    std::size_t paths = 0;
    std::unordered_map<NodeId, std::size_t> firstThrough;
  };
  const InstanceIndex& instanceIndexOf(NodeId node) const;
  void dagChanged() {
    if (!instanceIndex_.empty()) {
      instanceIndex_.clear();
    }
  }
  // forgetParent for one of an instanced node's parents: the connections from the per-instance
  // elements of the node and those below it follow their instances (transforms.cpp).
  void forgetInstanceParent(Node& node, NodeId parent);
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
  Names names_;
  mutable std::unordered_map<NodeId, InstanceIndex> instanceIndex_;
  std::vector<Command> commands_;
  std::vector<std::string> result_;
  const VhCommandBridge* commandBridge_ = nullptr;
  UndoQueue undo_{commandBridge_};
  NodeId nextNode_ = 1;
  std::map<PluginId, ObjectRef> plugins_;
  PluginId nextPlugin_ = 0;
  FaultTable faults_;
  Units units_;
  Selection selection_{*this};
  std::ostream* errors_ = nullptr;
  const VhNodeBridge* nodeBridge_ = nullptr;
  const VhLocatorBridge* locatorBridge_ = nullptr;
  int bridgeApiVersion_ = 0;
  NodeId defaultResolution_ = -1;
  const ScriptHost* scripts_ = nullptr;
  SceneTime time_;
  AnimCurves curves_;
  Meshes meshes_;
};

}  // namespace vistrel_host

#endif
