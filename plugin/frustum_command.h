// vistrelFrustum [-filmGate] [camera ...]: gives each camera path named, or each selected, a
// new vistrelNode under a transform named after the path's transform ("camera1Frustum"), and
// connects the camera's shape to every camera input of the node (its worldMatrix element of the
// path's instance number) and defaultResolution's deviceAspectRatio to its own (not with
// -filmGate, so the node draws the film gate). A camera path met more than once (its transform and
// its shape, a name given twice) gets one frustum; a transform's camera is its camera shape
// wherever that stands among its shapes. A pattern acts on every object it matches, skipping
// with a warning what is not a camera; a name that matches more than one object is an error that
// names them. Undoable: built on one DAG modifier, whose undo removes every node and connection
// the command made. Compiles as C++98.
#ifndef VISTREL_FRUSTUM_COMMAND_H
#define VISTREL_FRUSTUM_COMMAND_H

#include <maya/MArgList.h>
#include <maya/MDagModifier.h>
#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MPxCommand.h>
#include <maya/MStatus.h>

#include <cstddef>
#include <new>

#if __cplusplus >= 201103L
#define VISTREL_COMMAND_NOTHROW noexcept
#else
#define VISTREL_COMMAND_NOTHROW throw()
#endif

class vistrelFrustum : public MPxCommand {
 public:
  vistrelFrustum();
  virtual ~vistrelFrustum();

  // Errors (nothing made), each one line saying what and for which camera: no camera named or
  // selected, a named object that does not exist or is not a camera, an unknown flag (with the
  // usage), any step the host refuses for any of the cameras. A selected object that is not a
  // camera is skipped with a warning. Names in messages are escaped (printable_text.h). The
  // result is the names of the new vistrelNodes, in the cameras' order.
  virtual MStatus doIt(const MArgList& args);
  virtual MStatus undoIt();
  // Fails, saying why and leaving the scene as it was, when a camera has gone since or the host
  // refuses the nodes again.
  virtual MStatus redoIt();
  virtual bool isUndoable() const;

  static void* creator();
  static void* operator new(std::size_t size, const std::nothrow_t&) VISTREL_COMMAND_NOTHROW;
  static void operator delete(void* command) VISTREL_COMMAND_NOTHROW;
  static void operator delete(void* command, const std::nothrow_t&) VISTREL_COMMAND_NOTHROW;

  static const char* const name;

 private:
  struct Made;
  MStatus makeFrustum(const MDagPath& cameraPath, bool filmGate);
  MString cameraNames() const;
  void setResultNames() const;

  MDagModifier modifier_;
  Made* made_;      // the new nodes, in the cameras' order
  Made** madeEnd_;  // where the next one goes
};

#endif
