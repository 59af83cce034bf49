#include <maya/M3dView.h>

#include "host_core.h"

M3dView::M3dView() : fView(nullptr) {}

MStatus M3dView::beginGL() {
  vistrel_host::HostViewBinding* binding = MHostInternal::binding(*this);
  if (binding == nullptr) {
    return MStatus::kFailure;
  }
  binding->beginGL();
  return MStatus::kSuccess;
}

MStatus M3dView::endGL() {
  vistrel_host::HostViewBinding* binding = MHostInternal::binding(*this);
  if (binding == nullptr) {
    return MStatus::kFailure;
  }
  binding->endGL();
  return MStatus::kSuccess;
}
