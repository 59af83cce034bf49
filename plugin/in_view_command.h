// vistrelInView [-st|-startTime T] [-et|-endTime T] [-b|-by STEP] [-p|-padding P] [-w|-whole]
// [-sl|-select] [camera]: the objects a camera sees, at the current time or at every sample of a
// time range. The camera is a camera's transform or shape, by name or path, or a vistrelNode (the
// camera that feeds it); none named, the one selected. Times are in the host's time unit
// (MTime::uiUnit), from T(start) to T(end) inclusive, STEP apart (1 by default); without a range,
// the current time alone.
//
// At each sample the camera's render frustum (camera_frustum.h, exactly between its clipping
// planes, the film window widened by 1 + P) is tested against every DAG path that ends at a shape
// that is no intermediate object, no camera and no vistrelNode, and that is visible (its own and
// every ancestor's visibility on): the shape's local bounding box through the path's world matrix,
// the box and the frustum in view when they have a point in common (-whole: the box wholly
// inside), decided exactly (frustum_in_view.h). Every value at a sample is read through an
// MDGContext of its time, so the command never changes the current time.
//
// The result is the full path of the transform of every path in view at one sample or more, once
// each, in the order the DAG iterator meets them; with -select the active selection becomes those
// paths, undo gives the old selection back and redo sets it again. Only -select is undoable.
// Compiles as C++98.
#ifndef VISTREL_IN_VIEW_COMMAND_H
#define VISTREL_IN_VIEW_COMMAND_H

#include <maya/MArgList.h>
#include <maya/MPxCommand.h>
#include <maya/MSelectionList.h>
#include <maya/MStatus.h>

#include <cstddef>
#include <new>

#if __cplusplus >= 201103L
#define VISTREL_IN_VIEW_NOTHROW noexcept
#else
#define VISTREL_IN_VIEW_NOTHROW throw()
#endif

class vistrelInView : public MPxCommand {
 public:
  vistrelInView();
  virtual ~vistrelInView();

  // Errors (nothing changed), each one line saying what, with the usage where the words are at
  // fault: an unknown flag, a flag without its value or with one that is no number, -startTime
  // without -endTime or the other way round, -by without them, a step that is not positive, a
  // start after the end, more than 100,000 samples, a negative padding; no camera named or
  // selected, several, a named object that is no camera, a vistrelNode that no camera feeds; a
  // plug the host refuses.
  virtual MStatus doIt(const MArgList& args);
  virtual MStatus undoIt();
  virtual MStatus redoIt();
  virtual bool isUndoable() const;

  static void* creator();
  static void* operator new(std::size_t size, const std::nothrow_t&) VISTREL_IN_VIEW_NOTHROW;
  static void operator delete(void* command) VISTREL_IN_VIEW_NOTHROW;
  static void operator delete(void* command, const std::nothrow_t&) VISTREL_IN_VIEW_NOTHROW;

  static const char* const name;

 private:
  void setResultNames() const;

  bool select_;
  MSelectionList before_;  // the active selection before -select
  MSelectionList seen_;    // the transforms' paths in view, in order
};

#endif
