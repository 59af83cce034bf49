#include <maya/M3dView.h>

#include "sdk_internal.h"

M3dView::M3dView() : fPtr(NULL) {}

M3dView::M3dView(const void* view) : fPtr(view) {}

M3dView::~M3dView() {}

MStatus M3dView::beginGL() {
  const VhView* view = MHostInternal::view(*this);
  if (view == NULL) {
    return MStatus::kFailure;
  }
  view->beginGL(view->context);
  return MStatus::kSuccess;
}

MStatus M3dView::endGL() {
  const VhView* view = MHostInternal::view(*this);
  if (view == NULL) {
    return MStatus::kFailure;
  }
  view->endGL(view->context);
  return MStatus::kSuccess;
}

const char* M3dView::className() {
  return "M3dView";
}
