// The host's own node types, with the attribute names, types and defaults of the real ones:
// the transform, the camera and the render resolution (the host's defaultResolution node is one
// of these, made the first time it is asked for).
#include "core_internal.h"

#include <memory>
#include <vector>

namespace vistrel_host {

// The host's transform (it holds no matrix: a camera is placed by its shape's world matrix),
// its camera, with the attribute names and defaults of a real camera, so nodes are fed by
// connections, and the render resolution (the host's defaultResolution node is one of these).
void HostCore::addBuiltInTypes() {
  auto transform = std::make_unique<NodeType>();
  transform->info.name = "transform";
  transform->info.id = 0x5846524d;
  transform->info.kind = kDependNodeKind;
  transform->info.category = VH_TRANSFORM_NODE;
  types_.push_back(std::move(transform));

  struct Numeric {
    const char* longName;
    const char* shortName;
    int type;
    double value;
  };
  const auto addNumerics = [](NodeType& type, const std::vector<Numeric>& numerics) {
    for (const Numeric& n : numerics) {
      auto* attribute = new AttributeObject;
      attribute->info.longName = n.longName;
      attribute->info.shortName = n.shortName;
      attribute->info.numeric = true;
      attribute->info.type = n.type;
      attribute->info.singlePrecision = n.type == kFloatNumericType;
      attribute->info.numericDefault = asStored(attribute->info, n.value);
      type.attributes.emplace_back(attribute);
    }
  };

  auto camera = std::make_unique<NodeType>();
  camera->info.name = "camera";
  camera->info.id = 0x4443414d;
  camera->info.kind = kDependNodeKind;
  camera->info.category = VH_CAMERA_NODE;
  auto* worldMatrix = new AttributeObject;
  worldMatrix->info.longName = "worldMatrix";
  worldMatrix->info.shortName = "wm";
  worldMatrix->info.type = kMatrixDataType;
  worldMatrix->info.hasMatrixDefault = true;
  worldMatrix->info.array = true;  // one element per instance; the stand-in has one instance
  camera->attributes.emplace_back(worldMatrix);
  addNumerics(*camera, {{"nearClipPlane", "ncp", kDoubleNumericType, 0.1},
                        {"farClipPlane", "fcp", kDoubleNumericType, 10000.0},
                        {"horizontalFilmAperture", "hfa", kDoubleNumericType, 1.417},
                        {"verticalFilmAperture", "vfa", kDoubleNumericType, 0.945},
                        {"focalLength", "fl", kDoubleNumericType, 35.0}});
  auto* filmFit = new AttributeObject;
  filmFit->info.longName = "filmFit";
  filmFit->info.shortName = "ff";
  filmFit->info.numeric = true;
  filmFit->info.type = kShortNumericType;
  filmFit->info.enumeration = true;
  filmFit->info.enumFields = {{"Fill", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Overscan", 3}};
  camera->attributes.emplace_back(filmFit);
  addNumerics(*camera, {{"lensSqueezeRatio", "lsr", kDoubleNumericType, 1.0},
                        {"horizontalFilmOffset", "hfo", kDoubleNumericType, 0.0},
                        {"verticalFilmOffset", "vfo", kDoubleNumericType, 0.0},
                        {"cameraScale", "cs", kDoubleNumericType, 1.0},
                        {"orthographic", "o", kBooleanNumericType, 0.0},
                        {"orthographicWidth", "ow", kDoubleNumericType, 30.0}});
  // The depth of field: a new host camera focuses at 5 (cm) at f/5.6.
  addNumerics(*camera, {{"focusDistance", "fd", kDoubleNumericType, 5.0},
                        {"fStop", "fs", kDoubleNumericType, 5.6}});
  types_.push_back(std::move(camera));

  auto resolution = std::make_unique<NodeType>();
  resolution->info.name = "resolution";
  resolution->info.id = 0x52524553;
  resolution->info.kind = kDependNodeKind;
  // 640 x 480; the stand-in keeps the ratio as a value of its own, not derived from a size.
  addNumerics(*resolution, {{"deviceAspectRatio", "dar", kFloatNumericType, 640.0 / 480.0}});
  types_.push_back(std::move(resolution));
}

NodeId HostCore::defaultResolution() {
  if (findNode(defaultResolution_) == nullptr) {
    defaultResolution_ = createNode("resolution", nullptr);
    rename(defaultResolution_, "defaultResolution");
  }
  return defaultResolution_;
}

}  // namespace vistrel_host
