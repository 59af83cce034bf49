// What a host viewport does when a node's draw calls M3dView::beginGL and endGL: make its GL
// context current and release it. Tests bind it to the recording GL's markers, pixel tests and
// the preview to a real context (see offscreen_view.h).
#ifndef VISTREL_HOST_VIEW_H
#define VISTREL_HOST_VIEW_H

#include "host_core.h"

#include <functional>
#include <utility>

namespace vistrel_host {

class HostView final : public HostViewBinding {
 public:
  HostView(std::function<void()> beginGL, std::function<void()> endGL)
      : begin_(std::move(beginGL)), end_(std::move(endGL)) {}
  ~HostView() = default;
  HostView(const HostView&) = default;
  HostView& operator=(const HostView&) = default;

  void beginGL() override {
    ++begins_;
    if (begin_) {
      begin_();
    }
  }
  void endGL() override {
    ++ends_;
    if (end_) {
      end_();
    }
  }

  int beginCount() const { return begins_; }
  int endCount() const { return ends_; }

 private:
  std::function<void()> begin_;
  std::function<void()> end_;
  int begins_ = 0;
  int ends_ = 0;
};

}  // namespace vistrel_host

#endif
