#include "locator_node.h"

#include "frustum_draw.h"
#include "frustum_focus.h"
#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "stored_double.h"
#include "x87_double_precision.h"

#include <maya/MDGContext.h>
#include <maya/MDagPath.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnData.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MGlobal.h>
#include <maya/MMatrix.h>
#include <maya/MPlugArray.h>
#include <maya/MPoint.h>
#include <maya/MSelectionList.h>
#include <maya/MString.h>

#include <cstdlib>

MTypeId vistrelNode::id(0x29191);

MObject vistrelNode::cameraMatrix;
MObject vistrelNode::nearClip;
MObject vistrelNode::farClip;
MObject vistrelNode::horizontalFilmAperture;
MObject vistrelNode::verticalFilmAperture;
MObject vistrelNode::focalLength;
MObject vistrelNode::filmFit;
MObject vistrelNode::deviceAspectRatio;
MObject vistrelNode::lensSqueezeRatio;
MObject vistrelNode::horizontalFilmOffset;
MObject vistrelNode::verticalFilmOffset;
MObject vistrelNode::cameraScale;
MObject vistrelNode::orthographic;
MObject vistrelNode::orthographicWidth;
MObject vistrelNode::farDisplayLimit;
MObject vistrelNode::faceColor;
MObject vistrelNode::faceOpacity;
MObject vistrelNode::focusDistance;
MObject vistrelNode::fStop;
MObject vistrelNode::showFocus;
MObject vistrelNode::circleOfConfusion;
MObject vistrelNode::selectedOnly;
MObject vistrelNode::hideInOwnView;
MObject vistrelNode::lineWidth;
MObject vistrelNode::useEdgeColor;
MObject vistrelNode::edgeColor;
MObject vistrelNode::showLabel;

namespace {

// A distance (MFnUnitAttribute, kDistance) holds its value in the host's internal unit, as the
// camera's clipping planes and orthographic width do, so a connection from them needs no unit
// conversion and the value arrives in centimetres whatever the working unit; its numeric type is
// then unused.
struct NumericInput {
  const char* longName;
  const char* shortName;
  MFnNumericData::Type type;
  double defaultValue;
  MObject* handle;
  bool distance;
};

// In creation order, after cameraMatrix.
const NumericInput kNumericInputs[] = {
    {"nearClip", "nc", MFnNumericData::kInvalid, 0.1, &vistrelNode::nearClip, true},
    {"farClip", "fc", MFnNumericData::kInvalid, 1000.0, &vistrelNode::farClip, true},
    {"horizontalFilmAperture", "hfa", MFnNumericData::kDouble, 0.0,
     &vistrelNode::horizontalFilmAperture, false},
    {"verticalFilmAperture", "vfa", MFnNumericData::kDouble, 0.0,
     &vistrelNode::verticalFilmAperture, false},
    {"focalLength", "fl", MFnNumericData::kDouble, 0.0, &vistrelNode::focalLength, false},
};

// In creation order, after filmFit; each default draws the film gate as the six inputs alone do.
const NumericInput kLensInputs[] = {
    {"deviceAspectRatio", "dar", MFnNumericData::kDouble, 0.0, &vistrelNode::deviceAspectRatio,
     false},
    {"lensSqueezeRatio", "lsr", MFnNumericData::kDouble, 1.0, &vistrelNode::lensSqueezeRatio,
     false},
    {"horizontalFilmOffset", "hfo", MFnNumericData::kDouble, 0.0,
     &vistrelNode::horizontalFilmOffset, false},
    {"verticalFilmOffset", "vfo", MFnNumericData::kDouble, 0.0, &vistrelNode::verticalFilmOffset,
     false},
    {"cameraScale", "cs", MFnNumericData::kDouble, 1.0, &vistrelNode::cameraScale, false},
    {"orthographic", "o", MFnNumericData::kBoolean, 0.0, &vistrelNode::orthographic, false},
    {"orthographicWidth", "ow", MFnNumericData::kInvalid, 30.0, &vistrelNode::orthographicWidth,
     true},
};

// The host camera's filmFit fields.
const char* const kFilmFitFields[] = {"Fill", "Horizontal", "Vertical", "Overscan"};

// In creation order, after showFocus; each default draws what the lens alone draws.
// The camera's depth of field, after faceOpacity: the focus distance is a distance, as the
// camera's is.
const NumericInput kFocusInputs[] = {
    {"focusDistance", "fd", MFnNumericData::kInvalid, 5.0, &vistrelNode::focusDistance, true},
    {"fStop", "fs", MFnNumericData::kDouble, 5.6, &vistrelNode::fStop, false},
};

const NumericInput kViewOptions[] = {
    {"circleOfConfusion", "coc", MFnNumericData::kDouble, 0.03, &vistrelNode::circleOfConfusion,
     false},
    {"selectedOnly", "so", MFnNumericData::kBoolean, 0.0, &vistrelNode::selectedOnly, false},
    {"hideInOwnView", "hov", MFnNumericData::kBoolean, 0.0, &vistrelNode::hideInOwnView, false},
    {"lineWidth", "lw", MFnNumericData::kFloat, 1.0, &vistrelNode::lineWidth, false},
    {"useEdgeColor", "uec", MFnNumericData::kBoolean, 0.0, &vistrelNode::useEdgeColor, false},
};

const char* const kShowFocusFields[] = {"Off", "Plane", "Range"};

// The host's dormant locator colour in the default palette, as vistrel-view draws it.
const float kDormantLocatorColor[3] = {0.0f, 0.016f, 0.376f};

// Inputs are fed by connections and not saved with the scene.
MStatus addInput(MFnAttribute& attribute, const MObject& handle) {
  MStatus status = attribute.setStorable(false);
  if (!status) {
    return status;
  }
  status = attribute.setConnectable(true);
  if (!status) {
    return status;
  }
  return MPxNode::addAttribute(handle);
}

// Display options are the user's settings: saved with the scene, and not animated.
MStatus addDisplayOption(MFnAttribute& attribute, const MObject& handle) {
  MStatus status = attribute.setStorable(true);
  if (!status) {
    return status;
  }
  status = attribute.setKeyable(false);
  if (!status) {
    return status;
  }
  return MPxNode::addAttribute(handle);
}

typedef MStatus (*AddAttribute)(MFnAttribute& attribute, const MObject& handle);

MStatus addNumericAttributes(MFnNumericAttribute& numericAttribute, const NumericInput* inputs,
                             unsigned int count, AddAttribute add) {
  MStatus status;
  for (unsigned int i = 0; i < count; ++i) {
    const NumericInput& input = inputs[i];
    MFnUnitAttribute unitAttribute;
    if (input.distance) {
      *input.handle =
          unitAttribute.create(input.longName, input.shortName, MFnUnitAttribute::kDistance,
                               input.defaultValue, &status);
    } else {
      *input.handle = numericAttribute.create(input.longName, input.shortName, input.type,
                                              input.defaultValue, &status);
    }
    if (!status) {
      return status;
    }
    status = add(input.distance ? static_cast<MFnAttribute&>(unitAttribute)
                                : static_cast<MFnAttribute&>(numericAttribute),
                 *input.handle);
    if (!status) {
      return status;
    }
  }
  return MStatus::kSuccess;
}

MStatus addNumericInputs(MFnNumericAttribute& numericAttribute, const NumericInput* inputs,
                         unsigned int count) {
  return addNumericAttributes(numericAttribute, inputs, count, addInput);
}

MStatus addEnum(const char* longName, const char* shortName, const char* const* fields, short count,
                MObject& handle, AddAttribute add) {
  MFnEnumAttribute enumAttribute;
  MStatus status;
  handle = enumAttribute.create(longName, shortName, 0, &status);
  if (!status) {
    return status;
  }
  for (short i = 0; i < count; ++i) {
    status = enumAttribute.addField(fields[i], i);
    if (!status) {
      return status;
    }
  }
  return add(enumAttribute, handle);
}

// focusDistance and fStop, then the display options of the focus, the selection, the view, the
// edges and the label.
MStatus addFocusAndViewOptions(MFnNumericAttribute& numericAttribute) {
  MStatus status = addNumericInputs(numericAttribute, kFocusInputs,
                                    sizeof kFocusInputs / sizeof kFocusInputs[0]);
  if (!status) {
    return status;
  }
  status =
      addEnum("showFocus", "sf", kShowFocusFields, 3, vistrelNode::showFocus, addDisplayOption);
  if (!status) {
    return status;
  }
  status = addNumericAttributes(numericAttribute, kViewOptions,
                                sizeof kViewOptions / sizeof kViewOptions[0], addDisplayOption);
  if (!status) {
    return status;
  }
  vistrelNode::edgeColor = numericAttribute.createColor("edgeColor", "ec", &status);
  if (!status) {
    return status;
  }
  status = numericAttribute.setDefault(kDormantLocatorColor[0], kDormantLocatorColor[1],
                                       kDormantLocatorColor[2]);
  if (!status) {
    return status;
  }
  status = addDisplayOption(numericAttribute, vistrelNode::edgeColor);
  if (!status) {
    return status;
  }
  vistrelNode::showLabel =
      numericAttribute.create("showLabel", "sl", MFnNumericData::kBoolean, 0.0, &status);
  if (!status) {
    return status;
  }
  return addDisplayOption(numericAttribute, vistrelNode::showLabel);
}

template <typename T>
void readOption(const MObject& node, const MObject& attribute, T& value) {
  MPlug(node, attribute).getValue(value, MDGContext::fsNormal);
}

void copyPoint(const MPoint& from, double to[4]) {
  to[0] = from.x;
  to[1] = from.y;
  to[2] = from.z;
  to[3] = from.w;
}

// The value a single-precision attribute holds of a double: its nearest float, and past the
// float's range the infinity of its sign (worked out here: the conversion of a double beyond a
// float's range is left undefined by the language).
double asSinglePrecision(double value) {
  // The largest float plus half its last place: from here on the nearest float is infinity.
  const double overflow = 3.4028235677973366e38;
  if (value >= overflow || value <= -overflow) {
    const double infinity = StoredDouble(1e308) * 10.0;
    return value > 0 ? infinity : -infinity;
  }
  return static_cast<float>(value);
}

bool isIdentity(const MMatrix& matrix) {
  double m[4][4];
  matrix.get(m);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      if (m[i][j] != (i == j ? 1.0 : 0.0)) {
        return false;
      }
    }
  }
  return true;
}

// Where the camera's world-space points go: the host draws the node in its own transform's
// space, so a node away from the world's origin takes them through its path's inverse (null:
// at the origin, where they stay as they are).
struct Placement {
  MMatrix worldToNode;
  bool placed;
};

// The corner transformed as the host's point-by-matrix product does it, then into the node's
// space.
void transformCorner(const double local[4], const MMatrix& matrix, const Placement& placement,
                     double world[4]) {
  MPoint corner(local[0], local[1], local[2], 1.0);
  corner *= matrix;
  if (placement.placed) {
    corner *= placement.worldToNode;
  }
  copyPoint(corner, world);
}

// The camera instance that feeds cameraMatrix: its shape, and the worldMatrix element the
// connection comes from, which is the number of the instance's path (a source that is no element
// counts as the first instance). A null shape when unconnected.
struct FeedingCamera {
  MObject shape;
  unsigned instance;
};

FeedingCamera feedingCamera(const MObject& thisNode) {
  FeedingCamera camera;
  camera.instance = 0;
  MPlugArray sources;
  MPlug(thisNode, vistrelNode::cameraMatrix).connectedTo(sources, true, false);
  if (sources.length() > 0) {
    camera.shape = sources[0].node();
    MStatus status;
    const unsigned element = sources[0].logicalIndex(&status);
    if (status) {
      camera.instance = element;
    }
  }
  return camera;
}

// The path is the camera instance's: a path to its shape (or to the transform directly above it)
// with its instance number, the one path that has both.
bool isInstancePath(MDagPath path, const FeedingCamera& camera) {
  if (!path.extendToShape() || !(path.node() == camera.shape)) {
    return false;
  }
  MStatus status;
  const unsigned instance = path.instanceNumber(&status);
  return status && instance == camera.instance;
}

// The camera counts as selected when its instance's shape or transform is on the active
// selection list.
bool isSelectedCamera(const FeedingCamera& camera) {
  MSelectionList active;
  MGlobal::getActiveSelectionList(active);
  for (unsigned i = 0; i < active.length(); ++i) {
    MDagPath path;
    MObject component;
    if (active.getDagPath(i, path, component) && isInstancePath(path, camera)) {
      return true;
    }
  }
  return false;
}

// selectedOnly: drawn while the node (its display status) or its camera instance is selected.
// hideInOwnView: not drawn in a view that looks through the camera instance that feeds it. The
// view and the selection are asked only when an option is on.
bool isShownIn(M3dView& view, const MObject& thisNode, M3dView::DisplayStatus status) {
  bool selectedOnly = false;
  bool hideInOwnView = false;
  readOption(thisNode, vistrelNode::selectedOnly, selectedOnly);
  readOption(thisNode, vistrelNode::hideInOwnView, hideInOwnView);
  if (!selectedOnly && !hideInOwnView) {
    return true;
  }
  const FeedingCamera camera = feedingCamera(thisNode);
  if (selectedOnly && status != M3dView::kActive && status != M3dView::kLead &&
      (camera.shape.isNull() || !isSelectedCamera(camera))) {
    return false;
  }
  if (hideInOwnView && !camera.shape.isNull()) {
    MDagPath viewCamera;
    if (view.getCamera(viewCamera) && isInstancePath(viewCamera, camera)) {
      return false;
    }
  }
  return true;
}

// What users call the camera instance: the name of its transform, the one directly above the
// shape on the instance's path. Each transform above the shape is tried by its first path; when
// none of those is the instance, it stands below a transform that is itself instanced, which is
// then the one when it is the only such transform; when that leaves more than one, the shape's
// own name.
MString instanceName(const FeedingCamera& camera) {
  MFnDagNode shape(camera.shape);
  const unsigned parents = shape.parentCount();
  MObject instanced;
  unsigned instancedCount = 0;
  for (unsigned i = 0; i < parents; ++i) {
    const MObject transform = shape.parent(i);
    MDagPath path;
    if (!MDagPath::getAPathTo(transform, path)) {
      continue;
    }
    if (path.isInstanced()) {
      instanced = transform;
      ++instancedCount;
    }
    if (path.push(camera.shape) && path.instanceNumber() == camera.instance) {
      return MFnDependencyNode(transform).name();
    }
  }
  return MFnDependencyNode(instancedCount == 1 ? instanced : camera.shape).name();
}

// The camera's name, ending at far corner 1 (the frustum's top left as the camera sees it), so
// that it reads outside the frustum rather than across its edges; drawn while the edges' colour
// is current.
struct Label {
  M3dView* view;
  MString text;
  MPoint position;
};

void drawLabel(void* context) {
  Label* label = static_cast<Label*>(context);
  label->view->drawText(label->text, label->position, M3dView::kRight);
}

// Reads the options that add to the edge pass: the focus rectangles (only the ones showFocus
// asks for, and its inputs only then), the line width and, for a dormant frustum, the edge
// colour.
void readEdgeOptions(const MObject& thisNode, const FrustumInputs& inputs, const FrustumLens& lens,
                     const FrustumPoints& local, const MMatrix& matrix, const Placement& placement,
                     M3dView::DisplayStatus status, FrustumDrawOptions& options) {
  FrustumFocus focus = defaultFrustumFocus();
  short showFocus = kFrustumShowFocusOff;
  readOption(thisNode, vistrelNode::showFocus, showFocus);
  focus.showFocus = showFocus;
  if (focus.showFocus == kFrustumShowFocusPlane || focus.showFocus == kFrustumShowFocusRange) {
    readOption(thisNode, vistrelNode::focusDistance, focus.focusDistance);
    if (focus.showFocus == kFrustumShowFocusRange) {
      readOption(thisNode, vistrelNode::fStop, focus.fStop);
      readOption(thisNode, vistrelNode::circleOfConfusion, focus.circleOfConfusion);
    }
    const FrustumFocusRectangles rectangles =
        computeLocalFocusRectangles(inputs, lens, local, focus);
    options.focus.count = rectangles.count;
    for (int r = 0; r < rectangles.count; ++r) {
      for (int corner = 0; corner < 4; ++corner) {
        transformCorner(rectangles.corners[r][corner], matrix, placement,
                        options.focus.corners[r][corner]);
      }
    }
  }

  double width = options.lineWidth;
  readOption(thisNode, vistrelNode::lineWidth, width);
  options.lineWidth = static_cast<float>(width);
  bool useEdgeColor = false;
  readOption(thisNode, vistrelNode::useEdgeColor, useEdgeColor);
  // A selected frustum keeps the host's active colours, so the selection stays visible.
  if (useEdgeColor && status == M3dView::kDormant) {
    MObject data;
    readOption(thisNode, vistrelNode::edgeColor, data);
    if (!data.isNull()) {
      MFnNumericData color(data);
      options.useEdgeColor =
          color.getData(options.edgeColor[0], options.edgeColor[1], options.edgeColor[2]);
    }
  }
}

}  // namespace

vistrelNode::vistrelNode() {}
vistrelNode::~vistrelNode() {}

void* vistrelNode::creator() {
  return new (std::nothrow) vistrelNode;
}

void* vistrelNode::operator new(std::size_t size, const std::nothrow_t&) VISTREL_NOTHROW {
  return std::malloc(size);
}

void vistrelNode::operator delete(void* instance) VISTREL_NOTHROW {
  std::free(instance);
}

void vistrelNode::operator delete(void* instance, const std::nothrow_t&) VISTREL_NOTHROW {
  std::free(instance);
}

MStatus vistrelNode::initialize() {
  MFnTypedAttribute typedAttribute;
  MFnNumericAttribute numericAttribute;
  MStatus status;

  cameraMatrix =
      typedAttribute.create("cameraMatrix", "cm", MFnData::kMatrix, MObject::kNullObj, &status);
  if (!status) {
    return status;
  }
  status = addInput(typedAttribute, cameraMatrix);
  if (!status) {
    return status;
  }

  status = addNumericInputs(numericAttribute, kNumericInputs,
                            sizeof kNumericInputs / sizeof kNumericInputs[0]);
  if (!status) {
    return status;
  }

  status = addEnum("filmFit", "ff", kFilmFitFields, 4, filmFit, addInput);
  if (!status) {
    return status;
  }
  status =
      addNumericInputs(numericAttribute, kLensInputs, sizeof kLensInputs / sizeof kLensInputs[0]);
  if (!status) {
    return status;
  }

  MFnUnitAttribute unitAttribute;
  farDisplayLimit =
      unitAttribute.create("farDisplayLimit", "fdl", MFnUnitAttribute::kDistance, 0.0, &status);
  if (!status) {
    return status;
  }
  status = addDisplayOption(unitAttribute, farDisplayLimit);
  if (!status) {
    return status;
  }
  faceColor = numericAttribute.createColor("faceColor", "fcl", &status);
  if (!status) {
    return status;
  }
  status =
      numericAttribute.setDefault(kFrustumFaceColor[0], kFrustumFaceColor[1], kFrustumFaceColor[2]);
  if (!status) {
    return status;
  }
  status = addDisplayOption(numericAttribute, faceColor);
  if (!status) {
    return status;
  }
  faceOpacity = numericAttribute.create("faceOpacity", "fop", MFnNumericData::kFloat,
                                        kFrustumFaceColor[3], &status);
  if (!status) {
    return status;
  }
  status = addDisplayOption(numericAttribute, faceOpacity);
  if (!status) {
    return status;
  }
  return addFocusAndViewOptions(numericAttribute);
}

MStatus vistrelNode::compute(const MPlug&, MDataBlock&) {
  return MStatus::kUnknownParameter;
}

bool vistrelNode::isBounded() const {
  return false;
}

void readNodeFrustum(const MObject& thisNode, MMatrix& matrix, FrustumInputs& inputs,
                     FrustumLens& lens) {
  MFnDependencyNode node(thisNode);
  {
    MObject data;
    node.findPlug("cameraMatrix").getValue(data, MDGContext::fsNormal);
    // A read that fails hands back no data; a function set on nothing promises no matrix.
    if (!data.isNull()) {
      MFnMatrixData matrixData(data);
      matrix = matrixData.matrix();
    }
  }
  matrix.get(inputs.cameraMatrix);

  // Distances read in the internal unit; the clipping distances used are those a
  // single-precision attribute would hold, as the node's first attributes were.
  node.findPlug("nearClip").getValue(inputs.nearClip, MDGContext::fsNormal);
  node.findPlug("farClip").getValue(inputs.farClip, MDGContext::fsNormal);
  inputs.nearClip = asSinglePrecision(inputs.nearClip);
  inputs.farClip = asSinglePrecision(inputs.farClip);
  node.findPlug("horizontalFilmAperture")
      .getValue(inputs.horizontalFilmAperture, MDGContext::fsNormal);
  node.findPlug("verticalFilmAperture").getValue(inputs.verticalFilmAperture, MDGContext::fsNormal);
  node.findPlug("focalLength").getValue(inputs.focalLength, MDGContext::fsNormal);

  short fit = kFrustumFilmFitFill;
  node.findPlug("filmFit").getValue(fit, MDGContext::fsNormal);
  lens.filmFit = fit;
  node.findPlug("deviceAspectRatio").getValue(lens.deviceAspectRatio, MDGContext::fsNormal);
  node.findPlug("lensSqueezeRatio").getValue(lens.lensSqueezeRatio, MDGContext::fsNormal);
  node.findPlug("horizontalFilmOffset").getValue(lens.horizontalFilmOffset, MDGContext::fsNormal);
  node.findPlug("verticalFilmOffset").getValue(lens.verticalFilmOffset, MDGContext::fsNormal);
  node.findPlug("cameraScale").getValue(lens.cameraScale, MDGContext::fsNormal);
  node.findPlug("orthographic").getValue(lens.orthographic, MDGContext::fsNormal);
  node.findPlug("orthographicWidth").getValue(lens.orthographicWidth, MDGContext::fsNormal);
  node.findPlug("farDisplayLimit").getValue(lens.farDisplayLimit, MDGContext::fsNormal);
}

void nodeWorldCorners(const MObject& node, double corners[8][3]) {
  const X87DoublePrecision precision;
  MMatrix matrix;
  FrustumInputs inputs = FrustumInputs();
  FrustumLens lens = defaultFrustumLens();
  readNodeFrustum(node, matrix, inputs, lens);
  const FrustumPoints local = computeLocalLensPoints(inputs, lens);
  const double* const order[8] = {local.near0, local.near1, local.near2, local.near3,
                                  local.far0,  local.far1,  local.far2,  local.far3};
  Placement world;
  world.placed = false;
  for (int c = 0; c < 8; ++c) {
    double point[4];
    transformCorner(order[c], matrix, world, point);
    for (int a = 0; a < 3; ++a) {
      corners[c][a] = point[a];
    }
  }
}

void vistrelNode::draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                       M3dView::DisplayStatus status) {
  // The host's control word may round to fewer bits; the geometry needs the bits it was tested for.
  const X87DoublePrecision precision;
  MObject thisNode = thisMObject();
  MFnDependencyNode node(thisNode);

  // Defined values first, so a read that fails draws the same thing every time.
  MMatrix matrix;
  FrustumInputs inputs = FrustumInputs();
  FrustumLens lens = defaultFrustumLens();
  readNodeFrustum(thisNode, matrix, inputs, lens);
  Placement placement;
  placement.placed = !isIdentity(path.inclusiveMatrix());
  if (placement.placed) {
    placement.worldToNode = path.inclusiveMatrixInverse();
  }
  MPoint eye;
  eye *= matrix;
  if (placement.placed) {
    eye *= placement.worldToNode;
  }

  FrustumDrawOptions options = defaultFrustumDrawOptions();
  options.orthographic = lens.orthographic;
  {
    MObject data;
    node.findPlug("faceColor").getValue(data, MDGContext::fsNormal);
    if (!data.isNull()) {
      MFnNumericData color(data);
      color.getData(options.faceColor[0], options.faceColor[1], options.faceColor[2]);
    }
  }
  double opacity = options.faceColor[3];
  node.findPlug("faceOpacity").getValue(opacity, MDGContext::fsNormal);
  options.faceColor[3] = static_cast<float>(opacity);

  const FrustumPoints local = computeLocalLensPoints(inputs, lens);
  FrustumPoints points;
  copyPoint(eye, points.eye);
  transformCorner(local.far0, matrix, placement, points.far0);
  transformCorner(local.far1, matrix, placement, points.far1);
  transformCorner(local.far2, matrix, placement, points.far2);
  transformCorner(local.far3, matrix, placement, points.far3);
  transformCorner(local.near0, matrix, placement, points.near0);
  transformCorner(local.near1, matrix, placement, points.near1);
  transformCorner(local.near2, matrix, placement, points.near2);
  transformCorner(local.near3, matrix, placement, points.near3);
  readEdgeOptions(thisNode, inputs, lens, local, matrix, placement, status, options);

  if (!isShownIn(view, thisNode, status)) {
    return;
  }
  bool showLabel = false;
  readOption(thisNode, vistrelNode::showLabel, showLabel);
  Label label = {&view, MString(), MPoint(points.far1[0], points.far1[1], points.far1[2])};
  if (showLabel) {
    const FeedingCamera camera = feedingCamera(thisNode);
    if (!camera.shape.isNull()) {
      label.text = instanceName(camera);
      options.afterEdges = drawLabel;
      options.afterEdgesContext = &label;
    }
  }

  view.beginGL();
  drawFrustum(points, style, options);
  view.endGL();
}
