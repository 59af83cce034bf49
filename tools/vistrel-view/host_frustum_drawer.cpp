#include "host_frustum_drawer.h"

#include <array>
#include <stdexcept>

#include <maya/M3dView.h>
#include <maya/MMatrix.h>

#include "host_session.h"
#include "label_text.h"
#include "sdk_internal.h"

namespace {

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The host puts the path it loaded before the loader's reason, which often starts with that path
// itself: the reason, with the path the user gave in its place, once.
std::string pathOnce(const std::string& path, const std::string& loaded, std::string reason) {
  const std::string prefix = loaded + ": ";
  while (reason.compare(0, prefix.size(), prefix) == 0) {
    reason.erase(0, prefix.size());
  }
  return path + ": " + reason;
}

}  // namespace

HostFrustumDrawer::HostFrustumDrawer() : host_(new vistrel_host::HostSession) {}

HostFrustumDrawer::~HostFrustumDrawer() {
  for (vistrel_host::NodeId node : host_->scene().nodes()) {
    host_->scene().destroyNode(node);
  }
  if (initialized_) {
    host_->uninitializePlugin(module_);
  }
  if (module_ >= 0) {
    host_->unloadModule(module_);
  }
}

std::unique_ptr<HostFrustumDrawer> HostFrustumDrawer::create(const std::string& modulePath,
                                                             const std::vector<ViewCamera>& cameras,
                                                             std::string& error,
                                                             double deviceAspectRatio,
                                                             const std::string& loadFrom) {
  std::unique_ptr<HostFrustumDrawer> drawer(new HostFrustumDrawer);
  vistrel_host::HostSession& host = *drawer->host_;
  std::string reason;
  const std::string& loaded = loadFrom.empty() ? modulePath : loadFrom;
  drawer->module_ = host.loadModule(loaded, &reason);
  if (drawer->module_ < 0) {
    error = "cannot load module: " + pathOnce(modulePath, loaded, reason);
    return nullptr;
  }
  const vistrel_host::HostStatus status = host.initializePlugin(drawer->module_);
  if (status != MStatus::kSuccess) {
    const std::string said = firstLine(host.errorOutput());
    error = "module " + modulePath + " failed to initialize" +
            (said.empty() ? std::string() : ": " + said);
    return nullptr;
  }
  drawer->initialized_ = true;
  const vistrel_host::NodeId resolution = host.scene().defaultResolution();
  if (deviceAspectRatio > 0 &&
      !host.scene().setDouble(resolution, "deviceAspectRatio", deviceAspectRatio, &reason)) {
    error = "the host refused the resolution: " + reason;
    return nullptr;
  }
  for (const ViewCamera& camera : cameras) {
    const vistrel_host::NodeId cameraNode = host.scene().createNode("camera", &reason);
    if (cameraNode < 0) {
      error = "the host cannot create a camera: " + reason;
      return nullptr;
    }
    const bool set =
        host.placeCamera(cameraNode, camera.worldMatrix, &reason) &&
        host.scene().setDouble(cameraNode, "nearClipPlane", camera.lens.nearClipPlane, &reason) &&
        host.scene().setDouble(cameraNode, "farClipPlane", camera.lens.farClipPlane, &reason) &&
        host.scene().setDouble(cameraNode, "horizontalFilmAperture",
                               camera.lens.horizontalFilmAperture, &reason) &&
        host.scene().setDouble(cameraNode, "verticalFilmAperture", camera.lens.verticalFilmAperture,
                               &reason) &&
        host.scene().setDouble(cameraNode, "focalLength", camera.lens.focalLength, &reason) &&
        host.scene().setDouble(cameraNode, "filmFit", camera.lens.filmFit, &reason) &&
        host.scene().setDouble(cameraNode, "lensSqueezeRatio", camera.lens.lensSqueezeRatio,
                               &reason) &&
        host.scene().setDouble(cameraNode, "horizontalFilmOffset", camera.lens.horizontalFilmOffset,
                               &reason) &&
        host.scene().setDouble(cameraNode, "verticalFilmOffset", camera.lens.verticalFilmOffset,
                               &reason) &&
        host.scene().setDouble(cameraNode, "cameraScale", camera.lens.cameraScale, &reason) &&
        host.scene().setDouble(cameraNode, "orthographic", camera.lens.orthographic ? 1 : 0,
                               &reason) &&
        host.scene().setDouble(cameraNode, "orthographicWidth", camera.lens.orthographicWidth,
                               &reason) &&
        host.scene().setDouble(cameraNode, "focusDistance", camera.lens.display.focusDistance,
                               &reason) &&
        host.scene().setDouble(cameraNode, "fStop", camera.lens.display.fStop, &reason);
    if (!set) {
      error = "the host refused a camera value: " + reason;
      return nullptr;
    }
    // As a user attaches a camera: the command makes the node and its connections, the
    // resolution's too when one is given (otherwise the film gate, -filmGate).
    std::vector<std::string> words;
    if (deviceAspectRatio <= 0) {
      words.push_back("-filmGate");
    }
    words.push_back(host.scene().nameOf(cameraNode));
    host.clearErrorOutput();
    const vistrel_host::CommandOutcome made = host.scene().runCommand("vistrelFrustum", words);
    if (made.status != MStatus::kSuccess || made.result.size() != 1) {
      const std::string said = firstLine(host.errorOutput());
      error = "module " + modulePath + " gives no vistrelNode through vistrelFrustum" +
              (said.empty() ? std::string() : ": " + said);
      return nullptr;
    }
    const vistrel_host::NodeId node = host.scene().nodeNamed(made.result[0]);
    const std::array<double, 3> color = {camera.lens.faceColor[0], camera.lens.faceColor[1],
                                         camera.lens.faceColor[2]};
    const ViewDisplay& d = camera.lens.display;
    const std::array<double, 3> edge = {d.edgeColor[0], d.edgeColor[1], d.edgeColor[2]};
    // Every option as the flags say, hideInOwnView included (the command turns it on).
    if (!host.scene().setDouble(node, "farDisplayLimit", camera.lens.farDisplayLimit, &reason) ||
        !host.scene().setComponents(node, "faceColor", color, &reason) ||
        !host.scene().setDouble(node, "faceOpacity", camera.lens.faceOpacity, &reason) ||
        !host.scene().setDouble(node, "showFocus", d.showFocus, &reason) ||
        !host.scene().setDouble(node, "circleOfConfusion", d.circleOfConfusion, &reason) ||
        !host.scene().setDouble(node, "lineWidth", d.lineWidth, &reason) ||
        !host.scene().setDouble(node, "useEdgeColor", d.useEdgeColor ? 1 : 0, &reason) ||
        !host.scene().setComponents(node, "edgeColor", edge, &reason) ||
        !host.scene().setDouble(node, "showLabel", d.showLabel ? 1 : 0, &reason) ||
        !host.scene().setDouble(node, "selectedOnly", d.selectedOnly ? 1 : 0, &reason) ||
        !host.scene().setDouble(node, "hideInOwnView", d.hideInOwnView ? 1 : 0, &reason)) {
      error = "module " + modulePath + " refused a display option: " + reason;
      return nullptr;
    }
    drawer->nodes_.push_back(node);
    drawer->cameras_.push_back(cameraNode);
  }
  return drawer;
}

vistrel_host::HostView viewportView() {
  // Asking EGL whether the context is current would cost a system call per draw (libglvnd's
  // eglGetCurrentContext calls getpid), which no host's beginGL pays.
  vistrel_host::HostView view(nullptr, nullptr);
  view.drawTextWith([](const std::string& text, const std::array<double, 3>& point, int position) {
    drawLabelText(text, point.data(), position);
  });
  return view;
}

void HostFrustumDrawer::lookThrough(std::size_t camera) {
  lookThrough_ = camera < cameras_.size() ? cameras_[camera] : -1;
}

void HostFrustumDrawer::drawNode(std::size_t node, int displayStyle, bool active) {
  vistrel_host::HostView view = viewportView();
  view.lookThrough(lookThrough_);
  if (!host_->draw(nodes_[node], view, static_cast<M3dView::DisplayStyle>(displayStyle),
                   active ? M3dView::kActive : M3dView::kDormant)) {
    throw std::runtime_error("the host could not draw vistrelNode " + std::to_string(node));
  }
}

bool HostFrustumDrawer::setNodeValue(std::size_t node, const std::string& attribute, double value) {
  return host_->scene().setDouble(nodes_[node], attribute, value);
}

MObject HostFrustumDrawer::nodeObject(std::size_t node) const {
  return MHostInternal::wrap(host_->scene().nodeObject(nodes_[node]));
}

std::string HostFrustumDrawer::cameraTransformName(std::size_t camera) const {
  return host_->scene().nameOf(host_->scene().parentOf(cameras_[camera]));
}
