// What a host viewport does when a node's draw calls M3dView::beginGL and endGL: make its GL
// context current and release it. Tests bind it to the recording GL's markers, pixel tests and
// the preview to a real context (see offscreen_view.h).
//
// The host draws a locator in its own space: the modelview is the view's times the inclusive
// matrix of the path being drawn. The session sets that matrix before each draw (modelMatrix);
// a view that draws into GL places it after beginGL and takes it off before endGL (place and
// unplace), a recording view keeps it for the test to apply to the vertices.
#ifndef VISTREL_HOST_VIEW_H
#define VISTREL_HOST_VIEW_H

#include "host_core.h"

#include <functional>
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

 private:
  std::function<void()> begin_;
  std::function<void()> end_;
  std::function<void(const Matrix4&)> place_;
  std::function<void()> unplace_;
  Matrix4 model_;
  int begins_ = 0;
  int ends_ = 0;
};

}  // namespace vistrel_host

#endif
