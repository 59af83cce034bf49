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

class OPENMAYA_EXPORT MFnPlugin : public MFnBase {
 public:
  MFnPlugin();
  MFnPlugin(MObject& object, const char* vendor = "Unknown", const char* version = "Unknown",
            const char* requiredApiVersion = "Any", MStatus* ReturnStatus = 0L);
  virtual ~MFnPlugin();
  virtual MFn::Type type() const;

  // Refused, with nothing registered, for a name or id already known, a missing creator or
  // initializer, or an initializer that fails (whose status is returned).
  MStatus registerNode(const MString& typeName, const MTypeId& typeId,
                       MCreatorFunction creatorFunction, MInitializeFunction initFunction,
                       MPxNode::Type type = MPxNode::kDependNode,
                       const MString* classification = NULL);
  // Refused for an id this plug-in did not register and while nodes of the type exist.
  MStatus deregisterNode(const MTypeId& typeId);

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
