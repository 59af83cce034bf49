#include <maya/MFnPlugin.h>

#include "host_core.h"

using vistrel_host::HostCore;
using vistrel_host::PluginObject;

namespace {

std::string text(const char* s) {
  return s != nullptr ? s : "";
}

}  // namespace

MFnPlugin::MFnPlugin() {}

MFnPlugin::MFnPlugin(MObject& object, const char* vendor, const char* version,
                     const char* requiredApiVersion, MStatus* ReturnStatus) {
  PluginObject* plugin = MHostInternal::objectAs<PluginObject>(object);
  if (plugin != nullptr) {
    fObject = object;
    plugin->functionSets.push_back({text(vendor), text(version), text(requiredApiVersion)});
  }
  vistrel_host::setStatus(ReturnStatus,
                          plugin != nullptr ? MStatus::kSuccess : MStatus::kInvalidParameter);
}

MFnPlugin::~MFnPlugin() {}

MStatus MFnPlugin::registerNode(const MString& typeName, const MTypeId& typeId,
                                MCreatorFunction creatorFunction, MInitializeFunction initFunction,
                                MPxNode::Type type, const MString* classification) {
  return HostCore::instance().registerNode(MHostInternal::objectAs<PluginObject>(fObject), typeName,
                                           typeId, creatorFunction, initFunction, type,
                                           classification);
}

MStatus MFnPlugin::deregisterNode(const MTypeId& typeId) {
  return HostCore::instance().deregisterNode(MHostInternal::objectAs<PluginObject>(fObject),
                                             typeId);
}
