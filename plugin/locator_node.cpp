#include "locator_node.h"

#include "frustum_draw.h"
#include "frustum_geometry.h"
#include "frustum_lens.h"
#include "stored_double.h"
#include "x87_double_precision.h"

#include <maya/MDGContext.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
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

namespace {

// A distance (MFnUnitAttribute, kDistance) holds its value in the host's internal unit, as the
// camera's clipping planes and orthographic width do, so a connection from them needs no unit
// conversion and the value arrives in centimetres whatever the working unit. Its type is then
// the unit attribute's, and the number below it no type.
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

MStatus addNumericInputs(MFnNumericAttribute& numericAttribute, MFnUnitAttribute& unitAttribute,
                         const NumericInput* inputs, unsigned int count) {
  MStatus status;
  for (unsigned int i = 0; i < count; ++i) {
    const NumericInput& input = inputs[i];
    MFnAttribute& attribute = input.distance ? static_cast<MFnAttribute&>(unitAttribute)
                                             : static_cast<MFnAttribute&>(numericAttribute);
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
    status = addInput(attribute, *input.handle);
    if (!status) {
      return status;
    }
  }
  return MStatus::kSuccess;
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

void copyPoint(const MPoint& from, double to[4]) {
  to[0] = from.x;
  to[1] = from.y;
  to[2] = from.z;
  to[3] = from.w;
}

// The corner transformed as the host's point-by-matrix product does it, then, for a node away
// from the world's origin, taken from the world into the node's own space.
void transformCorner(const double local[4], const MMatrix& matrix, const MMatrix* toNode,
                     double world[4]) {
  MPoint corner(local[0], local[1], local[2], 1.0);
  corner *= matrix;
  if (toNode != NULL) {
    corner *= *toNode;
  }
  copyPoint(corner, world);
}

}  // namespace

namespace {
unsigned instances = 0;
}  // namespace

vistrelNode::vistrelNode() {
  ++instances;
}
vistrelNode::~vistrelNode() {
  --instances;
}

unsigned vistrelNode::instanceCount() {
  return instances;
}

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
  MFnUnitAttribute unitAttribute;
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

  status = addNumericInputs(numericAttribute, unitAttribute, kNumericInputs,
                            sizeof kNumericInputs / sizeof kNumericInputs[0]);
  if (!status) {
    return status;
  }

  MFnEnumAttribute enumAttribute;
  filmFit = enumAttribute.create("filmFit", "ff", kFrustumFilmFitFill, &status);
  if (!status) {
    return status;
  }
  for (short i = 0; i < 4; ++i) {
    status = enumAttribute.addField(kFilmFitFields[i], i);
    if (!status) {
      return status;
    }
  }
  status = addInput(enumAttribute, filmFit);
  if (!status) {
    return status;
  }
  status = addNumericInputs(numericAttribute, unitAttribute, kLensInputs,
                            sizeof kLensInputs / sizeof kLensInputs[0]);
  if (!status) {
    return status;
  }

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
  return addDisplayOption(numericAttribute, faceOpacity);
}

MStatus vistrelNode::compute(const MPlug&, MDataBlock&) {
  return MStatus::kUnknownParameter;
}

bool vistrelNode::isBounded() const {
  return false;
}

void vistrelNode::draw(M3dView& view, const MDagPath& path, M3dView::DisplayStyle style,
                       M3dView::DisplayStatus) {
  // The host's control word may round to fewer bits; the geometry needs the bits it was tested for.
  const X87DoublePrecision precision;
  MObject thisNode = thisMObject();
  MFnDependencyNode node(thisNode);

  // Defined values first, so a read that fails draws the same thing every time.
  MMatrix matrix;
  FrustumInputs inputs = FrustumInputs();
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
  // The host draws the node in its own transform's space, and the camera's points are the
  // world's: a node anywhere but at the world's origin takes them through its path's inverse.
  const MMatrix placed = path.inclusiveMatrix();
  const MMatrix worldToNode = path.inclusiveMatrixInverse();
  const MMatrix* toNode = isIdentity(placed) ? NULL : &worldToNode;
  MPoint eye;
  eye *= matrix;
  if (toNode != NULL) {
    eye *= *toNode;
  }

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

  FrustumLens lens = defaultFrustumLens();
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
  transformCorner(local.far0, matrix, toNode, points.far0);
  transformCorner(local.far1, matrix, toNode, points.far1);
  transformCorner(local.far2, matrix, toNode, points.far2);
  transformCorner(local.far3, matrix, toNode, points.far3);
  transformCorner(local.near0, matrix, toNode, points.near0);
  transformCorner(local.near1, matrix, toNode, points.near1);
  transformCorner(local.near2, matrix, toNode, points.near2);
  transformCorner(local.near3, matrix, toNode, points.near3);

  view.beginGL();
  drawFrustum(points, style, options);
  view.endGL();
}
