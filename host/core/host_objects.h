// The objects behind the SDK's handles (MObject, MPlug, function sets, selection lists,
// argument lists, modifiers), and the owning reference the core keeps to them.
#ifndef VISTREL_HOST_OBJECTS_H
#define VISTREL_HOST_OBJECTS_H

#include "host_types.h"
#include "meshes.h"
#include "scene_time.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  std::optional<PluginUiProcedures> ui;  // once registerUI has named them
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
  int element = 0;     // an array attribute's logical index
};
struct DagPathObject : VhObject {
  static const int kKind = VH_DAG_PATH;
  DagPathObject() : VhObject(kKind) {}
  DagPath path;  // empty for a path to nothing
};

// MDGContext: the time a read evaluates at.
struct ContextObject : VhObject {
  static const int kKind = VH_CONTEXT;
  ContextObject() : VhObject(kKind) {}
  EvalContext context;
};
// The vertices and faces MFnMesh::create is given, gathered before the mesh is made.
struct MeshDataObject : VhObject {
  static const int kKind = VH_MESH_DATA;
  MeshDataObject() : VhObject(kKind) {}
  Mesh mesh;
};
// MItDag: the paths of the walk, taken when it starts, and the next one to visit.
struct DagIteratorObject : VhObject {
  static const int kKind = VH_DAG_ITERATOR;
  DagIteratorObject() : VhObject(kKind) {}
  std::vector<DagPath> paths;
  std::size_t next = 0;
  std::size_t rootDepth = 0;
};

// An owning reference to a host object.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(VhObject* object) : object_(object) { vh_retain(object_); }
  ObjectRef(const ObjectRef& other) : ObjectRef(other.object_) {}
  // A vector of them grows without touching each object's count.
  ObjectRef(ObjectRef&& other) noexcept : object_(other.object_) { other.object_ = nullptr; }
  ObjectRef& operator=(const ObjectRef& other) {
    ObjectRef copy(other);
    std::swap(object_, copy.object_);
    return *this;
  }
  ObjectRef& operator=(ObjectRef&& other) noexcept {
    if (this != &other) {
      vh_release(object_);
      object_ = other.object_;
      other.object_ = nullptr;
    }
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

// Its items are nodes (NodeObject) and paths (DagPathObject), in the order they were added.
struct SelectionListObject : VhObject {
  static const int kKind = VH_SELECTION_LIST;
  SelectionListObject() : VhObject(kKind) {}
  std::vector<ObjectRef> nodes;
};

// What a deleted node and those below it were, to put them back as they were.
struct TakenOut {
  struct Placed {
    NodeId node = -1;
    std::vector<NodeId> parents;
    std::string name;
  };
  struct Link {
    NodeId source = -1;
    int attribute = -1;
    int element = 0;
    double factor = 1;
    NodeId destination = -1;
    int destinationAttribute = -1;
  };
  std::vector<Placed> nodes;  // each before those below it
  // An instance below that stays (it has a parent that is not deleted) loses only its parent
  // here: (child, parent).
  std::vector<std::pair<NodeId, NodeId>> instances;
  std::vector<Link> links;  // the connections with the rest of the scene
};

// What a modifier will do, has done, and undoes in reverse.
struct VISTREL_CORE_EXPORT ModifierObject : VhObject {
  static const int kKind = VH_MODIFIER;
  ModifierObject() : VhObject(kKind) {}
  ~ModifierObject() override;
  struct Step {
    enum Kind { Create, Rename, Connect, Delete, Reparent } kind = Create;
    NodeId node = -1;
    NodeId parent = -1;       // Create, Reparent
    int attribute = -1;       // Connect: the source's
    int element = 0;          // Connect: the source's logical index
    NodeId destination = -1;  // Connect
    int destinationAttribute = -1;
    int held = -1;  // Rename, Delete, Reparent: what it keeps, in held
  };
  // What a rename, a delete or a reparent keeps, apart so that the many connection steps stay
  // small.
  struct Held {
    std::string name;              // Rename: the name asked for
    std::string previous;          // Rename, Reparent, once done: the name it replaced
    TakenOut taken;                // Delete, once done
    std::vector<NodeId> wasUnder;  // Reparent, once done: the parents it had
  };
  std::vector<Step> steps;
  std::vector<Held> held;
  std::size_t done = 0;  // steps done, from the first
};

template <class T>
T* objectAs(const VhObject* object) {
  return object != nullptr && object->kind == T::kKind
             ? static_cast<T*>(const_cast<VhObject*>(object))
             : nullptr;
}

}  // namespace vistrel_host

#endif
