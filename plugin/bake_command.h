// vistrelBake [camera | vistrelNode ...]: a polygon mesh of each frustum, in world space at the
// current time, for export to other packages. Each is made with MFnMesh::create under a new
// transform named after the camera's transform ("camera1FrustumMesh", numbered by the host when
// the name is taken): the eight corners near0..near3, far0..far3 (frustum_in_view.h) and six quads
// wound so that their normals face out of the volume (kFrustumMeshFaces). A vistrelNode gives what
// it draws, its farDisplayLimit included, vertex for vertex as single-precision floats; a camera
// gives its render frustum to the far clip plane, as vistrelInView tests it. None named: the
// selected ones. All or nothing, and undoable: undo deletes what it made, redo makes it again
// under the same names. Compiles as C++98.
#ifndef VISTREL_BAKE_COMMAND_H
#define VISTREL_BAKE_COMMAND_H

#include <maya/MArgList.h>
#include <maya/MDagModifier.h>
#include <maya/MPxCommand.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <cstddef>
#include <new>

#if __cplusplus >= 201103L
#define VISTREL_BAKE_NOTHROW noexcept
#else
#define VISTREL_BAKE_NOTHROW throw()
#endif

class vistrelBake : public MPxCommand {
 public:
  vistrelBake();
  virtual ~vistrelBake();

  // Errors (nothing made), each one line saying what and for which frustum: no camera named or
  // selected, a named object that does not exist or is neither camera nor vistrelNode, an unknown
  // flag (with the usage), any step the host refuses. A selected object that is neither is skipped
  // with a warning. The result is the names of the new transforms, in the frustums' order.
  virtual MStatus doIt(const MArgList& args);
  virtual MStatus undoIt();
  // Fails, saying why and leaving the scene as it was, when the host refuses a step again.
  virtual MStatus redoIt();
  virtual bool isUndoable() const;

  static void* creator();
  static void* operator new(std::size_t size, const std::nothrow_t&) VISTREL_BAKE_NOTHROW;
  static void operator delete(void* command) VISTREL_BAKE_NOTHROW;
  static void operator delete(void* command, const std::nothrow_t&) VISTREL_BAKE_NOTHROW;

  static const char* const name;

 private:
  struct Baked;
  MStatus make();
  void removeMeshes();
  MString frustumNames() const;
  void setResultNames() const;

  MDagModifier modifier_;  // the transforms
  Baked* baked_;           // in the frustums' order
};

#endif
