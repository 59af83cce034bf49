// Function set through which a plug-in registers what it adds to the host. Included by the one
// source file of a module that holds its entry points: it defines MApiVersion there (unless
// MNoVersionString), and on Windows under NT_PLUGIN the DLL entry point and MhInstPlugin.
#ifndef _MFnPlugin
#define _MFnPlugin

#include <maya/MApiVersion.h>
#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPxNode.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypeId.h>
#include <maya/MTypes.h>

class MStringArray;

class OPENMAYA_EXPORT MFnPlugin : public MFnBase {
 public:
  MFnPlugin();
  MFnPlugin(MObject& object, const char* vendor = "Unknown", const char* version = "Unknown",
            const char* requiredApiVersion = "Any", MStatus* ReturnStatus = 0L);
  virtual ~MFnPlugin();
  virtual MFn::Type type() const;
  MString vendor(MStatus* ReturnStatus = NULL) const;
  MString version(MStatus* ReturnStatus = NULL) const;
  MString apiVersion(MStatus* ReturnStatus = NULL) const;
  MString name(MStatus* ReturnStatus = NULL) const;
  MString loadPath(MStatus* ReturnStatus = NULL) const;
  MStatus setName(const MString& newName, bool allowRename = true);
#if MAYA_API_VERSION >= 700
  MStatus setVersion(const MString&);
#endif
  MStatus registerCommand(const MString& commandName, MCreatorFunction creatorFunction,
                          MCreateSyntaxFunction createSyntaxFunction = NULL);
  MStatus deregisterCommand(const MString& commandName);
  MStatus registerModelEditorCommand(const MString&, MCreatorFunction, MCreatorFunction);
  MStatus deregisterModelEditorCommand(const MString&);
  MStatus registerContextCommand(const MString&, MCreatorFunction);
  MStatus registerContextCommand(const MString&, MCreatorFunction, const MString&, MCreatorFunction,
                                 MCreateSyntaxFunction createSyntaxFunction = NULL);
  MStatus deregisterContextCommand(const MString&);
  MStatus deregisterContextCommand(const MString&, const MString&);
  // Refused, with nothing registered, for a name or id already known, a missing creator or
  // initializer, or an initializer that fails (whose status is returned).
  MStatus registerNode(const MString& typeName, const MTypeId& typeId,
                       MCreatorFunction creatorFunction, MInitializeFunction initFunction,
                       MPxNode::Type type = MPxNode::kDependNode,
                       const MString* classification = NULL);
  // Refused for an id this plug-in did not register and while nodes of the type exist.
  MStatus deregisterNode(const MTypeId& typeId);
  MStatus registerShape(const MString&, const MTypeId&, MCreatorFunction, MInitializeFunction,
                        MCreatorFunction, const MString* = NULL);
  MStatus registerTransform(const MString&, const MTypeId&, MCreatorFunction, MInitializeFunction,
                            MCreatorFunction, const MTypeId&, const MString* = NULL);
  // registerData is not declared here: it needs MPxData's enumeration.
  MStatus deregisterData(const MTypeId&);
  MStatus registerDevice(const MString&, MCreatorFunction);
  MStatus deregisterDevice(const MString&);
  MStatus registerFileTranslator(const MString&, char*, MCreatorFunction, char* = NULL,
                                 char* = NULL, bool = false);
  MStatus deregisterFileTranslator(const MString&);
  MStatus registerIkSolver(const MString&, MCreatorFunction);
  MStatus deregisterIkSolver(const MString&);
#if MAYA_API_VERSION < 600
  MStatus registerUI(const MString&, const MString&);
#else
  MStatus registerUI(const MString&, const MString&, const MString& = "", const MString& = "");
#endif
  MStatus registerDragAndDropBehavior(const MString&, MCreatorFunction);
  MStatus deregisterDragAndDropBehavior(const MString&);
  static MObject findPlugin(const MString&);
#if MAYA_API_VERSION >= 600
  static bool isNodeRegistered(const MString&);
#endif
#if MAYA_API_VERSION >= 700
  MTypeId matrixTypeIdFromXformId(const MTypeId&, MStatus* ReturnStatus = NULL);
  MStringArray addMenuItem(const MString&, const MString&, const MString&, const MString&,
                           bool = false, MString* = NULL, MStatus* ReturnStatus = NULL);
  MStatus removeMenuItem(MStringArray&);
#endif
 protected:
  virtual const char* className() const;

 private:
  MFnPlugin(const MObject& object, const char* vendor = "Unknown", const char* version = "Unknown",
            const char* requiredApiVersion = "Any", MStatus* ReturnStatus = 0L);
  MFnPlugin& operator=(const MFnPlugin&) const;
  MFnPlugin& operator=(const MFnPlugin&);
  MFnPlugin* operator&() const;
  MFnPlugin* operator&();
};

#if defined(NT_PLUGIN) && (MAYA_API_VERSION < 700 || !defined(MNoPluginEntry))
HINSTANCE MhInstPlugin;

extern "C" int APIENTRY DllMain(HINSTANCE hInstance, DWORD /* dwReason */,
                                LPVOID /* lpReserved */) {
  MhInstPlugin = hInstance;
  return 1;
}
#endif

#endif
