#include "host_session.h"

#include "mel_scene_commands.h"
#include "module_loader.h"

#include <algorithm>
#include <stdexcept>

namespace vistrel_host {

namespace {

// MPxNode::kLocatorNode.
const int kLocatorNodeKind = 1;

bool sessionAlive = false;

void setError(std::string* error, const std::string& text) {
  if (error != nullptr) {
    *error = text;
  }
}

#ifdef _WIN32
const char* const kSdkLibrary = "OpenMayaUI.dll";
#else
const char* const kSdkLibrary = "libOpenMayaUI.so";
#endif

// Loads the host's own SDK libraries, as the host application has them before any module, so a
// module binds to them; loading them installs the bridge into plug-in code.
void* loadHostSdk() {
  std::string reason;
  void* sdk = openModule(kSdkLibrary, &reason, /*global=*/true);
  if (sdk == nullptr) {
    throw std::runtime_error(std::string("cannot load the host SDK: ") + kSdkLibrary + ": " +
                             reason);
  }
  const HostCore& core = HostCore::instance();
  if (core.nodeBridge() == nullptr || core.locatorBridge() == nullptr ||
      core.bridgeApiVersion() != HostSession::hostApiVersion()) {
    closeModule(sdk);
    throw std::runtime_error("the host SDK loaded is for API " +
                             std::to_string(core.bridgeApiVersion()) + ", this host is " +
                             std::to_string(HostSession::hostApiVersion()));
  }
  return sdk;
}

void VH_CALL beginTrampoline(void* view) {
  static_cast<HostViewBinding*>(view)->beginGL();
}

void VH_CALL endTrampoline(void* view) {
  static_cast<HostViewBinding*>(view)->endGL();
}

void VH_CALL drawTextTrampoline(void* view, const char* text, double x, double y, double z,
                                int position) {
  static_cast<HostView*>(static_cast<HostViewBinding*>(view))
      ->drawText(text != nullptr ? text : "", {x, y, z}, position);
}

}  // namespace

struct HostSession::Module {
  std::string path;
  void* handle = nullptr;
  void* initialize = nullptr;
  void* uninitialize = nullptr;
  const char* apiVersion = nullptr;
  PluginId plugin = -1;
  ObjectRef pluginObject;
};

int HostSession::hostApiVersion() {
  return VISTREL_HOST_API_VERSION;
}

HostSession::HostSession() {
  if (sessionAlive) {
    throw std::logic_error("only one HostSession may exist at a time");
  }
  sdk_ = loadHostSdk();
  sessionAlive = true;
  HostCore::instance().reset();
  HostCore::instance().setErrorStream(&errors_);
  mel_ = std::make_unique<MelInterpreter>(HostCore::instance());
  addSceneCommands(*mel_);
  ui_ = std::make_unique<MelUiCommands>(HostCore::instance(), *mel_);
  scripts_ = ScriptHost{
      [](void* session, const std::string& script, std::vector<std::string>* result) {
        CommandOutcome outcome = static_cast<HostSession*>(session)->mel_->run(script);
        if (result != nullptr) {
          *result = std::move(outcome.result);
        }
        return outcome.status;
      },
      [](void* session, const std::string& name) {
        return static_cast<HostSession*>(session)->mel_->hasProcedure(name);
      },
      [](void* session) { return static_cast<HostSession*>(session)->ui_->batch(); }, this};
  HostCore::instance().installScripts(&scripts_);
}

HostSession::~HostSession() {
  // Nodes go first: their destructors live in the modules.
  HostCore::instance().reset();
  inProcessPlugins_.clear();
  for (auto& [id, module] : modules_) {
    module->pluginObject = ObjectRef();
    closeModule(module->handle);
  }
  HostCore::instance().setErrorStream(nullptr);
  HostCore::instance().installScripts(nullptr);
  closeModule(sdk_);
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
  module->initialize = moduleSymbol(handle, "initializePlugin");
  module->uninitialize = moduleSymbol(handle, "uninitializePlugin");
  module->apiVersion = static_cast<const char*>(moduleSymbol(handle, "MApiVersion"));
  if (module->initialize == nullptr || module->uninitialize == nullptr ||
      module->apiVersion == nullptr) {
    closeModule(handle);
    setError(error, path +
                        ": not a plug-in (needs initializePlugin, uninitializePlugin and "
                        "MApiVersion)");
    return -1;
  }
  // A module for another version's interface would call into the wrong slots.
  const std::string ownVersion = std::to_string(hostApiVersion());
  if (module->apiVersion != ownVersion) {
    const std::string built = module->apiVersion;
    closeModule(handle);
    setError(error, path + ": built for API " + built + ", this host is " + ownVersion);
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

HostStatus HostSession::initializePlugin(ModuleId module) {
  Module* found = findModule(module);
  if (found == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  PluginObject* plugin = found->pluginObject.as<PluginObject>();
  plugin->ui.reset();
  const HostStatus status =
      HostCore::instance().nodeBridge()->callEntryPoint(found->initialize, plugin);
  if (!status) {
    plugin->ui.reset();  // a refused load has no UI
    return status;
  }
  runUiProcedure(*plugin, /*creation=*/true);
  return status;
}

HostStatus HostSession::uninitializePlugin(ModuleId module) {
  Module* found = findModule(module);
  if (found == nullptr) {
    return VH_INVALID_PARAMETER;
  }
  // The host refuses to unload a plug-in whose nodes are in the scene, and that plug-in stays,
  // its commands still on the undo queue. Otherwise it flushes them first, as their code goes
  // with the module, and with them what they hold (nodes undone, out of the scene).
  HostCore& core = HostCore::instance();
  const std::vector<std::string> types = core.typeNamesOf(found->plugin);
  const std::vector<NodeId> scene = core.nodes();
  const bool inUse = std::any_of(scene.begin(), scene.end(), [&](NodeId node) {
    return std::find(types.begin(), types.end(), core.typeNameOf(node)) != types.end();
  });
  if (!inUse) {
    core.undoQueue().flush(found->plugin);
  }
  PluginObject* plugin = found->pluginObject.as<PluginObject>();
  runUiProcedure(*plugin, /*creation=*/false);
  const HostStatus status = core.nodeBridge()->callEntryPoint(found->uninitialize, plugin);
  if (status) {
    plugin->ui.reset();
  } else {
    runUiProcedure(*plugin, /*creation=*/true);  // the plug-in stays, and its UI with it
  }
  return status;
}

// The host runs registerUI's creation procedure once initializePlugin has succeeded and the
// deletion procedure before uninitializePlugin, each only with the UI; from 6.0 the batch-mode
// pair in batch mode. A procedure that fails has printed its error; the load or unload stands,
// as the host's documentation says nothing else of it.
void HostSession::runUiProcedure(const PluginObject& plugin, bool creation) {
  if (!plugin.ui.has_value()) {
    return;
  }
  const PluginUiProcedures& ui = *plugin.ui;
  const std::string& name = ui_->batch() ? (creation ? ui.creationBatch : ui.deletionBatch)
                                         : (creation ? ui.creation : ui.deletion);
  if (!name.empty()) {
    mel_->run(name + ";");
  }
}

bool HostSession::unloadModule(ModuleId module, std::string* error) {
  Module* found = findModule(module);
  if (found == nullptr) {
    setError(error, "no such module");
    return false;
  }
  if (!typesOf(module).empty() || !commandsOf(module).empty()) {
    setError(error, found->path + ": its node types or commands are still registered");
    return false;
  }
  found->pluginObject = ObjectRef();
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

std::vector<std::string> HostSession::commandsOf(ModuleId module) const {
  const Module* found = findModule(module);
  return found != nullptr ? HostCore::instance().commandNames(found->plugin)
                          : std::vector<std::string>();
}

VhObject* HostSession::inProcessPluginObject() {
  PluginId id = -1;
  inProcessPlugins_.push_back(HostCore::instance().newPluginObject(id));
  return inProcessPlugins_.back().get();
}

CommandOutcome HostSession::runMel(const std::string& script) {
  return mel_->run(script);
}

void HostSession::setBatch(bool batch) {
  ui_->setBatch(batch);
}

std::vector<MelMenu> HostSession::menus() const {
  return ui_->menus();
}

bool HostSession::attributeEditorLayout(NodeId node, EditorLayout& layout) {
  return ui_->attributeEditorLayout(node, layout);
}

bool HostSession::undo() {
  int status = VH_SUCCESS;
  return HostCore::instance().undoQueue().undo(&status) && status == VH_SUCCESS;
}

bool HostSession::redo() {
  int status = VH_SUCCESS;
  return HostCore::instance().undoQueue().redo(&status) && status == VH_SUCCESS;
}

MPxNode* HostSession::instance(NodeId node) const {
  return static_cast<MPxNode*>(HostCore::instance().instance(node));
}

std::optional<int> HostSession::nodeKind(NodeId node) const {
  void* target = HostCore::instance().instance(node);
  if (target == nullptr) {
    return std::nullopt;
  }
  return HostCore::instance().nodeBridge()->nodeType(target);
}

std::optional<bool> HostSession::isBounded(NodeId node) const {
  if (nodeKind(node) != kLocatorNodeKind) {
    return std::nullopt;
  }
  return HostCore::instance().locatorBridge()->isBounded(HostCore::instance().instance(node)) != 0;
}

std::optional<double> HostSession::readDouble(NodeId node, const std::string& attribute) const {
  const HostCore& core = HostCore::instance();
  double value = 0;
  if (core.readDouble(node, core.attributeIndex(node, attribute), value) != VH_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

std::optional<Matrix4> HostSession::readMatrix(NodeId node, const std::string& attribute) const {
  const HostCore& core = HostCore::instance();
  Matrix4 value;
  int element = 0;
  const int index = core.attributeIndex(node, attribute.c_str(), &element);
  if (core.readMatrix(node, index, element, value) != VH_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::array<double, 3>> HostSession::readColor(NodeId node,
                                                            const std::string& attribute) const {
  const HostCore& core = HostCore::instance();
  std::array<double, 3> value{};
  if (core.readComponents(node, core.attributeIndex(node, attribute), value) != VH_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

// Once per path of the node, as the host draws each instance, under that path's matrix.
bool HostSession::draw(NodeId node, HostView& view, int style, int status) {
  if (nodeKind(node) != kLocatorNodeKind) {
    return false;
  }
  const HostCore& core = HostCore::instance();
  ObjectRef camera;
  if (view.camera() >= 0) {
    const std::vector<DagPath> cameraPaths = core.pathsTo(view.camera());
    const auto instance = static_cast<std::size_t>(view.cameraInstance());
    if (instance < cameraPaths.size()) {
      auto* path = new DagPathObject;
      path->path = cameraPaths[instance];
      camera = ObjectRef(path);
    }
  }
  const VhView binding = {beginTrampoline, endTrampoline, static_cast<HostViewBinding*>(&view),
                          camera.get(), view.drawsText() ? drawTextTrampoline : nullptr};
  std::vector<DagPath> paths = core.pathsTo(node);
  if (paths.empty()) {
    paths.push_back({node});  // out of the scene: drawn where it would stand alone
  }
  for (const DagPath& path : paths) {
    auto* drawn = new DagPathObject;
    drawn->path = path;
    const ObjectRef held(drawn);
    view.setModelMatrix(core.pathMatrix(path, true));
    core.locatorBridge()->draw(core.instance(node), drawn, style, status, &binding);
  }
  return true;
}

bool HostSession::setTransformMatrix(NodeId transform, const double (&value)[4][4],
                                     std::string* error) {
  Matrix4 matrix;
  std::copy(&value[0][0], &value[0][0] + 16, &matrix.m[0][0]);
  return HostCore::instance().setTransformMatrix(transform, matrix, error);
}

bool HostSession::placeCamera(NodeId camera, const double (&worldMatrix)[4][4],
                              std::string* error) {
  return setTransformMatrix(scene().parentOf(camera), worldMatrix, error);
}

HostStatus HostSession::compute(NodeId node, const std::string& attribute, int* dataBlockAccesses) {
  const HostCore& core = HostCore::instance();
  void* target = core.instance(node);
  const int index = core.attributeIndex(node, attribute);
  if (target == nullptr || index < 0) {
    return VH_INVALID_PARAMETER;
  }
  auto* plug = new PlugObject;
  plug->node = node;
  plug->attribute = index;
  const ObjectRef plugRef(plug);
  int accesses = 0;
  const int result = core.nodeBridge()->compute(target, plug, &accesses);
  if (dataBlockAccesses != nullptr) {
    *dataBlockAccesses = accesses;
  }
  return result;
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
