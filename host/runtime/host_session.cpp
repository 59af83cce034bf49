#include "host_session.h"

#include "host_error_stream.h"
#include "module_loader.h"

#include <maya/MDagPath.h>
#include <maya/MDataBlock.h>
#include <maya/MPlug.h>
#include <maya/MPxLocatorNode.h>

#include <stdexcept>

namespace vistrel_host {

namespace {

using EntryPoint = MStatus (*)(MObject);

bool sessionAlive = false;

void setError(std::string* error, const std::string& text) {
  if (error != nullptr) {
    *error = text;
  }
}

}  // namespace

struct HostSession::Module {
  std::string path;
  void* handle = nullptr;
  EntryPoint initialize = nullptr;
  EntryPoint uninitialize = nullptr;
  const char* apiVersion = nullptr;
  PluginId plugin = -1;
  MObject pluginObject;
};

HostSession::HostSession() {
  if (sessionAlive) {
    throw std::logic_error("only one HostSession may exist at a time");
  }
  sessionAlive = true;
  HostCore::instance().reset();
  setHostErrorStream(&errors_);
}

HostSession::~HostSession() {
  // Nodes go first: their destructors live in the modules.
  HostCore::instance().reset();
  for (auto& [id, module] : modules_) {
    module->pluginObject = MObject();
    closeModule(module->handle);
  }
  setHostErrorStream(nullptr);
  sessionAlive = false;
}

HostSession::Module* HostSession::findModule(ModuleId module) const {
  const auto found = modules_.find(module);
  return found != modules_.end() ? found->second.get() : nullptr;
}

ModuleId HostSession::loadModule(const std::string& path, std::string* error) {
  std::string reason;
  void* handle = openModule(path, &reason);
  if (handle == nullptr) {
    setError(error, path + ": " + reason);
    return -1;
  }
  for (const auto& [id, module] : modules_) {
    if (module->handle == handle) {
      closeModule(handle);
      setError(error, path + ": already loaded");
      return -1;
    }
  }
  auto module = std::make_unique<Module>();
  module->path = path;
  module->handle = handle;
  module->initialize = reinterpret_cast<EntryPoint>(moduleSymbol(handle, "initializePlugin"));
  module->uninitialize = reinterpret_cast<EntryPoint>(moduleSymbol(handle, "uninitializePlugin"));
  module->apiVersion = static_cast<const char*>(moduleSymbol(handle, "MApiVersion"));
  if (module->initialize == nullptr || module->uninitialize == nullptr ||
      module->apiVersion == nullptr) {
    closeModule(handle);
    setError(error, path +
                        ": not a plug-in (needs initializePlugin, uninitializePlugin and "
                        "MApiVersion)");
    return -1;
  }
  // Another version's module calls into other virtual slots and layouts: refuse it unregistered.
  const std::string hostVersion = std::to_string(MAYA_API_VERSION);
  if (hostVersion != module->apiVersion) {
    const std::string built = module->apiVersion;
    closeModule(handle);
    setError(error, path + ": built for API " + built + ", this host is " + hostVersion);
    return -1;
  }
  module->pluginObject = HostCore::instance().newPluginObject(module->plugin);
  const ModuleId id = nextModule_++;
  modules_[id] = std::move(module);
  return id;
}

std::string HostSession::apiVersion(ModuleId module) const {
  const Module* found = findModule(module);
  return found != nullptr ? found->apiVersion : "";
}

MStatus HostSession::initializePlugin(ModuleId module) {
  Module* found = findModule(module);
  if (found == nullptr) {
    return MStatus::kInvalidParameter;
  }
  return found->initialize(found->pluginObject);
}

MStatus HostSession::uninitializePlugin(ModuleId module) {
  Module* found = findModule(module);
  if (found == nullptr) {
    return MStatus::kInvalidParameter;
  }
  return found->uninitialize(found->pluginObject);
}

bool HostSession::unloadModule(ModuleId module, std::string* error) {
  Module* found = findModule(module);
  if (found == nullptr) {
    setError(error, "no such module");
    return false;
  }
  if (!typesOf(module).empty()) {
    setError(error, found->path + ": its node types are still registered");
    return false;
  }
  found->pluginObject = MObject();
  HostCore::instance().releasePluginObject(found->plugin);
  closeModule(found->handle);
  modules_.erase(module);
  return true;
}

bool HostSession::isLoaded(ModuleId module) const {
  return findModule(module) != nullptr;
}

std::vector<PluginFunctionSetRecord> HostSession::functionSets(ModuleId module) const {
  const Module* found = findModule(module);
  const PluginObject* plugin =
      found != nullptr ? HostCore::instance().plugin(found->plugin) : nullptr;
  return plugin != nullptr ? plugin->functionSets : std::vector<PluginFunctionSetRecord>();
}

std::vector<std::string> HostSession::typesOf(ModuleId module) const {
  const Module* found = findModule(module);
  return found != nullptr ? HostCore::instance().typeNamesOf(found->plugin)
                          : std::vector<std::string>();
}

MObject HostSession::inProcessPluginObject() {
  PluginId id = -1;
  return HostCore::instance().newPluginObject(id);
}

std::vector<std::string> HostSession::registeredTypes() const {
  return HostCore::instance().typeNames();
}

std::optional<NodeTypeInfo> HostSession::nodeType(const std::string& name) const {
  return HostCore::instance().typeInfo(name);
}

NodeId HostSession::createNode(const std::string& typeName, std::string* error) {
  return HostCore::instance().createNode(typeName, error);
}

bool HostSession::destroyNode(NodeId node) {
  return HostCore::instance().destroyNode(node);
}

std::vector<NodeId> HostSession::nodes() const {
  return HostCore::instance().nodes();
}

MPxNode* HostSession::instance(NodeId node) const {
  return HostCore::instance().instance(node);
}

MObject HostSession::nodeObject(NodeId node) const {
  return HostCore::instance().nodeObject(node);
}

bool HostSession::setDouble(NodeId node, const std::string& attribute, double value,
                            std::string* error) {
  return HostCore::instance().setDouble(node, attribute, value, error);
}

bool HostSession::setMatrix(NodeId node, const std::string& attribute, const MMatrix& value,
                            std::string* error) {
  return HostCore::instance().setMatrix(node, attribute, value, error);
}

bool HostSession::connect(NodeId source, const std::string& sourceAttribute, NodeId destination,
                          const std::string& destinationAttribute, std::string* error) {
  return HostCore::instance().connect(source, sourceAttribute, destination, destinationAttribute,
                                      error);
}

bool HostSession::disconnect(NodeId destination, const std::string& destinationAttribute) {
  return HostCore::instance().disconnect(destination, destinationAttribute);
}

std::optional<double> HostSession::readDouble(NodeId node, const std::string& attribute) const {
  const HostCore& core = HostCore::instance();
  double value = 0;
  if (!core.readDouble(node, core.attributeIndex(node, attribute), value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<MMatrix> HostSession::readMatrix(NodeId node, const std::string& attribute) const {
  const HostCore& core = HostCore::instance();
  MMatrix value;
  if (!core.readMatrix(node, core.attributeIndex(node, attribute), value)) {
    return std::nullopt;
  }
  return value;
}

bool HostSession::connectCamera(NodeId camera, NodeId node, std::string* error) {
  static const char* const pairs[][2] = {{"worldMatrix", "cameraMatrix"},
                                         {"nearClipPlane", "nearClip"},
                                         {"farClipPlane", "farClip"},
                                         {"horizontalFilmAperture", "horizontalFilmAperture"},
                                         {"verticalFilmAperture", "verticalFilmAperture"},
                                         {"focalLength", "focalLength"}};
  for (const auto& pair : pairs) {
    if (!connect(camera, pair[0], node, pair[1], error)) {
      return false;
    }
  }
  return true;
}

bool HostSession::draw(NodeId node, HostView& view, M3dView::DisplayStyle style,
                       M3dView::DisplayStatus status) {
  const HostCore& core = HostCore::instance();
  MPxLocatorNode* locator = dynamic_cast<MPxLocatorNode*>(core.instance(node));
  if (locator == nullptr) {
    return false;
  }
  M3dView hostView;
  MHostInternal::bind(hostView, &view);
  MDagPath path;
  MHostInternal::setDagNode(path, core.nodeObject(node));
  locator->draw(hostView, path, style, status);
  return true;
}

MStatus HostSession::compute(NodeId node, const std::string& attribute, int* dataBlockAccesses) {
  const HostCore& core = HostCore::instance();
  MPxNode* target = core.instance(node);
  const int index = core.attributeIndex(node, attribute);
  if (target == nullptr || index < 0) {
    return MStatus::kInvalidParameter;
  }
  const MPlug plug(core.nodeObject(node), core.attributeObject(node, index));
  DataBlockState state;
  state.node = node;
  std::unique_ptr<MDataBlock> block = MHostInternal::newDataBlock(&state);
  const MStatus result = target->compute(plug, *block);
  if (dataBlockAccesses != nullptr) {
    *dataBlockAccesses = state.accesses;
  }
  return result;
}

void HostSession::injectFault(HostOperation op, int nth, int times, MStatus::MStatusCode code) {
  HostCore::instance().injectFault(op, nth, times, code);
}

void HostSession::clearFaults() {
  HostCore::instance().clearFaults();
}

int HostSession::operationCalls(HostOperation op) const {
  return HostCore::instance().calls(op);
}

int HostSession::attributeObjectsAlive() const {
  return AttributeObject::alive();
}

std::string HostSession::errorOutput() const {
  return errors_.str();
}

void HostSession::clearErrorOutput() {
  errors_.str("");
  errors_.clear();
}

}  // namespace vistrel_host
