// The stand-in host's runtime: loads plug-in modules and drives them as the host application
// does. Built once per host version against that version's stand-in libraries.
//
//   HostSession host;                                  // one per process at a time
//   ModuleId m = host.loadModule(path, &error);        // dlopen; needs the three exports
//   host.initializePlugin(m);                          // registers the module's node types
//   HostCore& scene = host.scene();                    // the scene the session drives
//   NodeId cam = scene.createNode("camera");           // the built-in camera
//   NodeId node = scene.createNode("vistrelNode");
//   scene.connect(cam, "worldMatrix[0]", node, "cameraMatrix");  // as connectAttr does
//   HostView view(begin, end);                         // what beginGL/endGL do
//   host.draw(node, view, M3dView::kWireFrame);        // calls the node's own draw
//   scene.destroyNode(node); scene.destroyNode(cam);
//   host.runMel("select -r camera1; vistrelFrustum;");  // commands, selection, undo, redo
//   host.uninitializePlugin(m); host.unloadModule(m);
//
// What MStatus::perror prints is captured (errorOutput) instead of going to stderr. Every host
// operation a plug-in can see fail can be made to fail on demand (scene().faults()). The destructor
// destroys all nodes, forgets all types and unloads every module still loaded.
//
// The session speaks in plain values (status codes, Matrix4, display styles as numbers), not
// in the SDK's classes: on Windows it is built with another compiler than the SDK and modules,
// and every call into plug-in code goes through the SDK libraries' bridge (host_api.h).
#ifndef VISTREL_HOST_SESSION_H
#define VISTREL_HOST_SESSION_H

#include "host_core.h"
#include "host_view.h"
#include "mel_interpreter.h"
#include "mel_ui_commands.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

class MPxNode;

namespace vistrel_host {

using ModuleId = int;

// M3dView::kDormant.
const int kDormantDisplayStatus = 2;

class HostSession {
 public:
  // Throws std::logic_error while another session exists, and std::runtime_error when the
  // host's SDK libraries of this version cannot be loaded.
  HostSession();
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;

  // The host API version of the SDK this runtime was built with (500, 600, 650 or 700).
  static int hostApiVersion();

  // Modules. loadModule returns -1 (and the reason) when the file cannot be opened, lacks
  // initializePlugin, uninitializePlugin or MApiVersion, was built for another API version, or
  // is loaded already.
  ModuleId loadModule(const std::string& path, std::string* error = nullptr);
  std::string apiVersion(ModuleId module) const;  // the module's MApiVersion text
  HostStatus initializePlugin(ModuleId module);   // with the module's plug-in object
  // Then, with the UI, runs the creation procedure the module named with registerUI (in batch
  // mode its batch-mode one, if any).
  // uninitializePlugin flushes the undo queue of the module's commands first, as they cannot
  // outlive its code, and runs the deletion procedure (with the UI) before the entry point.
  HostStatus uninitializePlugin(ModuleId module);
  // Refused while node types or commands the module registered are still known.
  bool unloadModule(ModuleId module, std::string* error = nullptr);
  bool isLoaded(ModuleId module) const;
  // Every MFnPlugin built on the module's plug-in object, in order.
  std::vector<PluginFunctionSetRecord> functionSets(ModuleId module) const;
  std::vector<std::string> typesOf(ModuleId module) const;
  std::vector<std::string> commandsOf(ModuleId module) const;
  // A plug-in object not tied to a module, for registering types from the test process itself
  // (the session keeps the reference).
  VhObject* inProcessPluginObject();

  // The scene: node types, nodes, names, values, connections, commands, the undo queue, the
  // selection, units, time and the fault table (host_core.h). One per process; the session resets
  // it as it begins and ends.
  HostCore& scene() { return HostCore::instance(); }
  const HostCore& scene() const { return HostCore::instance(); }

  // A node's plug-in object: null for the host's own nodes (cameras).
  MPxNode* instance(NodeId node) const;
  // What the node's own type() and isBounded() answer; nothing for the host's own nodes.
  std::optional<int> nodeKind(NodeId node) const;
  std::optional<bool> isBounded(NodeId node) const;

  // Attribute values by long or short name, as a plug's getValue reads them (following
  // connections); nothing when there is no such attribute or it cannot be read.
  std::optional<double> readDouble(NodeId node, const std::string& attribute) const;
  std::optional<Matrix4> readMatrix(NodeId node, const std::string& attribute) const;
  std::optional<std::array<double, 3>> readColor(NodeId node, const std::string& attribute) const;

  // MEL. runMel runs a script in the stand-in's MEL (mel_interpreter.h): the scene's commands
  // (mel_scene_commands.h), the UI's (mel_ui_commands.h), procedures and registered commands with
  // their words. It stops at the first command that fails and answers that one's outcome, or the
  // last one's.
  CommandOutcome runMel(const std::string& script);
  // In batch mode the host has no UI: no main window for menus.
  void setBatch(bool batch);
  std::vector<MelMenu> menus() const;  // in the main window
  // The layout the node type's attribute-editor template builds for the node (false, with the
  // reason on the error output, when it has none or it fails).
  bool attributeEditorLayout(NodeId node, EditorLayout& layout);
  // The scene's undo and redo, true when there was a command to take back or do again and it
  // succeeded.
  bool undo();
  bool redo();

  // Calls into a node. draw is refused (false) for a node that is not a plug-in locator. The
  // style and status are M3dView::DisplayStyle and M3dView::DisplayStatus values.
  // A node is drawn once per path (instance), the view given that path's inclusive matrix first.
  bool draw(NodeId node, HostView& view, int style, int status = kDormantDisplayStatus);

  // Transforms. The DAG itself (instances, parents, matrices, units) is HostCore's.
  // The transform takes the whole matrix in place of its translate, rotate and scale (xform
  // -matrix); placeCamera gives it to the camera's transform, so the camera's worldMatrix[0] is
  // that matrix.
  bool setTransformMatrix(NodeId transform, const double (&value)[4][4],
                          std::string* error = nullptr);
  bool placeCamera(NodeId camera, const double (&worldMatrix)[4][4], std::string* error = nullptr);
  // compute on the plug of the named attribute; *dataBlockAccesses counts what it did to the
  // data block. kInvalidParameter when there is no such plug-in node or attribute.
  HostStatus compute(NodeId node, const std::string& attribute, int* dataBlockAccesses = nullptr);

  // Attribute objects in existence, the built-in camera's included: those a module's static
  // handles hold count until the module unloads.
  int attributeObjectsAlive() const;

  // What the host's error output received (MStatus::perror lines).
  std::string errorOutput() const;
  void clearErrorOutput();

 private:
  struct Module;
  Module* findModule(ModuleId module) const;
  void runUiProcedure(const PluginObject& plugin, bool creation);

  // Unloaded modules are forgotten, so a long session keeps nothing per load.
  std::map<ModuleId, std::unique_ptr<Module>> modules_;
  ModuleId nextModule_ = 0;
  std::vector<ObjectRef> inProcessPlugins_;
  void* sdk_ = nullptr;  // the host's own SDK libraries
  std::ostringstream errors_;
  std::unique_ptr<MelInterpreter> mel_;
  std::unique_ptr<MelUiCommands> ui_;  // its commands in mel_'s table
  ScriptHost scripts_{};               // mel_ and ui_ as the core reaches them
};

}  // namespace vistrel_host

#endif
