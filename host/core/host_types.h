// The values the stand-in host's core speaks in: statuses, matrices, attribute and type
// descriptions, what a command answers. Plain data, free of the SDK's classes, so the core
// builds with the runtime's compiler whatever ABI the SDK libraries are built in.
#ifndef VISTREL_HOST_TYPES_H
#define VISTREL_HOST_TYPES_H

#include "host_api.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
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
  GetCamera = VH_OP_GET_CAMERA,
  DrawText = VH_OP_DRAW_TEXT,
  ConnectedTo = VH_OP_CONNECTED_TO,
  RegisterUI = VH_OP_REGISTER_UI,
  ExecuteCommand = VH_OP_EXECUTE_COMMAND,
  UnitAttributeCreate = VH_OP_UNIT_ATTRIBUTE_CREATE,
  MeshCreate = VH_OP_MESH_CREATE,
  SetActiveSelection = VH_OP_SET_ACTIVE_SELECTION,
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
struct VISTREL_CORE_EXPORT Matrix4 {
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
  // MFnUnitAttribute::Type: 0 for none, kAngle 1, kDistance 2. A unit attribute holds its value
  // in the internal unit (centimetres, radians).
  int unitType = 0;
  // A DAG node's worldMatrix: computed, element i from the node's i-th path.
  bool worldMatrix = false;
  // An animation curve's output: computed, the curve's value at the time of the read.
  bool curveOutput = false;
};

using NodeId = int;
using PluginId = int;
// The nodes from the world down to one instance of a node; a dependency node's is itself alone.
using DagPath = std::vector<NodeId>;

// MFnUnitAttribute::Type.
const int kNoUnit = 0;
const int kAngleUnit = 1;
const int kDistanceUnit = 2;

// What one MFnPlugin construction was given.
struct PluginFunctionSetRecord {
  std::string vendor;
  std::string version;
  std::string requiredApiVersion;
};

// What MFnPlugin::registerUI named: MEL procedures the host runs after the plug-in loads and
// before it unloads, with the UI or in batch mode (empty: none).
struct PluginUiProcedures {
  std::string creation;
  std::string deletion;
  std::string creationBatch;
  std::string deletionBatch;
};

// The host application's MEL, as the runtime lends it to the core.
struct ScriptHost {
  // The script's status; its string-array result into result, when not null.
  int (*run)(void* context, const std::string& script, std::vector<std::string>* result);
  bool (*hasProcedure)(void* context, const std::string& name);
  bool (*batch)(void* context);
  void* context;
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

// What one of the host's own commands (a MEL built-in) changed, as the undo queue keeps it: undo
// and redo answer false when they cannot be done (the scene as it was); discard runs, if given,
// when the edit leaves both queues.
struct UndoableEdit {
  std::function<bool()> undo;
  std::function<bool()> redo;
  std::function<void()> discard;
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

#endif
