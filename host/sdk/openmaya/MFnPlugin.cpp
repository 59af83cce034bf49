#include <maya/MFnPlugin.h>

#include "sdk_internal.h"

MFnPlugin::MFnPlugin() {}

MFnPlugin::MFnPlugin(MObject& object, const char* vendor, const char* version,
                     const char* requiredApiVersion, MStatus* ReturnStatus) {
  VhObject* plugin = MHostInternal::handle(object);
  const int status = vh_plugin_add_function_set(plugin, vendor, version, requiredApiVersion);
  if (status == VH_SUCCESS) {
    MHostInternal::attach(*this, plugin);
  }
  MHostInternal::setStatus(ReturnStatus, status);
}

MFnPlugin::~MFnPlugin() {}

MFn::Type MFnPlugin::type() const {
  return MFn::kBase;
}

const char* MFnPlugin::className() const {
  return "MFnPlugin";
}

MStatus MFnPlugin::registerNode(const MString& typeName, const MTypeId& typeId,
                                MCreatorFunction creatorFunction, MInitializeFunction initFunction,
                                MPxNode::Type type, const MString* classification) {
  const int begun =
      vh_register_node_begin(MHostInternal::handle(*this), typeName.asChar(), typeId.id(),
                             reinterpret_cast<void*>(creatorFunction), initFunction != NULL, type,
                             classification != NULL ? classification->asChar() : NULL);
  if (begun != VH_SUCCESS) {
    return MHostInternal::status(begun);
  }
  const MStatus initialized = initFunction();
  return MHostInternal::status(vh_register_node_end(initialized.statusCode()));
}

MStatus MFnPlugin::deregisterNode(const MTypeId& typeId) {
  return MHostInternal::status(vh_deregister_node(MHostInternal::handle(*this), typeId.id()));
}

MStatus MFnPlugin::registerCommand(const MString& commandName, MCreatorFunction creatorFunction,
                                   MCreateSyntaxFunction createSyntaxFunction) {
  return MHostInternal::status(vh_register_command(
      MHostInternal::handle(*this), commandName.asChar(), reinterpret_cast<void*>(creatorFunction),
      reinterpret_cast<void*>(createSyntaxFunction)));
}

MStatus MFnPlugin::deregisterCommand(const MString& commandName) {
  return MHostInternal::status(
      vh_deregister_command(MHostInternal::handle(*this), commandName.asChar()));
}

// 5.0 has no batch-mode procedures; from 6.0 they default to none.
#if MAYA_API_VERSION < 600
MStatus MFnPlugin::registerUI(const MString& creationProc, const MString& deletionProc) {
  return MHostInternal::status(vh_plugin_register_ui(
      MHostInternal::handle(*this), creationProc.asChar(), deletionProc.asChar(), "", ""));
}
#else
MStatus MFnPlugin::registerUI(const MString& creationProc, const MString& deletionProc,
                              const MString& creationBatchProc, const MString& deletionBatchProc) {
  return MHostInternal::status(vh_plugin_register_ui(
      MHostInternal::handle(*this), creationProc.asChar(), deletionProc.asChar(),
      creationBatchProc.asChar(), deletionBatchProc.asChar()));
}
#endif
