/*
 * Finds the objects a camera sees by reducing the scene once to flat lists of transforms and
 * shapes, then testing each shape's box against the camera's frustum at one time or many. doIt
 * runs the steps in a fixed order: parse checks the words, findCamera settles on one camera,
 * walkScene fills a Scene, testSamples marks transforms in it, and the marked ones go into seen_.
 * The lists in Scene grow only during the walk and refer to one another by index, so references
 * into them hold while testing. The selection is set only after the tests have succeeded. undoIt
 * and redoIt work from the stored selection lists and test nothing again.
 */
#include "in_view_command.h"

#include "camera_frustum.h"
#include "camera_lookup.h"
#include "command_message.h"
#include "frustum_in_view.h"
#include "growable_array.h"
#include "locator_node.h"
#include "x87_double_precision.h"

#include <maya/MBoundingBox.h>
#include <maya/MDGContext.h>
#include <maya/MDagPath.h>
#include <maya/MFn.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MGlobal.h>
#include <maya/MItDag.h>
#include <maya/MMatrix.h>
#include <maya/MPlug.h>
#include <maya/MPoint.h>
#include <maya/MTime.h>

#include <cstdlib>

const char* const vistrelInView::name = "vistrelInView";

namespace {

const char* const kUsage =
    "usage: vistrelInView [-st | -startTime T] [-et | -endTime T] [-b | -by STEP] "
    "[-p | -padding P] [-w | -whole] [-sl | -select] [camera] (no camera named: the selected one)";

// parse refuses a longer range, which also keeps the conversions of the sample count to long
// within range.
const double kMaxSamples = 100000.0;

// The words the command was given, checked one by one.
struct Options {
  Options()
      : hasStart(false),
        hasEnd(false),
        hasBy(false),
        start(0.0),
        end(0.0),
        by(1.0),
        padding(0.0),
        whole(false),
        select(false) {}
  bool hasStart, hasEnd, hasBy;
  // by stays 1 when -by is absent, so the sample arithmetic needs no separate case for it.
  double start, end, by, padding;
  // The words as typed, kept so that an error quotes what the user wrote and not a reformatted
  // number.
  MString startWord, endWord, byWord;
  bool whole, select;
  MSelectionList cameras;
  unsigned namedCount;
};

// The samples from the start to the end, by the step; a step that divides the range lands on the
// end despite rounding.
double sampleCount(const Options& options) {
  // From 1 to 10 by 4 gives 2.25 steps, cut to 2, so 3 samples: 1, 5 and 9. From 0 to 0.3 by 0.1
  // the quotient comes out just under 3; the small allowance, which grows with the number of
  // steps, lifts it past 3 before the cut, giving 4 samples. Call this only once the quotient is
  // known to fit a long.
  const double steps = (options.end - options.start) / options.by;
  return static_cast<double>(static_cast<long>(steps + 1e-9 * (1.0 + steps))) + 1.0;
}

bool isFinite(double value) {
  // A NaN differs from itself, and an infinity minus itself is a NaN, so both fail; every finite
  // value gives 0.
  return value == value && value - value == 0.0;
}

bool flagIs(const MString& word, const char* shortName, const char* longName) {
  return word == shortName || word == longName;
}

// The number after a flag, or an error naming the flag.
MStatus numberAfter(const MArgList& args, unsigned& i, double& value, MString& word) {
  // Taken before i moves, since the messages name the flag and not its value.
  const MString flag = args.asString(i);
  if (i + 1 >= args.length()) {
    reportError(Message() << "the flag " << Quoted(flag) << " needs a value; " << kUsage);
    return MStatus::kInvalidParameter;
  }
  // Leaves i on the value, so the loop in parse steps past it. A negative number such as -5 is
  // therefore read here as a value and never reaches the unknown-flag test.
  word = args.asString(++i);
  if (!word.isDouble() || !isFinite(word.asDouble())) {
    reportError(Message() << "the flag " << Quoted(flag) << " needs a number, not " << Quoted(word)
                          << "; " << kUsage);
    return MStatus::kInvalidParameter;
  }
  value = word.asDouble();
  return MStatus::kSuccess;
}

MStatus parse(const MArgList& args, Options& options) {
  // The constructor leaves this unset, so it must be zeroed before the words are counted.
  options.namedCount = 0;
  for (unsigned i = 0; i < args.length(); ++i) {
    const MString word = args.asString(i);
    MStatus status = MStatus::kSuccess;
    if (flagIs(word, "-st", "-startTime")) {
      options.hasStart = true;
      status = numberAfter(args, i, options.start, options.startWord);
    } else if (flagIs(word, "-et", "-endTime")) {
      options.hasEnd = true;
      status = numberAfter(args, i, options.end, options.endWord);
    } else if (flagIs(word, "-b", "-by")) {
      options.hasBy = true;
      status = numberAfter(args, i, options.by, options.byWord);
    } else if (flagIs(word, "-p", "-padding")) {
      MString padding;
      status = numberAfter(args, i, options.padding, padding);
      if (status && options.padding < 0.0) {
        reportError(Message() << "the padding " << Quoted(padding)
                              << " is negative: give 0 or more");
        status = MStatus::kInvalidParameter;
      }
    } else if (flagIs(word, "-w", "-whole")) {
      options.whole = true;
    } else if (flagIs(word, "-sl", "-select")) {
      options.select = true;
    } else if (word.length() > 0 && word.asChar()[0] == '-') {
      // Reached only after every known flag has been tried, so an object name can't begin with a
      // dash.
      reportError(Message() << "unknown flag " << Quoted(word) << "; " << kUsage);
      status = MStatus::kInvalidParameter;
    } else {
      // Counts words, not the objects they match: findCamera uses it to decide whether to look at
      // the selection and how to word its error.
      ++options.namedCount;
      status = addNamedTargets(word, kCamerasAndFrustums, kUsage, options.cameras);
    }
    if (!status) {
      return status;
    }
  }
  // The checks across flags wait until all words are read, so the flags may come in any order.
  if (options.hasStart != options.hasEnd) {
    reportError(
        Message() << (options.hasStart ? "-startTime needs -endTime" : "-endTime needs -startTime")
                  << ": give both or neither");
    return MStatus::kInvalidParameter;
  }
  if (options.hasBy && !options.hasStart) {
    reportError(Message() << "-by needs -startTime and -endTime");
    return MStatus::kInvalidParameter;
  }
  if (options.hasBy && !(options.by > 0.0)) {
    reportError(Message() << "the step -by " << Quoted(options.byWord) << " is not positive");
    return MStatus::kInvalidParameter;
  }
  // Equal times pass: the range then has zero steps and one sample.
  if (options.hasStart && options.start > options.end) {
    reportError(Message() << "the start time " << Quoted(options.startWord)
                          << " is after the end time " << Quoted(options.endWord));
    return MStatus::kInvalidParameter;
  }
  // The quotient is tested first because sampleCount converts it to a long: a tiny step can make
  // it huge or infinite, and that conversion would be undefined. From 0 to 99999 by 1 passes with
  // exactly 100000 samples; from 0 to 100000 fails at the first test.
  if (options.hasStart && !((options.end - options.start) / options.by < kMaxSamples &&
                            sampleCount(options) <= kMaxSamples)) {
    reportError(Message() << "from " << Quoted(options.startWord) << " to "
                          << Quoted(options.endWord) << " by "
                          << Quoted(options.hasBy ? options.byWord : MString("1"))
                          << " is more than 100000 samples");
    return MStatus::kInvalidParameter;
  }
  return MStatus::kSuccess;
}

// The one camera the command is for: named, or the one selected.
MStatus findCamera(Options& options, CameraInstance& camera) {
  // The selection is consulted only when no camera word was given, so a named camera is never
  // mixed with selected ones.
  if (options.namedCount == 0) {
    addSelectedTargets(kCamerasAndFrustums, false, options.cameras);
  }
  MSelectionList cameras;
  if (!withoutRepeats(options.cameras, cameras)) {
    reportError(Message() << "out of memory for the list of cameras");
    return MStatus::kInsufficientMemory;
  }
  const unsigned count = cameras.length();
  if (count != 1) {
    Message names;
    for (unsigned i = 0; i < count; ++i) {
      MDagPath path;
      cameras.getDagPath(i, path);
      names << (i > 0 ? ", " : "") << Quoted(nameOf(path.transform()));
    }
    if (count == 0) {
      reportError(Message() << "select a camera or name one; " << kUsage);
    } else if (options.namedCount > 0) {
      reportError(Message() << "name one camera, not " << static_cast<unsigned long>(count) << " ("
                            << names.text().asChar() << "); " << kUsage);
    } else {
      reportError(Message() << static_cast<unsigned long>(count) << " cameras are selected ("
                            << names.text().asChar() << "): select or name one; " << kUsage);
    }
    return MStatus::kInvalidParameter;
  }
  MDagPath path;
  cameras.getDagPath(0, path);
  // A vistrelNode stands for the camera connected to it, so shape and instance come from that
  // connection. Otherwise the path's own node is taken as the camera shape, which requires the
  // list to hold paths that end at shapes, not at transforms.
  if (isFrustumNode(path.node())) {
    if (!feedingCamera(path.node(), camera.shape, camera.instance)) {
      reportError(Message() << "no camera feeds the vistrelNode " << Quoted(nameOf(path.node()))
                            << "; " << kUsage);
      return MStatus::kInvalidParameter;
    }
    camera.name = cameraTransformName(camera.shape, camera.instance);
  } else {
    camera.shape = path.node();
    camera.instance = path.instanceNumber();
    camera.name = nameOf(path.transform());
  }
  return MStatus::kSuccess;
}

// A transform of the scene that a tested path ends under, listed once.
struct Transform {
  MDagPath path;
  // Shared by all the shapes directly under this path: once one of them is in view, the others
  // need no test.
  bool seen;
};

// A path to test: its box, its transform's place in the list, and the plugs read at each sample.
// Its visibility plugs, the shape's and each ancestor's, are a run of the scene's list.
struct Shape {
  double boxMin[3];
  double boxMax[3];
  // An index and not a pointer, because the list of transforms moves in memory when it grows
  // during the walk. firstVisibility is an index for the same reason.
  std::size_t transform;
  MPlug worldMatrix;
  MPlug intermediateObject;
  std::size_t firstVisibility;
  std::size_t visibilityCount;
};

struct Scene {
  FrustumNodes frustums;
  GrowableArray<Transform> transforms;
  GrowableArray<Shape> shapes;
  GrowableArray<MPlug> visibility;
  GrowableArray<std::size_t> transformAtDepth;  // the last transform met at each depth
};

bool isTestedShape(const MObject& node, const FrustumNodes& frustums) {
  // Cameras and the frustum nodes are shapes too, but they are drawing aids and not objects to
  // report.
  return node.hasFn(MFn::kShape) && !node.hasFn(MFn::kCamera) && !frustums.contains(node);
}

MStatus outOfMemory() {
  reportError(Message() << "out of memory for the scene's objects; nothing was changed");
  return MStatus::kInsufficientMemory;
}

// Where the transform above a shape's path stands in the list: the last one the depth-first walk
// met one level up, or the path's own parent added when the walk did not meet it there.
MStatus transformOf(const MDagPath& shapePath, Scene& scene, std::size_t& index) {
  MDagPath parent(shapePath);
  parent.pop();
  const unsigned depth = parent.length();
  // For |a|b|bShape the parent |a|b has length 2, so slot 2 is looked up. The slot may still hold
  // a transform from a branch already left, or the filler that walkScene puts in, so both the
  // bound and the path itself are checked before it is used.
  if (depth < scene.transformAtDepth.size()) {
    const std::size_t candidate = scene.transformAtDepth[depth];
    if (candidate < scene.transforms.size() && scene.transforms[candidate].path == parent) {
      index = candidate;
      return MStatus::kSuccess;
    }
  }
  Transform transform;
  transform.path = parent;
  transform.seen = false;
  if (!scene.transforms.append(transform)) {
    return outOfMemory();
  }
  index = scene.transforms.size() - 1;
  return MStatus::kSuccess;
}

// Gathers once what does not depend on the sample, and finds the plugs here, so that testing at a
// sample only has to evaluate them.
MStatus addShape(const MDagPath& path, Scene& scene) {
  Shape shape;
  MStatus status = transformOf(path, scene, shape.transform);
  if (!status) {
    return status;
  }
  MFnDagNode dagNode(path);
  // The box stays in the shape's own space; testShape brings in the world matrix of the time
  // tested.
  const MBoundingBox box = dagNode.boundingBox();
  const MPoint low = box.min();
  const MPoint high = box.max();
  shape.boxMin[0] = low.x;
  shape.boxMin[1] = low.y;
  shape.boxMin[2] = low.z;
  shape.boxMax[0] = high.x;
  shape.boxMax[1] = high.y;
  shape.boxMax[2] = high.z;
  MFnDependencyNode node(path.node());
  // worldMatrix has one element per instance path, so the path's instance number picks the matrix
  // of this very placement.
  shape.worldMatrix =
      node.findPlug("worldMatrix", &status).elementByLogicalIndex(path.instanceNumber(), &status);
  if (!status) {
    reportError(Message() << "the host refused the plug "
                          << Quoted(path.fullPathName(), "worldMatrix") << "; nothing was changed");
    return status;
  }
  // A failure here is no error: the plug is then null, and isShownAt takes the shape as not
  // intermediate.
  shape.intermediateObject = node.findPlug("intermediateObject", &status);
  shape.firstVisibility = scene.visibility.size();
  MDagPath up(path);
  // Climbs from the shape to the topmost ancestor: for |a|b|bShape it visits bShape, b and a. The
  // last node is not popped, as nothing above it is to be read.
  for (unsigned length = path.length(); length > 0; --length) {
    MFnDependencyNode above(up.node());
    const MPlug visibility = above.findPlug("visibility", &status);
    // A node without the plug is passed over, so the run can be shorter than the path; its length
    // is therefore measured from the list afterwards.
    if (status && !scene.visibility.append(visibility)) {
      return outOfMemory();
    }
    if (length > 1 && !up.pop()) {
      break;
    }
  }
  shape.visibilityCount = scene.visibility.size() - shape.firstVisibility;
  if (!scene.shapes.append(shape)) {
    return outOfMemory();
  }
  return MStatus::kSuccess;
}

// Every path the DAG iterator meets, depth first: the transforms in the order met, the shapes to
// test.
MStatus walkScene(Scene& scene) {
  MStatus status;
  // kInvalid sets no filter: transforms and shapes must come from one walk, so that each shape
  // follows the transforms above it.
  MItDag it(MItDag::kDepthFirst, MFn::kInvalid, &status);
  for (; status && !it.isDone(); it.next()) {
    MDagPath path;
    if (!it.getPath(path)) {
      continue;
    }
    const MObject node = path.node();
    const unsigned depth = path.length();
    if (node.hasFn(MFn::kTransform)) {
      Transform transform;
      transform.path = path;
      transform.seen = false;
      if (!scene.transforms.append(transform)) {
        return outOfMemory();
      }
      while (scene.transformAtDepth.size() <= depth) {
        // The filler is the largest index there is, so transformOf can't mistake an unused slot
        // for a transform. The first transform, at depth 1, creates slots 0 and 1.
        if (!scene.transformAtDepth.append(static_cast<std::size_t>(-1))) {
          return outOfMemory();
        }
      }
      // Overwrites the sibling met before at this depth, so the slots follow the branch the walk
      // is on.
      scene.transformAtDepth[depth] = scene.transforms.size() - 1;
    } else if (depth >= 2 && isTestedShape(node, scene.frustums)) {
      // A tested shape has a path of at least two nodes, so there is a transform above it to
      // report.
      status = addShape(path, scene);
    }
  }
  if (!status) {
    reportError(Message() << "the host refused to walk the scene; nothing was changed");
  }
  return status;
}

// Whether the shape counts at the context's time: no intermediate object, and visible.
bool isShownAt(const Shape& shape, const Scene& scene, MDGContext& context) {
  bool intermediate = false;
  if (!shape.intermediateObject.isNull()) {
    shape.intermediateObject.getValue(intermediate, context);
  }
  if (intermediate) {
    return false;
  }
  // One hidden ancestor is enough to hide the shape, so the first plug that reads false ends the
  // search.
  for (std::size_t i = 0; i < shape.visibilityCount; ++i) {
    bool visible = true;
    scene.visibility[shape.firstVisibility + i].getValue(visible, context);
    if (!visible) {
      return false;
    }
  }
  return true;
}

// One time the command tests at: its context and the camera's frustum then.
struct Sample {
  // An MDGContext is bound to its time when built, so each sample is constructed afresh for its
  // time.
  explicit Sample(const MTime& time) : context(time) {}
  MDGContext context;
  FrustumSolid frustum;
};

// The samples are taken in runs of this many: each shape is tested at every sample of a run
// before the next shape, so that what the host holds of one shape is read while it is at hand,
// and the frustums of a run stay few however long the range.
const long kRun = 64;

MStatus readFrustum(const CameraFrustumReader& camera, const Options& options, MDGContext& context,
                    FrustumSolid& frustum) {
  FrustumInputs inputs;
  FrustumLens lens;
  const MStatus status = camera.read(context, inputs, lens);
  if (!status) {
    reportError(Message() << "the host refused to read the camera; nothing was changed");
    return status;
  }
  // The solid is filled only when the read succeeded; callers must check the status before testing
  // against it.
  makeRenderFrustumSolid(inputs, lens, options.padding, &frustum);
  return status;
}

// Whether the shape is in view at the context's time; the host's status when it refuses its
// world matrix.
MStatus testShape(const Shape& shape, const Scene& scene, const Options& options,
                  MDGContext& context, const FrustumSolid& frustum, bool& inView) {
  // Callers pass a transform's seen flag here, so this clears it. Call only while the flag is
  // false, or a shape out of view would erase the mark left by another shape or sample.
  inView = false;
  // Checked before the matrix is asked for: a hidden shape costs no matrix evaluation and can't
  // fail the command through it.
  if (!isShownAt(shape, scene, context)) {
    return MStatus::kSuccess;
  }
  MObject data;
  MStatus status = shape.worldMatrix.getValue(data, context);
  if (!status || data.isNull()) {
    reportError(Message() << "the host refused the world matrix of a shape under "
                          << Quoted(scene.transforms[shape.transform].path.fullPathName())
                          << "; nothing was changed");
    // A successful read that hands back no data must still stop the command, so its good status is
    // replaced by a failure.
    return status ? MStatus(MStatus::kFailure) : status;
  }
  MFnMatrixData matrixData(data);
  double matrix[4][4];
  matrixData.matrix().get(matrix);
  // A matrix that takes a corner to w <= 0 leaves the box unbounded: it counts as in view.
  inView = frustumBoxTest(frustum, shape.boxMin, shape.boxMax, matrix, options.whole) !=
           kFrustumBoxOutside;
  return MStatus::kSuccess;
}

// Marks the transforms of the shapes in view at one of the samples.
MStatus testRun(Sample* samples, long count, const Options& options, Scene& scene) {
  for (std::size_t i = 0; i < scene.shapes.size(); ++i) {
    const Shape& shape = scene.shapes[i];
    Transform& transform = scene.transforms[shape.transform];
    // Ends at the first sample in view. A transform marked by an earlier shape or an earlier run
    // skips the loop altogether.
    for (long k = 0; k < count && !transform.seen; ++k) {
      const MStatus status =
          testShape(shape, scene, options, samples[k].context, samples[k].frustum, transform.seen);
      if (!status) {
        return status;
      }
    }
  }
  return MStatus::kSuccess;
}

// The single-sample form of testRun: fsNormal is the host's context for the current time, so no
// Sample has to be built or allocated.
MStatus testCurrentTime(const CameraFrustumReader& camera, const Options& options, Scene& scene) {
  FrustumSolid frustum;
  MStatus status = readFrustum(camera, options, MDGContext::fsNormal, frustum);
  for (std::size_t i = 0; status && i < scene.shapes.size(); ++i) {
    const Shape& shape = scene.shapes[i];
    Transform& transform = scene.transforms[shape.transform];
    if (!transform.seen) {
      status = testShape(shape, scene, options, MDGContext::fsNormal, frustum, transform.seen);
    }
  }
  return status;
}

MStatus testSamples(const CameraFrustumReader& camera, const Options& options, Scene& scene) {
  if (!options.hasStart) {
    return testCurrentTime(camera, options, scene);
  }
  // Raw memory for one run, reused by each run after it; samples are built in it and destroyed by
  // hand, because Sample has no default constructor.
  Sample* samples = static_cast<Sample*>(std::malloc(kRun * sizeof(Sample)));
  if (samples == NULL) {
    return outOfMemory();
  }
  const MTime::Unit unit = MTime::uiUnit();
  const long count = static_cast<long>(sampleCount(options));
  MStatus status = MStatus::kSuccess;
  for (long first = 0; status && first < count; first += kRun) {
    // With 130 samples the runs are 64, 64 and 2.
    const long run = count - first < kRun ? count - first : kRun;
    long made = 0;
    for (; status && made < run; ++made) {
      // Worked out from the sample's number instead of by adding the step again and again, so
      // rounding errors don't pile up along the range.
      double at = options.start + static_cast<double>(first + made) * options.by;
      // The allowance in sampleCount can admit a last sample slightly past the end: 3 times 0.1
      // comes out just above 0.3 and is brought back to 0.3.
      if (at > options.end) {
        at = options.end;
      }
      Sample* sample = new (static_cast<void*>(samples + made)) Sample(MTime(at, unit));
      // A failure here must leave through the loop's condition, not a break: made is then still
      // raised, so the sample just built is among those destroyed below.
      status = readFrustum(camera, options, sample->context, sample->frustum);
    }
    if (status) {
      status = testRun(samples, run, options, scene);
    }
    // Runs after success and failure alike, because each context must be destroyed before its slot
    // is built again or the block is freed.
    while (made > 0) {
      samples[--made].~Sample();
    }
  }
  std::free(samples);
  return status;
}

}  // namespace

vistrelInView::vistrelInView() : select_(false) {}

vistrelInView::~vistrelInView() {}

void* vistrelInView::creator() {
  // Picks the class's own operator new below; when that returns null the constructor is skipped
  // and the caller gets null instead of an exception.
  return new (std::nothrow) vistrelInView;
}

// Paired with the operator delete functions, which call free. Change them together, or a command
// would be released by the wrong allocator.
void* vistrelInView::operator new(std::size_t size, const std::nothrow_t&) VISTREL_IN_VIEW_NOTHROW {
  return std::malloc(size);
}

void vistrelInView::operator delete(void* command) VISTREL_IN_VIEW_NOTHROW {
  std::free(command);
}

// The language calls this form only if the constructor throws during a nothrow new.
void vistrelInView::operator delete(void* command, const std::nothrow_t&) VISTREL_IN_VIEW_NOTHROW {
  std::free(command);
}

bool vistrelInView::isUndoable() const {
  // The host asks after doIt, so this reflects whether that run really set the selection; a plain
  // query leaves nothing to undo.
  return select_;
}

MStatus vistrelInView::doIt(const MArgList& args) {
  Options options;
  MStatus status = parse(args, options);
  if (!status) {
    return status;
  }
  CameraInstance camera;
  status = findCamera(options, camera);
  if (!status) {
    return status;
  }
  CameraFrustumReader reader;
  status = reader.find(camera, name);
  if (!status) {
    return status;
  }
  Scene scene;
  status = walkScene(scene);
  if (!status) {
    return status;
  }
  {
    // The host's control word may round to fewer bits; the tests need the bits they were made for.
    const X87DoublePrecision precision;
    // Both the making of the frustums and the box tests happen inside this block, so they share
    // one precision; the selection calls come after it.
    status = testSamples(reader, options, scene);
  }
  if (!status) {
    return status;
  }
  // Goes by the list and not by the order in which shapes were found in view, so the result
  // doesn't depend on which sample saw an object first.
  for (std::size_t i = 0; i < scene.transforms.size(); ++i) {
    if (scene.transforms[i].seen) {
      seen_.add(scene.transforms[i].path);
    }
  }
  select_ = options.select;
  if (select_) {
    // Must come before the new selection is set, as undoIt has only this copy to go back to.
    MGlobal::getActiveSelectionList(before_);
    status = MGlobal::setActiveSelectionList(seen_);
    if (!status) {
      MGlobal::setActiveSelectionList(before_);
      // Makes isUndoable answer false, since a failed run has changed nothing that undo should
      // reverse.
      select_ = false;
      reportError(Message() << "the host refused to select what the camera " << Quoted(camera.name)
                            << " sees; the selection is as it was");
      return status;
    }
  }
  setResultNames();
  return MStatus::kSuccess;
}

void vistrelInView::setResultNames() const {
  // A redo runs on the same command object, so names from the earlier run are dropped before new
  // ones are appended. Each path is asked for its name anew.
  clearResult();
  for (unsigned i = 0; i < seen_.length(); ++i) {
    MDagPath path;
    seen_.getDagPath(i, path);
    appendToResult(path.fullPathName());
  }
}

MStatus vistrelInView::undoIt() {
  // Leaves seen_ untouched, so redoIt can set it again.
  return MGlobal::setActiveSelectionList(before_);
}

MStatus vistrelInView::redoIt() {
  // Selects what the first run found, even if the scene's animation or the current time has
  // changed since.
  const MStatus status = MGlobal::setActiveSelectionList(seen_);
  if (!status) {
    MGlobal::setActiveSelectionList(before_);
    reportError(Message() << "could not redo vistrelInView: the host refused the selection; the "
                             "selection is as it was");
    return status;
  }
  setResultNames();
  return status;
}
