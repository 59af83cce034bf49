// A host viewport; its OpenGL context is current between beginGL and endGL.
#ifndef _M3dView
#define _M3dView

#include <maya/MStatus.h>
#include <maya/MTypes.h>

#if defined(_WIN32)
#include <gl/Gl.h>
#include "windows.h"
#endif

class OPENMAYAUI_EXPORT M3dView {
 public:
  enum DisplayStyle { kBoundingBox, kFlatShaded, kGouraudShaded, kWireFrame, kPoints };

  enum DisplayStatus {
    kActive,
    kLive,
    kDormant,
    kInvisible,
    kHilite,
    kTemplate,
    kActiveTemplate,
    kActiveComponent,
    kLead,
    kIntermediateObject,
    kActiveAffected,
    kNoStatus
  };

  // A view with no context: beginGL and endGL fail.
  M3dView();
  virtual ~M3dView();

  MStatus beginGL();
  MStatus endGL();

 private:
  friend class MHostInternal;
  static const char* className();
  M3dView(const void*);
  const void* fPtr;
};

#endif
