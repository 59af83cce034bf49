// What the stand-in's SDK classes are made of: the host's C interface behind the handles they
// hold. For the SDK's own sources and the host's tests; plug-in code never includes it. Uses no
// library, so the SDK builds freestanding for Windows.
#ifndef VISTREL_SDK_INTERNAL_H
#define VISTREL_SDK_INTERNAL_H

#include "host_api.h"

#include <maya/M3dView.h>
#include <maya/MArgList.h>
#include <maya/MDGModifier.h>
#include <maya/MDagPath.h>
#include <maya/MDataBlock.h>
#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MPxNode.h>
#include <maya/MSelectionList.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

// What declareMinimalMFn declares in a function set: its kind, destructor and class name.
#define VISTREL_DEFINE_MINIMAL_MFN(Class, fnType) \
  MFn::Type Class::type() const {                 \
    return fnType;                                \
  }                                               \
  Class::~Class() {}                              \
  const char* Class::className() const {          \
    return #Class;                                \
  }

// And what declareMFn adds: the constructors on an object, which attach objects of one kind.
#define VISTREL_DEFINE_MFN(Class, fnType, objectKind)        \
  VISTREL_DEFINE_MINIMAL_MFN(Class, fnType)                  \
  Class::Class(MObject& object, MStatus* ret) {              \
    MHostInternal::attachIf(*this, object, objectKind, ret); \
  }                                                          \
  Class::Class(const MObject& object, MStatus* ret) {        \
    MHostInternal::attachIf(*this, object, objectKind, ret); \
  }

class MHostInternal {
 public:
  static MStatus status(int code) { return MStatus(static_cast<MStatus::MStatusCode>(code)); }
  // Hands a status back through an SDK call's optional MStatus* argument.
  static void setStatus(MStatus* out, int code) {
    if (out != NULL) {
      *out = status(code);
    }
  }

  static VhObject* handle(const MObject& object) { return reinterpret_cast<VhObject*>(object.ptr); }
  // An MObject that takes over one reference the caller holds.
  static MObject adopt(VhObject* target) {
    MObject object;
    object.ptr = reinterpret_cast<MPtrBase*>(target);
    return object;
  }
  // An MObject with a reference of its own.
  static MObject wrap(VhObject* target) {
    vh_retain(target);
    return adopt(target);
  }

  static VhObject* handle(const MPlug& plug) {
    return static_cast<VhObject*>(const_cast<void*>(plug.fPlug));
  }
  // The plug takes over one reference the caller holds.
  static void adopt(MPlug& plug, VhObject* target) {
    if (plug.ownPlug) {
      vh_release(handle(plug));
    }
    plug.fPlug = target;
    plug.ownPlug = target != NULL;
  }

  static VhObject* handle(const MFnBase& set) { return reinterpret_cast<VhObject*>(set.f_ptr); }
  // The function set works on the target from now on, holding a reference to it.
  static void attach(MFnBase& set, VhObject* target) {
    vh_retain(target);
    vh_release(handle(set));
    set.f_ptr = reinterpret_cast<MPtrBase*>(target);
    set.f_constptr = set.f_ptr;
    set.fIsReferenceCounted = target != NULL;
  }
  // Attaches the object if it is of the kind, and nothing otherwise.
  static bool attachIf(MFnBase& set, const MObject& object, int kind, MStatus* ReturnStatus) {
    const bool fits = vh_kind(handle(object)) == kind;
    attach(set, fits ? handle(object) : NULL);
    setStatus(ReturnStatus, fits ? VH_SUCCESS : VH_INVALID_PARAMETER);
    return fits;
  }

  static VhObject* handle(const MPxNode& node) { return static_cast<VhObject*>(node.instance); }
  static void attach(MPxNode& node, VhObject* target) { node.instance = target; }

  static VhObject* handle(const MDagPath& path) { return static_cast<VhObject*>(path.data); }
  static void attach(MDagPath& path, VhObject* target) { path.data = target; }

  static VhObject* handle(const MArgList& args) {
    return static_cast<VhObject*>(const_cast<void*>(args.fArgList));
  }
  static unsigned offset(const MArgList& args) { return args.fOffset; }
  static VhObject* handle(const MSelectionList& list) {
    return static_cast<VhObject*>(list.list_data);
  }
  static VhObject* handle(const MPlugArray& array) { return static_cast<VhObject*>(array.arr); }
  static VhObject* handle(const MDGModifier& modifier) {
    return static_cast<VhObject*>(modifier.data);
  }

  // What a node of the category is, in this version's MFn numbering: its own type, and every type
  // it is also (as hasFn answers).
  static MFn::Type apiTypeOf(int category) {
    switch (category) {
      case VH_DEPENDENCY_NODE:
        return MFn::kDependencyNode;
      case VH_TRANSFORM_NODE:
        return MFn::kTransform;
      case VH_CAMERA_NODE:
        return MFn::kCamera;
      case VH_PLUGIN_DEPENDENCY_NODE:
        return MFn::kPluginDependNode;
      case VH_PLUGIN_LOCATOR_NODE:
        return MFn::kPluginLocatorNode;
      case VH_MESH_NODE:
        return MFn::kMesh;
    }
    return MFn::kInvalid;
  }
  static bool categoryHasFn(int category, MFn::Type type) {
    if (category == VH_NOT_A_NODE) {
      return false;
    }
    const bool shape = category == VH_CAMERA_NODE || category == VH_PLUGIN_LOCATOR_NODE ||
                       category == VH_MESH_NODE;
    const bool dag = category == VH_TRANSFORM_NODE || shape;
    // A mesh is a surface shape, which is a geometric one.
    const bool mesh = category == VH_MESH_NODE;
    return type == apiTypeOf(category) || type == MFn::kBase || type == MFn::kNamedObject ||
           type == MFn::kDependencyNode || (dag && type == MFn::kDagNode) ||
           (shape && type == MFn::kShape) ||
           (mesh && (type == MFn::kSurface || type == MFn::kGeometric)) ||
           (category == VH_PLUGIN_LOCATOR_NODE && type == MFn::kLocator);
  }

  static const VhView* view(const M3dView& view) { return static_cast<const VhView*>(view.fPtr); }
  static int* accessCounter(const MDataBlock& block) { return static_cast<int*>(block.data); }

  // What the runtime calls in plug-in code (VhNodeBridge, VhLocatorBridge).
  static int VH_CALL callEntryPoint(void* entryPoint, VhObject* plugin);
  static void* VH_CALL createNode(void* creator, VhObject* node);
  static void VH_CALL destroyNode(void* instance);
  static int VH_CALL nodeType(void* instance);
  static int VH_CALL compute(void* instance, VhObject* plug, int* dataBlockAccesses);
  static void VH_CALL draw(void* instance, VhObject* node, int style, int status,
                           const VhView* view);
  static int VH_CALL isBounded(void* instance);
  static void* VH_CALL createCommand(void* creator);
  static int VH_CALL commandDoIt(void* command, VhObject* args);
  static int VH_CALL commandUndoIt(void* command);
  static int VH_CALL commandRedoIt(void* command);
  static int VH_CALL commandIsUndoable(void* command);
  static void VH_CALL destroyCommand(void* command);
  // A text the host handed out, as an MString; the text is freed.
  static MString takeText(char* text) {
    MString copy(text);
    vh_text_free(text);
    return copy;
  }
};

#endif
