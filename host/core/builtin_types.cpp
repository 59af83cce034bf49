// The host's own node types, with the attribute names, types, units and defaults of the real
// ones (the camera's clipping planes, orthographic width and centre of interest are distances,
// the transform's translate a distance and its rotate angles): the transform, the camera and the
// render resolution (the host's defaultResolution node is one of these, made the first time it
// is asked for).
#include "core_internal.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vistrel_host {

namespace {

struct Numeric {
  const char* longName;
  const char* shortName;
  int type;
  double value;
  int unitType;  // distance and angle values in the internal unit: centimetres, radians
};

ObjectRef numeric(const Numeric& n) {
  auto* attribute = new AttributeObject;
  attribute->info.longName = n.longName;
  attribute->info.shortName = n.shortName;
  attribute->info.numeric = true;
  attribute->info.type = n.type;
  attribute->info.singlePrecision = n.type == kFloatNumericType;
  attribute->info.numericDefault = asStored(attribute->info, n.value);
  attribute->info.unitType = n.unitType;
  return ObjectRef(attribute);
}

ObjectRef enumeration(const char* longName, const char* shortName,
                      const std::vector<std::pair<std::string, int>>& fields) {
  auto* attribute = new AttributeObject;
  attribute->info.longName = longName;
  attribute->info.shortName = shortName;
  attribute->info.numeric = true;
  attribute->info.type = kShortNumericType;
  attribute->info.enumeration = true;
  attribute->info.enumFields = fields;
  return ObjectRef(attribute);
}

ObjectRef booleanAttribute(const char* longName, const char* shortName, bool value) {
  auto* attribute = new AttributeObject;
  attribute->info.longName = longName;
  attribute->info.shortName = shortName;
  attribute->info.numeric = true;
  attribute->info.type = kBooleanNumericType;
  attribute->info.numericDefault = value ? 1.0 : 0.0;
  attribute->info.keyable = true;
  return ObjectRef(attribute);
}

}  // namespace

// One element per path of the node, computed (transforms.cpp); not writable, as an output.
ObjectRef worldMatrixAttribute() {
  auto* attribute = new AttributeObject;
  attribute->info.longName = "worldMatrix";
  attribute->info.shortName = "wm";
  attribute->info.type = kMatrixDataType;
  attribute->info.hasMatrixDefault = true;
  attribute->info.array = true;
  attribute->info.worldMatrix = true;
  attribute->info.writable = false;
  return ObjectRef(attribute);
}

// Every DAG node of the host has a visibility, on unless set off, and every shape an
// intermediateObject flag, off unless it is one (an input to a deformer or to history, which the
// host does not draw); both keyable.
ObjectRef visibilityAttribute() {
  return booleanAttribute("visibility", "v", true);
}

ObjectRef intermediateObjectAttribute() {
  return booleanAttribute("intermediateObject", "io", false);
}

// The host's transform (translate, rotate in its rotate order, scale: the order transforms.cpp
// reads them in), its camera, with the attribute names, units and defaults of a real camera, so
// nodes are fed by connections, and the render resolution (the host's defaultResolution node is
// one of these).
void HostCore::addBuiltInTypes() {
  const auto add = [](NodeType& type, const std::vector<Numeric>& numerics) {
    for (const Numeric& n : numerics) {
      type.attributes.push_back(numeric(n));
    }
  };
  auto transform = std::make_unique<NodeType>();
  transform->info.name = "transform";
  transform->info.id = 0x5846524d;
  transform->info.kind = kDependNodeKind;
  transform->info.category = VH_TRANSFORM_NODE;
  add(*transform, {{"translateX", "tx", kDoubleNumericType, 0.0, kDistanceUnit},
                   {"translateY", "ty", kDoubleNumericType, 0.0, kDistanceUnit},
                   {"translateZ", "tz", kDoubleNumericType, 0.0, kDistanceUnit},
                   {"rotateX", "rx", kDoubleNumericType, 0.0, kAngleUnit},
                   {"rotateY", "ry", kDoubleNumericType, 0.0, kAngleUnit},
                   {"rotateZ", "rz", kDoubleNumericType, 0.0, kAngleUnit},
                   {"scaleX", "sx", kDoubleNumericType, 1.0, kNoUnit},
                   {"scaleY", "sy", kDoubleNumericType, 1.0, kNoUnit},
                   {"scaleZ", "sz", kDoubleNumericType, 1.0, kNoUnit}});
  transform->attributes.push_back(
      enumeration("rotateOrder", "ro",
                  {{"xyz", 0}, {"yzx", 1}, {"zxy", 2}, {"xzy", 3}, {"yxz", 4}, {"zyx", 5}}));
  transform->attributes.push_back(worldMatrixAttribute());
  transform->attributes.push_back(visibilityAttribute());
  types_.push_back(std::move(transform));

  auto camera = std::make_unique<NodeType>();
  camera->info.name = "camera";
  camera->info.id = 0x4443414d;
  camera->info.kind = kDependNodeKind;
  camera->info.category = VH_CAMERA_NODE;
  camera->attributes.push_back(worldMatrixAttribute());
  add(*camera, {{"nearClipPlane", "ncp", kDoubleNumericType, 0.1, kDistanceUnit},
                {"farClipPlane", "fcp", kDoubleNumericType, 10000.0, kDistanceUnit},
                {"horizontalFilmAperture", "hfa", kDoubleNumericType, 1.417, kNoUnit},
                {"verticalFilmAperture", "vfa", kDoubleNumericType, 0.945, kNoUnit},
                {"focalLength", "fl", kDoubleNumericType, 35.0, kNoUnit}});
  camera->attributes.push_back(enumeration(
      "filmFit", "ff", {{"Fill", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Overscan", 3}}));
  add(*camera, {{"lensSqueezeRatio", "lsr", kDoubleNumericType, 1.0, kNoUnit},
                {"horizontalFilmOffset", "hfo", kDoubleNumericType, 0.0, kNoUnit},
                {"verticalFilmOffset", "vfo", kDoubleNumericType, 0.0, kNoUnit},
                {"cameraScale", "cs", kDoubleNumericType, 1.0, kNoUnit},
                {"orthographic", "o", kBooleanNumericType, 0.0, kNoUnit},
                {"orthographicWidth", "ow", kDoubleNumericType, 30.0, kDistanceUnit},
                {"centerOfInterest", "coi", kDoubleNumericType, 5.0, kDistanceUnit}});
  // The depth of field: a new host camera focuses at 5 (cm) at f/5.6.
  add(*camera, {{"focusDistance", "fd", kDoubleNumericType, 5.0, kDistanceUnit},
                {"fStop", "fs", kDoubleNumericType, 5.6, kNoUnit}});
  camera->attributes.push_back(visibilityAttribute());
  camera->attributes.push_back(intermediateObjectAttribute());
  types_.push_back(std::move(camera));

  auto resolution = std::make_unique<NodeType>();
  resolution->info.name = "resolution";
  resolution->info.id = 0x52524553;
  resolution->info.kind = kDependNodeKind;
  // 640 x 480; the stand-in keeps the ratio as a value of its own, not derived from a size.
  add(*resolution, {{"deviceAspectRatio", "dar", kFloatNumericType, 640.0 / 480.0, kNoUnit}});
  types_.push_back(std::move(resolution));
  addCurveTypes();
  addMeshType();
}

NodeId HostCore::defaultResolution() {
  if (findNode(defaultResolution_) == nullptr) {
    defaultResolution_ = createNode("resolution", nullptr);
    rename(defaultResolution_, "defaultResolution");
  }
  return defaultResolution_;
}

}  // namespace vistrel_host
