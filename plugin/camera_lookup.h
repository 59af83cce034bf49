// How the plug-in's commands find what they act on from the words they were given or the
// selection: a camera by its transform or its shape, by name, path or pattern, and for the
// commands that take one, a vistrelNode by its transform or itself. A path that ends at a
// transform steps down to the camera shape directly below it, wherever that stands among the
// transform's shapes (else, where vistrelNodes are taken, to its vistrelNode). Types are tested on
// the node itself (MObject::hasFn), never on the path, whose hasFn also answers for the shapes
// below a transform. Compiles as C++98.
#ifndef VISTREL_CAMERA_LOOKUP_H
#define VISTREL_CAMERA_LOOKUP_H

#include "node_attributes.h"

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

// What a lookup takes: cameras only, or vistrelNodes too.
enum LookupKind { kCamerasOnly, kCamerasAndFrustums };

// The scene's vistrelNodes, as the host lists them by type when this is made (ls -type: the
// host's own record of which plug-in node each is).
class FrustumNodes {
 public:
  FrustumNodes();
  bool contains(const MObject& node) const;

 private:
  MSelectionList nodes_;
};

bool isFrustumNode(const MObject& node);

// The path of the camera shape (or, with kCamerasAndFrustums, the vistrelNode) at the path's end
// or directly below its transform; false when there is none.
bool toTargetShape(MDagPath& path, LookupKind kind);

// Appends the paths the name or pattern leads to: a name that finds nothing, or more than one
// object, is an error that says so (a few of the matches named, the rest counted); of what a
// pattern finds, what is not a target is skipped with a warning, and a named object that is not
// one is an error. The usage, when not null, ends each error. A path may be appended more than
// once (its transform and its shape, one name given twice): withoutRepeats keeps it once.
MStatus addNamedTargets(const MString& objectName, LookupKind kind, const char* usage,
                        MSelectionList& targets);

// Appends the selected targets; every other selected object is skipped, with a warning when warn
// is set.
void addSelectedTargets(LookupKind kind, bool warn, MSelectionList& targets);

// Each path the list holds more than once kept once, at its first place. The paths are sorted by
// their full names, which no two paths share: n log n however many cameras a pattern finds. False
// when memory runs out.
bool withoutRepeats(const MSelectionList& listed, MSelectionList& targets);

// The name of the transform above the camera shape's instance, as users call the camera (the
// shape's own when the host gives no such parent).
MString cameraTransformName(const MObject& shape, unsigned instance);

// The camera a vistrelNode's cameraMatrix is connected from: its shape and the worldMatrix element
// (the instance) that feeds it; false when nothing feeds it.
bool feedingCamera(const MObject& frustumNode, MObject& cameraShape, unsigned& instance);

// The scene's defaultResolution node (the render resolution).
MStatus findDefaultResolution(MObject& resolution);

// The plug that feeds the row's input (a row with a source): the camera shape's attribute, its
// instance's element for a per-instance one, or the render resolution's.
MStatus feedingPlug(const NodeAttribute& row, const MFnDependencyNode& cameraShape,
                    unsigned instance, const MFnDependencyNode& resolution, MPlug& plug);

#endif
