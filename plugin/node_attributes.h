// The catalogue of vistrelNode's attributes: one row per attribute, in the order the node
// creates them. A row gives the attribute's names, its type and default, whether it is a camera
// input (fed by a connection, not saved) or a display option (the user's setting, saved), the
// attribute vistrelFrustum connects it from, and where the attribute editor lays it out. The
// node's initialize, the command's connections and the attribute-editor template are all built
// from this table, so an attribute is named here and nowhere else. Compiles as C++98.
#ifndef VISTREL_NODE_ATTRIBUTES_H
#define VISTREL_NODE_ATTRIBUTES_H

#include <maya/MFnNumericData.h>
#include <maya/MObject.h>

// What an attribute holds, and so the function set that makes it.
enum NodeAttributeType {
  kMatrixAttribute,    // MFnTypedAttribute, matrix data, no default
  kNumberAttribute,    // MFnNumericAttribute of the row's numericType
  kDistanceAttribute,  // MFnUnitAttribute, kDistance: held in centimetres, as the camera's are
  kEnumAttribute,      // MFnEnumAttribute, the row's fields numbered from 0, default field 0
  kColorAttribute      // MFnNumericAttribute::createColor, three single-precision components
};

enum NodeAttributeRole {
  kCameraInput,   // not storable, connectable: fed by a connection
  kDisplayOption  // storable, not keyable: the user's setting, saved with the scene
};

// What vistrelFrustum connects an input from.
enum NodeAttributeSource {
  kNotConnected,
  kFromCameraShape,       // the camera's shape
  kFromCameraInstance,    // the element of the camera shape's attribute for the path's instance
  kFromDefaultResolution  // defaultResolution, unless the command is told -filmGate
};

// The group of the attribute-editor template an attribute is shown in, or suppressed. The
// template opens "Display" with the faces, the edges and label, when it is shown and the focus,
// and collapses "Camera", the inputs.
enum NodeAttributeEditorGroup {
  kEditorSuppressed,
  kEditorFaces,
  kEditorEdges,
  kEditorShown,
  kEditorFocus,
  kEditorCamera
};

struct NodeAttribute {
  const char* longName;
  const char* shortName;
  NodeAttributeType type;
  MFnNumericData::Type numericType;  // a number's
  // The default of a number or distance; floatDefaults, when not null, holds a colour's three
  // components or a number's default kept in another table.
  double defaultValue;
  const float* floatDefaults;
  const char* const* fields;  // an enumeration's, fieldCount of them
  short fieldCount;
  NodeAttributeRole role;
  NodeAttributeSource source;
  const char* sourceAttribute;
  NodeAttributeEditorGroup editorGroup;
  MObject* handle;
};

extern const NodeAttribute kNodeAttributes[];
extern const unsigned kNodeAttributeCount;

// The row of the attribute that handle is (every handle of vistrelNode has one).
const NodeAttribute& nodeAttribute(const MObject* handle);

#endif
