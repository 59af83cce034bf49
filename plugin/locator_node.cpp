#include "locator_node.h"

#include "frustum_draw.h"
#include "frustum_focus.h"
#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "node_attributes.h"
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

// Inputs are fed by connections and not saved with the scene; display options are the user's
// settings: saved with the scene, and not animated.
MStatus addWithFlags(MFnAttribute& attribute, const NodeAttribute& row) {
  const bool input = row.role == kCameraInput;
  MStatus status = attribute.setStorable(!input);
  if (!status) {
    return status;
  }
  status = input ? attribute.setConnectable(true) : attribute.setKeyable(false);
  if (!status) {
    return status;
  }
  return MPxNode::addAttribute(*row.handle);
}

// Creates the row's attribute with the function set of its type and adds it. The typed and the
// numeric function sets are the node's, one of each for every row; a distance and an enumeration
// take one of their own. The first failing status is returned and nothing after it is tried.
MStatus createAndAdd(const NodeAttribute& row, MFnTypedAttribute& typedAttribute,
                     MFnNumericAttribute& numericAttribute) {
  MStatus status;
  switch (row.type) {
    case kMatrixAttribute:
      *row.handle = typedAttribute.create(row.longName, row.shortName, MFnData::kMatrix,
                                          MObject::kNullObj, &status);
      return status ? addWithFlags(typedAttribute, row) : status;
    case kDistanceAttribute: {
      MFnUnitAttribute unitAttribute;
      *row.handle = unitAttribute.create(row.longName, row.shortName, MFnUnitAttribute::kDistance,
                                         row.defaultValue, &status);
      return status ? addWithFlags(unitAttribute, row) : status;
    }
    case kEnumAttribute: {
      MFnEnumAttribute enumAttribute;
      *row.handle = enumAttribute.create(row.longName, row.shortName, 0, &status);
      for (short i = 0; status && i < row.fieldCount; ++i) {
        status = enumAttribute.addField(row.fields[i], i);
      }
      return status ? addWithFlags(enumAttribute, row) : status;
    }
    case kColorAttribute:
      *row.handle = numericAttribute.createColor(row.longName, row.shortName, &status);
      if (status) {
        status = numericAttribute.setDefault(row.floatDefaults[0], row.floatDefaults[1],
                                             row.floatDefaults[2]);
      }
      return status ? addWithFlags(numericAttribute, row) : status;
    case kNumberAttribute:
      break;
  }
  *row.handle = numericAttribute.create(
      row.longName, row.shortName, row.numericType,
      row.floatDefaults != NULL ? row.floatDefaults[0] : row.defaultValue, &status);
  return status ? addWithFlags(numericAttribute, row) : status;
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
bool isShownIn(M3dView& view, const MObject& thisNode, bool selectedOnly, bool hideInOwnView,
               M3dView::DisplayStatus status) {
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

// What one draw reads of the node, as plain values. Defined values first, so a read that fails
// draws the same thing every time.
struct NodeValues {
  MMatrix matrix;  // the camera's world matrix
  Placement placement;
  MPoint eye;  // the camera's position, from the origin, in the node's space
  FrustumInputs inputs;
  FrustumLens lens;
  FrustumFocus focus;
  FrustumDrawOptions options;  // everything but the focus rectangles and the label
  bool selectedOnly;
  bool hideInOwnView;
  bool showLabel;
};

// The plug of one of the node's attributes, found by its name.
MPlug plugNamed(const MFnDependencyNode& node, const MObject& attribute) {
  return node.findPlug(nodeAttribute(&attribute).longName);
}

// Every value the draw uses. The camera inputs and the lens are found by name and read in the
// node's order, the eye placed right after the matrix is read and before any other plug; the
// display options that add to the edge pass are read through their handles, and of those only
// the ones that apply: the focus inputs that showFocus asks for, and the edge colour for a
// dormant frustum (a selected one keeps the host's active colours, so the selection stays
// visible).
// The camera's world matrix, into the matrix and the inputs' copy of it.
void readCameraMatrix(const MFnDependencyNode& node, MMatrix& matrix, FrustumInputs& inputs) {
  MObject data;
  plugNamed(node, vistrelNode::cameraMatrix).getValue(data, MDGContext::fsNormal);
  // A read that fails hands back no data; a function set on nothing promises no matrix.
  if (!data.isNull()) {
    MFnMatrixData matrixData(data);
    matrix = matrixData.matrix();
  }
  matrix.get(inputs.cameraMatrix);
}

// The other camera inputs and the lens, by name, in the node's order.
void readCameraLens(const MFnDependencyNode& node, FrustumInputs& inputs, FrustumLens& lens) {
  // Distances read in the internal unit. The clipping distances drawn are their nearest floats:
  // the frustum's corners are defined on single-precision clipping planes.
  plugNamed(node, vistrelNode::nearClip).getValue(inputs.nearClip, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::farClip).getValue(inputs.farClip, MDGContext::fsNormal);
  inputs.nearClip = asSinglePrecision(inputs.nearClip);
  inputs.farClip = asSinglePrecision(inputs.farClip);
  plugNamed(node, vistrelNode::horizontalFilmAperture)
      .getValue(inputs.horizontalFilmAperture, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::verticalFilmAperture)
      .getValue(inputs.verticalFilmAperture, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::focalLength).getValue(inputs.focalLength, MDGContext::fsNormal);

  short fit = kFrustumFilmFitFill;
  plugNamed(node, vistrelNode::filmFit).getValue(fit, MDGContext::fsNormal);
  lens.filmFit = fit;
  plugNamed(node, vistrelNode::deviceAspectRatio)
      .getValue(lens.deviceAspectRatio, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::lensSqueezeRatio)
      .getValue(lens.lensSqueezeRatio, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::horizontalFilmOffset)
      .getValue(lens.horizontalFilmOffset, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::verticalFilmOffset)
      .getValue(lens.verticalFilmOffset, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::cameraScale).getValue(lens.cameraScale, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::orthographic).getValue(lens.orthographic, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::orthographicWidth)
      .getValue(lens.orthographicWidth, MDGContext::fsNormal);
  plugNamed(node, vistrelNode::farDisplayLimit)
      .getValue(lens.farDisplayLimit, MDGContext::fsNormal);
}

void readNode(const MObject& thisNode, const MDagPath& path, M3dView::DisplayStatus status,
              NodeValues& v) {
  MFnDependencyNode node(thisNode);
  v.inputs = FrustumInputs();
  readCameraMatrix(node, v.matrix, v.inputs);
  v.placement.placed = !isIdentity(path.inclusiveMatrix());
  if (v.placement.placed) {
    v.placement.worldToNode = path.inclusiveMatrixInverse();
  }
  v.eye *= v.matrix;
  if (v.placement.placed) {
    v.eye *= v.placement.worldToNode;
  }

  v.lens = defaultFrustumLens();
  readCameraLens(node, v.inputs, v.lens);

  v.options = defaultFrustumDrawOptions();
  v.options.orthographic = v.lens.orthographic;
  {
    MObject data;
    plugNamed(node, vistrelNode::faceColor).getValue(data, MDGContext::fsNormal);
    if (!data.isNull()) {
      MFnNumericData color(data);
      color.getData(v.options.faceColor[0], v.options.faceColor[1], v.options.faceColor[2]);
    }
  }
  double opacity = v.options.faceColor[3];
  plugNamed(node, vistrelNode::faceOpacity).getValue(opacity, MDGContext::fsNormal);
  v.options.faceColor[3] = static_cast<float>(opacity);

  v.focus = defaultFrustumFocus();
  short showFocus = kFrustumShowFocusOff;
  readOption(thisNode, vistrelNode::showFocus, showFocus);
  v.focus.showFocus = showFocus;
  if (v.focus.showFocus == kFrustumShowFocusPlane || v.focus.showFocus == kFrustumShowFocusRange) {
    readOption(thisNode, vistrelNode::focusDistance, v.focus.focusDistance);
    if (v.focus.showFocus == kFrustumShowFocusRange) {
      readOption(thisNode, vistrelNode::fStop, v.focus.fStop);
      readOption(thisNode, vistrelNode::circleOfConfusion, v.focus.circleOfConfusion);
    }
  }
  double width = v.options.lineWidth;
  readOption(thisNode, vistrelNode::lineWidth, width);
  v.options.lineWidth = static_cast<float>(width);
  bool useEdgeColor = false;
  readOption(thisNode, vistrelNode::useEdgeColor, useEdgeColor);
  if (useEdgeColor && status == M3dView::kDormant) {
    MObject data;
    readOption(thisNode, vistrelNode::edgeColor, data);
    if (!data.isNull()) {
      MFnNumericData color(data);
      v.options.useEdgeColor =
          color.getData(v.options.edgeColor[0], v.options.edgeColor[1], v.options.edgeColor[2]);
    }
  }
  v.selectedOnly = false;
  v.hideInOwnView = false;
  v.showLabel = false;
  readOption(thisNode, vistrelNode::selectedOnly, v.selectedOnly);
  readOption(thisNode, vistrelNode::hideInOwnView, v.hideInOwnView);
  readOption(thisNode, vistrelNode::showLabel, v.showLabel);
}

// The frustum's points and the focus rectangles, in the node's space.
void computeFrustum(const NodeValues& v, FrustumPoints& points, FrustumDrawOptions& options) {
  const FrustumPoints local = computeLocalLensPoints(v.inputs, v.lens);
  copyPoint(v.eye, points.eye);
  transformCorner(local.far0, v.matrix, v.placement, points.far0);
  transformCorner(local.far1, v.matrix, v.placement, points.far1);
  transformCorner(local.far2, v.matrix, v.placement, points.far2);
  transformCorner(local.far3, v.matrix, v.placement, points.far3);
  transformCorner(local.near0, v.matrix, v.placement, points.near0);
  transformCorner(local.near1, v.matrix, v.placement, points.near1);
  transformCorner(local.near2, v.matrix, v.placement, points.near2);
  transformCorner(local.near3, v.matrix, v.placement, points.near3);
  if (v.focus.showFocus == kFrustumShowFocusPlane || v.focus.showFocus == kFrustumShowFocusRange) {
    const FrustumFocusRectangles rectangles =
        computeLocalFocusRectangles(v.inputs, v.lens, local, v.focus);
    options.focus.count = rectangles.count;
    for (int r = 0; r < rectangles.count; ++r) {
      for (int corner = 0; corner < 4; ++corner) {
        transformCorner(rectangles.corners[r][corner], v.matrix, v.placement,
                        options.focus.corners[r][corner]);
      }
    }
  }
}

}  // namespace

void readNodeFrustum(const MObject& thisNode, MMatrix& matrix, FrustumInputs& inputs,
                     FrustumLens& lens) {
  MFnDependencyNode node(thisNode);
  readCameraMatrix(node, matrix, inputs);
  readCameraLens(node, inputs, lens);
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
  for (unsigned i = 0; i < kNodeAttributeCount; ++i) {
    const MStatus status = createAndAdd(kNodeAttributes[i], typedAttribute, numericAttribute);
    if (!status) {
      return status;
    }
  }
  return MStatus::kSuccess;
}

MStatus vistrelNode::compute(const MPlug&, MDataBlock&) {
  return MStatus::kUnknownParameter;
}

bool vistrelNode::isBounded() const {
  return false;
}

void vistrelNode::draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                       M3dView::DisplayStatus status) {
  // The host's control word may round to fewer bits; the geometry needs the bits it was tested for.
  const X87DoublePrecision precision;
  const MObject thisNode = thisMObject();
  NodeValues values;
  readNode(thisNode, path, status, values);
  if (!isShownIn(view, thisNode, values.selectedOnly, values.hideInOwnView, status)) {
    return;
  }

  FrustumPoints points;
  FrustumDrawOptions options = values.options;
  computeFrustum(values, points, options);
  Label label = {&view, MString(), MPoint(points.far1[0], points.far1[1], points.far1[2])};
  if (values.showLabel) {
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
