#include "locator_node.h"

#include "frustum_draw.h"
#include "frustum_geometry.h"
#include "x87_double_precision.h"

#include <maya/MDGContext.h>
#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnTypedAttribute.h>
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

namespace {

struct NumericInput {
  const char* longName;
  const char* shortName;
  MFnNumericData::Type type;
  double defaultValue;
  MObject* handle;
};

// In creation order, after cameraMatrix.
const NumericInput kNumericInputs[] = {
    {"nearClip", "nc", MFnNumericData::kFloat, 0.1, &vistrelNode::nearClip},
    {"farClip", "fc", MFnNumericData::kFloat, 1000.0, &vistrelNode::farClip},
    {"horizontalFilmAperture", "hfa", MFnNumericData::kDouble, 0.0,
     &vistrelNode::horizontalFilmAperture},
    {"verticalFilmAperture", "vfa", MFnNumericData::kDouble, 0.0,
     &vistrelNode::verticalFilmAperture},
    {"focalLength", "fl", MFnNumericData::kDouble, 0.0, &vistrelNode::focalLength},
};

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

void copyPoint(const MPoint& from, double to[4]) {
  to[0] = from.x;
  to[1] = from.y;
  to[2] = from.z;
  to[3] = from.w;
}

// The corner transformed as the host's point-by-matrix product does it.
void transformCorner(const double local[4], const MMatrix& matrix, double world[4]) {
  MPoint corner(local[0], local[1], local[2], 1.0);
  corner *= matrix;
  copyPoint(corner, world);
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

  for (unsigned int i = 0; i < sizeof kNumericInputs / sizeof kNumericInputs[0]; ++i) {
    const NumericInput& input = kNumericInputs[i];
    *input.handle = numericAttribute.create(input.longName, input.shortName, input.type,
                                            input.defaultValue, &status);
    if (!status) {
      return status;
    }
    status = addInput(numericAttribute, *input.handle);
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

void vistrelNode::draw(M3dView& view, const MDagPath&, M3dView::DisplayStyle style,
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
  MPoint eye;
  eye *= matrix;

  node.findPlug("nearClip").getValue(inputs.nearClip, MDGContext::fsNormal);
  node.findPlug("farClip").getValue(inputs.farClip, MDGContext::fsNormal);
  node.findPlug("horizontalFilmAperture")
      .getValue(inputs.horizontalFilmAperture, MDGContext::fsNormal);
  node.findPlug("verticalFilmAperture").getValue(inputs.verticalFilmAperture, MDGContext::fsNormal);
  node.findPlug("focalLength").getValue(inputs.focalLength, MDGContext::fsNormal);

  const FrustumPoints local = computeLocalFrustumPoints(inputs);
  FrustumPoints points;
  copyPoint(eye, points.eye);
  transformCorner(local.far0, matrix, points.far0);
  transformCorner(local.far1, matrix, points.far1);
  transformCorner(local.far2, matrix, points.far2);
  transformCorner(local.far3, matrix, points.far3);
  transformCorner(local.near0, matrix, points.near0);
  transformCorner(local.near1, matrix, points.near1);
  transformCorner(local.near2, matrix, points.near2);
  transformCorner(local.near3, matrix, points.near3);

  view.beginGL();
  drawFrustum(points, style);
  view.endGL();
}
