/*
 * Holds the node's attribute catalogue as constant data, together with a linear search that finds
 * a row from the address of its handle. Each row points at one of vistrelNode's static MObject
 * members instead of copying it, so a row stays valid whether or not that member has been filled
 * in yet. Field lists and colour defaults are likewise held by pointer, into the arrays here or
 * into kFrustumFaceColor from the drawing code, so those arrays must outlive every use of the
 * table. The header must be included ahead of the definitions: its extern declarations give the
 * const table and count external linkage, which C++ otherwise denies to namespace-scope constants.
 */
#include "node_attributes.h"

#include "frustum_draw.h"
#include "locator_node.h"

namespace {

// The host camera's filmFit fields.
const char* const kFilmFitFields[] = {"Fill", "Horizontal", "Vertical", "Overscan"};

// A field's position is its stored value: Off is 0, Plane 1, Range 2. Off has to stay first
// because an enumeration defaults to field 0. The showFocus row states the length 3 by hand, so a
// field added here needs that number raised too.
const char* const kShowFocusFields[] = {"Off", "Plane", "Range"};

// The host's dormant locator colour in the default palette, as vistrel-view draws it.
const float kDormantLocatorColor[3] = {0.0f, 0.016f, 0.376f};

// Fills the numericType column of matrix, distance, enumeration and colour rows, whose type column
// alone settles what is made.
const MFnNumericData::Type kNoNumber = MFnNumericData::kInvalid;
const MFnNumericData::Type kDouble = MFnNumericData::kDouble;
// Used by faceOpacity and lineWidth. The opacity row points floatDefaults at the fourth element of
// kFrustumFaceColor, so the 0.0 in its defaultValue column is not its default.
const MFnNumericData::Type kFloat = MFnNumericData::kFloat;
// A boolean row gives its default through the same double column, 0.0 standing for false.
const MFnNumericData::Type kBoolean = MFnNumericData::kBoolean;

}  // namespace

// The six camera inputs first, then the rest of the camera's lens and the render resolution, the
// display options of the faces, the camera's depth of field, then the options of the focus, when
// the frustum is shown, its edges and its label. Every default draws what the attributes before
// it alone draw: the lens's the film gate, the options' the frustum without them.
const NodeAttribute kNodeAttributes[] = {
    {"cameraMatrix", "cm", kMatrixAttribute, kNoNumber, 0.0, NULL, NULL, 0, kCameraInput,
     kFromCameraInstance, "worldMatrix", kEditorSuppressed, &vistrelNode::cameraMatrix},
    {"nearClip", "nc", kDistanceAttribute, kNoNumber, 0.1, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "nearClipPlane", kEditorCamera, &vistrelNode::nearClip},
    {"farClip", "fc", kDistanceAttribute, kNoNumber, 1000.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "farClipPlane", kEditorCamera, &vistrelNode::farClip},
    {"horizontalFilmAperture", "hfa", kNumberAttribute, kDouble, 0.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "horizontalFilmAperture", kEditorCamera,
     &vistrelNode::horizontalFilmAperture},
    {"verticalFilmAperture", "vfa", kNumberAttribute, kDouble, 0.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "verticalFilmAperture", kEditorCamera, &vistrelNode::verticalFilmAperture},
    {"focalLength", "fl", kNumberAttribute, kDouble, 0.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "focalLength", kEditorCamera, &vistrelNode::focalLength},
    {"filmFit", "ff", kEnumAttribute, kNoNumber, 0.0, NULL, kFilmFitFields, 4, kCameraInput,
     kFromCameraShape, "filmFit", kEditorCamera, &vistrelNode::filmFit},
    // 0: no resolution, the film gate.
    {"deviceAspectRatio", "dar", kNumberAttribute, kDouble, 0.0, NULL, NULL, 0, kCameraInput,
     kFromDefaultResolution, "deviceAspectRatio", kEditorCamera, &vistrelNode::deviceAspectRatio},
    {"lensSqueezeRatio", "lsr", kNumberAttribute, kDouble, 1.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "lensSqueezeRatio", kEditorCamera, &vistrelNode::lensSqueezeRatio},
    {"horizontalFilmOffset", "hfo", kNumberAttribute, kDouble, 0.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "horizontalFilmOffset", kEditorCamera, &vistrelNode::horizontalFilmOffset},
    {"verticalFilmOffset", "vfo", kNumberAttribute, kDouble, 0.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "verticalFilmOffset", kEditorCamera, &vistrelNode::verticalFilmOffset},
    {"cameraScale", "cs", kNumberAttribute, kDouble, 1.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "cameraScale", kEditorCamera, &vistrelNode::cameraScale},
    {"orthographic", "o", kNumberAttribute, kBoolean, 0.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "orthographic", kEditorCamera, &vistrelNode::orthographic},
    {"orthographicWidth", "ow", kDistanceAttribute, kNoNumber, 30.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "orthographicWidth", kEditorCamera, &vistrelNode::orthographicWidth},
    // 0: to the far clip.
    {"farDisplayLimit", "fdl", kDistanceAttribute, kNoNumber, 0.0, NULL, NULL, 0, kDisplayOption,
     kNotConnected, NULL, kEditorFaces, &vistrelNode::farDisplayLimit},
    {"faceColor", "fcl", kColorAttribute, kNoNumber, 0.0, kFrustumFaceColor, NULL, 0,
     kDisplayOption, kNotConnected, NULL, kEditorFaces, &vistrelNode::faceColor},
    {"faceOpacity", "fop", kNumberAttribute, kFloat, 0.0, &kFrustumFaceColor[3], NULL, 0,
     kDisplayOption, kNotConnected, NULL, kEditorFaces, &vistrelNode::faceOpacity},
    {"focusDistance", "fd", kDistanceAttribute, kNoNumber, 5.0, NULL, NULL, 0, kCameraInput,
     kFromCameraShape, "focusDistance", kEditorCamera, &vistrelNode::focusDistance},
    {"fStop", "fs", kNumberAttribute, kDouble, 5.6, NULL, NULL, 0, kCameraInput, kFromCameraShape,
     "fStop", kEditorCamera, &vistrelNode::fStop},
    {"showFocus", "sf", kEnumAttribute, kNoNumber, 0.0, NULL, kShowFocusFields, 3, kDisplayOption,
     kNotConnected, NULL, kEditorFocus, &vistrelNode::showFocus},
    {"circleOfConfusion", "coc", kNumberAttribute, kDouble, 0.03, NULL, NULL, 0, kDisplayOption,
     kNotConnected, NULL, kEditorFocus, &vistrelNode::circleOfConfusion},
    {"selectedOnly", "so", kNumberAttribute, kBoolean, 0.0, NULL, NULL, 0, kDisplayOption,
     kNotConnected, NULL, kEditorShown, &vistrelNode::selectedOnly},
    {"hideInOwnView", "hov", kNumberAttribute, kBoolean, 0.0, NULL, NULL, 0, kDisplayOption,
     kNotConnected, NULL, kEditorShown, &vistrelNode::hideInOwnView},
    {"lineWidth", "lw", kNumberAttribute, kFloat, 1.0, NULL, NULL, 0, kDisplayOption, kNotConnected,
     NULL, kEditorEdges, &vistrelNode::lineWidth},
    {"useEdgeColor", "uec", kNumberAttribute, kBoolean, 0.0, NULL, NULL, 0, kDisplayOption,
     kNotConnected, NULL, kEditorEdges, &vistrelNode::useEdgeColor},
    {"edgeColor", "ec", kColorAttribute, kNoNumber, 0.0, kDormantLocatorColor, NULL, 0,
     kDisplayOption, kNotConnected, NULL, kEditorEdges, &vistrelNode::edgeColor},
    {"showLabel", "sl", kNumberAttribute, kBoolean, 0.0, NULL, NULL, 0, kDisplayOption,
     kNotConnected, NULL, kEditorEdges, &vistrelNode::showLabel},
};

// Worked out here because the header declares the array without a size, so sizeof cannot be
// applied to it elsewhere. It follows the table when rows are added or removed; the present 27
// rows give 27.
const unsigned kNodeAttributeCount = sizeof kNodeAttributes / sizeof kNodeAttributes[0];

// Matches by address, not by MObject value: pass the address of the static member itself, such as
// &vistrelNode::nearClip, since a copy's address matches no row. The reference returned is to the
// table's own row, so it stays valid and must not be freed.
const NodeAttribute& nodeAttribute(const MObject* handle) {
  unsigned i = 0;
  // The bound stops i at the last row, which is returned without being compared. For
  // &vistrelNode::nearClip, row 0 differs and row 1 matches, so i ends at 1. For showLabel, i
  // climbs to 26, where 27 < 27 fails and ends the search. An address found in no row, null
  // included, ends there too and yields showLabel's row, so the caller must pass a handle that has
  // one.
  while (i + 1 < kNodeAttributeCount && kNodeAttributes[i].handle != handle) {
    ++i;
  }
  return kNodeAttributes[i];
}
