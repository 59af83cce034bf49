/*
 * Reads a camera's lens and placement in two steps. find resolves the plugs once and keeps each
 * beside the address of the node attribute it feeds; read then takes their values at a given
 * context and uses that address to choose the value's type and destination field. One find can
 * therefore serve reads at many times. A successful find has to come first, since read walks just
 * what find stored.
 */
#include "camera_frustum.h"

#include "camera_lookup.h"
#include "command_message.h"
#include "locator_node.h"
#include "node_attributes.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnMatrixData.h>
#include <maya/MGlobal.h>
#include <maya/MMatrix.h>
#include <maya/MSelectionList.h>

namespace {

// Compares addresses, not MObject values: the attribute table's handles point at these same static
// members.
bool isFocusInput(const MObject* input) {
  return input == &vistrelNode::focusDistance || input == &vistrelNode::fStop;
}

// A plain value into the field of the inputs or the lens that the node's attribute feeds.
void store(const MObject* input, double value, FrustumInputs& inputs, FrustumLens& lens) {
  // An input that matches no branch is dropped without an error, so a new plain attribute needs
  // its own branch here.
  if (input == &vistrelNode::nearClip) {
    inputs.nearClip = value;
  } else if (input == &vistrelNode::farClip) {
    inputs.farClip = value;
  } else if (input == &vistrelNode::horizontalFilmAperture) {
    inputs.horizontalFilmAperture = value;
  } else if (input == &vistrelNode::verticalFilmAperture) {
    inputs.verticalFilmAperture = value;
  } else if (input == &vistrelNode::focalLength) {
    inputs.focalLength = value;
  } else if (input == &vistrelNode::deviceAspectRatio) {
    lens.deviceAspectRatio = value;
  } else if (input == &vistrelNode::lensSqueezeRatio) {
    lens.lensSqueezeRatio = value;
  } else if (input == &vistrelNode::horizontalFilmOffset) {
    lens.horizontalFilmOffset = value;
  } else if (input == &vistrelNode::verticalFilmOffset) {
    lens.verticalFilmOffset = value;
  } else if (input == &vistrelNode::cameraScale) {
    lens.cameraScale = value;
  } else if (input == &vistrelNode::orthographicWidth) {
    lens.orthographicWidth = value;
  }
}

}  // namespace

// With a count of zero, a read before find succeeds and returns just the defaults.
CameraFrustumReader::CameraFrustumReader() : count_(0) {
  for (unsigned i = 0; i < 16; ++i) {
    inputs_[i] = NULL;
  }
}

MStatus CameraFrustumReader::find(const CameraInstance& camera, const char* command) {
  MStatus status;
  MObject resolution;
  status = findDefaultResolution(resolution);
  if (!status) {
    reportError(Message() << command << ": the scene has no defaultResolution for the camera "
                          << Quoted(camera.name) << "; nothing was changed");
    return status;
  }
  MFnDependencyNode shape(camera.shape);
  MFnDependencyNode render(resolution);
  // Starting again from zero lets one reader be pointed at another camera.
  count_ = 0;
  for (unsigned i = 0; i < kNodeAttributeCount && count_ < 16; ++i) {
    const NodeAttribute& row = kNodeAttributes[i];
    if (row.source == kNotConnected || isFocusInput(row.handle)) {
      continue;
    }
    // Serves the error message alone; feedingPlug makes the same choice of node itself. For
    // instance 2, a per-instance row such as worldMatrix gives worldMatrix[2].
    const MFnDependencyNode& from = row.source == kFromDefaultResolution ? render : shape;
    MPlug plug;
    status = feedingPlug(row, shape, camera.instance, render, plug);
    if (!status) {
      reportError(Message() << command << ": the host refused the plug "
                            << Quoted(from.name(), row.sourceAttribute) << " of the camera "
                            << Quoted(camera.name) << "; nothing was changed");
      return status;
    }
    // Plug and handle share an index, which read relies on to pair them.
    plugs_[count_] = plug;
    inputs_[count_] = row.handle;
    ++count_;
  }
  return MStatus::kSuccess;
}

MStatus CameraFrustumReader::read(MDGContext& context, FrustumInputs& inputs,
                                  FrustumLens& lens) const {
  // Both outputs start from defaults, so a field no plug feeds keeps a defined value. After a
  // failure they may be partly filled.
  inputs = FrustumInputs();
  lens = defaultFrustumLens();
  for (unsigned i = 0; i < count_; ++i) {
    const MObject* input = inputs_[i];
    MStatus status;
    if (input == &vistrelNode::cameraMatrix) {
      MObject data;
      status = plugs_[i].getValue(data, context);
      // A read can succeed yet hand back no data; that counts as a failure before the matrix is
      // unpacked.
      if (status && data.isNull()) {
        status = MStatus::kFailure;
      }
      if (status) {
        MFnMatrixData matrix(data);
        status = matrix.matrix().get(inputs.cameraMatrix);
      }
    } else if (input == &vistrelNode::filmFit) {
      short fit = kFrustumFilmFitFill;
      status = plugs_[i].getValue(fit, context);
      lens.filmFit = fit;
    } else if (input == &vistrelNode::orthographic) {
      bool orthographic = false;
      status = plugs_[i].getValue(orthographic, context);
      lens.orthographic = orthographic;
    } else {
      double value = 0.0;
      status = plugs_[i].getValue(value, context);
      store(input, value, inputs, lens);
    }
    if (!status) {
      return status;
    }
  }
  return MStatus::kSuccess;
}
