// What a host viewport does when a node's draw calls M3dView::beginGL and endGL: make its GL
// context current and release it. Tests bind it to the recording GL's markers, pixel tests and
// the preview to a real context (see offscreen_view.h). A view may look through a camera
// (M3dView::getCamera answers the path of its shape) and draw text (M3dView::drawText, at a world
// point in the current colour); without a camera getCamera fails, without a text drawer drawText
// does.
//
// The host draws a locator in its own space: the modelview is the view's times the inclusive
// matrix of the path being drawn. The session sets that matrix before each draw (modelMatrix);
// a view that draws into GL places it after beginGL and takes it off before endGL (place and
// unplace), a recording view keeps it for the test to apply to the vertices.
#ifndef VISTREL_HOST_VIEW_H
#define VISTREL_HOST_VIEW_H

#include "host_core.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace vistrel_host {

class HostView final : public HostViewBinding {
 public:
  HostView(std::function<void()> beginGL, std::function<void()> endGL,
           std::function<void(const Matrix4&)> place = nullptr,
           std::function<void()> unplace = nullptr)
      : begin_(std::move(beginGL)),
        end_(std::move(endGL)),
        place_(std::move(place)),
        unplace_(std::move(unplace)) {}
  ~HostView() = default;
  HostView(const HostView&) = default;
  HostView& operator=(const HostView&) = default;

  void beginGL() override {
    ++begins_;
    if (begin_) {
      begin_();
    }
    if (place_) {
      place_(model_);
    }
  }
  void endGL() override {
    ++ends_;
    if (unplace_) {
      unplace_();
    }
    if (end_) {
      end_();
    }
  }

  // The inclusive matrix of the path drawn last (the identity before any draw).
  void setModelMatrix(const Matrix4& matrix) { model_ = matrix; }
  const Matrix4& modelMatrix() const { return model_; }

  int beginCount() const { return begins_; }
  int endCount() const { return ends_; }

  // The camera shape the view looks through, as its instance-th path; -1: none.
  void lookThrough(NodeId cameraShape, int instance = 0) {
    camera_ = cameraShape;
    cameraInstance_ = instance;
  }
  NodeId camera() const { return camera_; }
  int cameraInstance() const { return cameraInstance_; }

  using TextDrawer = std::function<void(const std::string& text, const std::array<double, 3>& point,
                                        int position)>;
  void drawTextWith(TextDrawer drawer) { text_ = std::move(drawer); }
  bool drawsText() const { return static_cast<bool>(text_); }
  void drawText(const std::string& text, const std::array<double, 3>& point, int position) {
    if (text_) {
      text_(text, point, position);
    }
  }

 private:
  std::function<void()> begin_;
  std::function<void()> end_;
  NodeId camera_ = -1;
  int cameraInstance_ = 0;
  TextDrawer text_;
  std::function<void(const Matrix4&)> place_;
  std::function<void()> unplace_;
  Matrix4 model_;
  int begins_ = 0;
  int ends_ = 0;
};

}  // namespace vistrel_host

#endif
