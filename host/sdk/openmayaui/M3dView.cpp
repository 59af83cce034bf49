#include <maya/M3dView.h>

#include <maya/MDagPath.h>
#include <maya/MPoint.h>
#include <maya/MString.h>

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

// The path of the camera shape the view looks through. A view with no camera fails and leaves the
// path.
MStatus M3dView::getCamera(MDagPath& camera) {
  const VhView* view = MHostInternal::view(*this);
  if (const int failure = vh_fault(VH_OP_GET_CAMERA)) {
    return MHostInternal::status(failure);
  }
  if (view == NULL || view->camera == NULL) {
    return MStatus::kFailure;
  }
  vh_release(MHostInternal::handle(camera));
  MHostInternal::attach(camera, vh_dag_path_copy(view->camera));
  return MStatus::kSuccess;
}

// The host draws the text at the point, in the current colour, between beginGL and endGL; the
// view decides how (a recording view records it).
MStatus M3dView::drawText(const MString& text, const MPoint position, TextPosition textPosition) {
  const VhView* view = MHostInternal::view(*this);
  if (const int failure = vh_fault(VH_OP_DRAW_TEXT)) {
    return MHostInternal::status(failure);
  }
  if (view == NULL || view->drawText == NULL) {
    return MStatus::kFailure;
  }
  view->drawText(view->context, text.asChar(), position.x, position.y, position.z, textPosition);
  return MStatus::kSuccess;
}
