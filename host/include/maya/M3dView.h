// A host viewport; its OpenGL context is current between beginGL and endGL.
#ifndef VISTREL_MAYA_M3DVIEW_H
#define VISTREL_MAYA_M3DVIEW_H

#include <maya/MStatus.h>
#include <maya/MTypes.h>

class OPENMAYAUI_EXPORT M3dView {
 public:
  enum DisplayStyle {
    kBoundingBox = 0,
    kFlatShaded = 1,
    kGouraudShaded = 2,
    kWireFrame = 3,
    kPoints = 4
  };

  enum DisplayStatus {
    kActive = 0,
    kLive = 1,
    kDormant = 2,
    kInvisible = 3,
    kHilite = 4,
    kTemplate = 5,
    kActiveTemplate = 6,
    kActiveComponent = 7,
    kLead = 8,
    kIntermediateObject = 9,
    kActiveAffected = 10,
    kNoStatus = 11
  };

  // A view with no context: beginGL and endGL fail.
  M3dView();

  MStatus beginGL();
  MStatus endGL();

 private:
  friend class MHostInternal;
  void* fView;
};

#endif
