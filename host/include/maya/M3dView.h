// A host viewport; its OpenGL context is current between beginGL and endGL.
#ifndef _M3dView
#define _M3dView

#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

#if defined(_WIN32)
#include <gl/Gl.h>
#include "windows.h"
#else
#include <GL/gl.h>
#endif

class MColor;
class MDagPath;
class MMatrix;
class MPoint;
class MPxGlBuffer;
class MVector;
#if MAYA_API_VERSION >= 650
class MImage;
#endif

#if defined(_WIN32)
typedef HWND MWindow;
typedef HWND M3dWindow;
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

  // The tables are named by the display status whose colours they hold, so the values are not
  // 0 to 3.
  enum ColorTable {
    kActiveColors = kActive,
    kDormantColors = kDormant,
    kTemplateColor = kTemplate,
    kBackgroundColor
  };

  enum TextPosition { kLeft, kCenter, kRight };

  enum DisplayObjects {
    kDisplayEverything,
    kDisplayNurbsCurves,
    kDisplayNurbsSurfaces,
    kDisplayMeshes,
    kDisplayPlanes,
    kDisplayLights,
    kDisplayCameras,
    kDisplayJoints,
    kDisplayIkHandles,
    kDisplayDeformers,
    kDisplayDynamics,
    kDisplayLocators,
    kDisplayDimensions,
    kDisplaySelectHandles,
    kDisplayPivots,
    kDisplayTextures,
    kDisplayGrid,
    kDisplayCVs,
    kDisplayHulls,
    kDisplayStrokes,
    kDisplaySubdivSurfaces
  };

  enum LightingMode { kLightAll, kLightSelected, kLightActive, kLightDefault };

#if MAYA_API_VERSION >= 600
  enum RendererName { kDefaultQualityRenderer, kHighQualityRenderer };
#endif
#if MAYA_API_VERSION >= 650
  enum DepthBufferFormat { kDepth_8, kDepth_Float };
#endif

  // A view with no context: beginGL and endGL fail.
  M3dView();
  virtual ~M3dView();

  static M3dView active3dView(MStatus* ReturnStatus = NULL);
  static unsigned numberOf3dViews();
  static MStatus get3dView(const unsigned index, M3dView& view);

#if defined(_WIN32)
  HGLRC display(MStatus* ReturnStatus = NULL);
  HDC deviceContext(MStatus* ReturnStatus = NULL);
  static MWindow applicationShell(MStatus* ReturnStatus = NULL);
  M3dWindow window(MStatus* ReturnStatus = NULL);
#endif

  int portWidth(MStatus* ReturnStatus = NULL);
  int portHeight(MStatus* ReturnStatus = NULL);

  MStatus beginGL();
  MStatus endGL();
  void beginSelect(GLuint* buffer = NULL, GLsizei size = 0);
  GLint endSelect();
  bool selectMode() const;
#if MAYA_API_VERSION >= 700
  bool textureMode() const;
#endif
  void loadName(GLuint name);
  void pushName(GLuint name);
  void popName();
  void initNames();

  MStatus beginOverlayDrawing();
  MStatus endOverlayDrawing();
  MStatus clearOverlayPlane();

  // An integer argument, 0 included, binds the index form.
  MStatus setDrawColor(unsigned index, ColorTable table = kActiveColors);
  MStatus setDrawColor(const MColor& color);

  bool isColorIndexMode(MStatus* ReturnStatus = NULL);
  unsigned numDormantColors(MStatus* ReturnStatus = NULL);
  unsigned numActiveColors(MStatus* ReturnStatus = NULL);
  unsigned numUserDefinedColors(MStatus* ReturnStatus = NULL);
  MStatus setUserDefinedColor(unsigned index, const MColor& color);
  unsigned userDefinedColorIndex(unsigned index, MStatus* ReturnStatus = NULL);
  MColor templateColor(MStatus* ReturnStatus = NULL);
  MColor backgroundColor(MStatus* ReturnStatus = NULL);
  MColor colorAtIndex(unsigned index, ColorTable table = kActiveColors,
                      MStatus* ReturnStatus = NULL);
  MStatus getColorIndexAndTable(unsigned glindex, unsigned& index, ColorTable& table) const;

  // The point is passed by value: the caller builds it, the callee destroys it.
  MStatus drawText(const MString& text, const MPoint position, TextPosition textPosition = kLeft);

  MStatus getCamera(MDagPath& camera);
  MStatus setCamera(MDagPath& camera);

  MStatus refresh(bool all = false, bool force = false);
#if MAYA_API_VERSION >= 600
  MStatus refresh(bool all, bool force, bool offscreen);
#endif
  MStatus refresh(MPxGlBuffer& buffer);
#if MAYA_API_VERSION >= 600
  MStatus refresh(MPxGlBuffer& buffer, bool offscreen);
#endif
#if MAYA_API_VERSION >= 700
  MStatus refresh(MPxGlBuffer& buffer, bool offscreen, const MMatrix& projectionMatrix);
#endif

#if defined(_WIN32)
  MStatus getLightCount(unsigned int& count, bool visible = TRUE);
#else
  MStatus getLightCount(unsigned int& count, bool visible = true);
#endif
  MStatus getLightingMode(LightingMode& mode);
  MStatus getLightPath(unsigned int lightNumber, MDagPath& light);
  MStatus isLightVisible(unsigned int lightNumber, bool& visible);
  MStatus getLightIndex(unsigned int lightNumber, unsigned int& lightIndex);

  MStatus viewToWorld(short x_pos, short y_pos, MPoint& worldPt, MVector& worldVector) const;
  MStatus viewToWorld(short x_pos, short y_pos, MPoint& nearClipPt, MPoint& farClipPt) const;
  MStatus viewToObjectSpace(short x_pos, short y_pos, const MMatrix& localMatrixInverse,
                            MPoint& oPt, MVector& oVector) const;
  bool worldToView(const MPoint& worldPt, short& x_pos, short& y_pos,
                   MStatus* ReturnStatus = NULL) const;
#if MAYA_API_VERSION >= 700
  MStatus projectionMatrix(MMatrix& projectionMatrix) const;
#endif

  MString viewSelectedPrefix(MStatus* ReturnStatus) const;
  MStatus setViewSelectedPrefix(MString& prefix);
  bool showViewSelectedChildren(MStatus* ReturnStatus) const;
  MStatus setShowViewSelectedChildren(bool show);

  static MStatus getM3dViewFromModelPanel(const MString& modelPaneName, M3dView& view);
  static MStatus getM3dViewFromModelEditor(const MString& modelPaneName, M3dView& view);

  DisplayStyle displayStyle(MStatus* ReturnStatus = NULL) const;
  bool isShadeActiveOnly(MStatus* ReturnStatus = NULL) const;
  MStatus setDisplayStyle(DisplayStyle style, bool activeOnly = false);

#if MAYA_API_VERSION >= 600
  // The host's header keeps these defaults in a comment only.
  RendererName getRendererName(MStatus* ReturnStatus) const;
  bool wireframeOnlyInShadedMode(MStatus* ReturnStatus) const;
#endif

#if MAYA_API_VERSION >= 650
  MStatus readColorBuffer(MImage& image);
  MStatus writeColorBuffer(const MImage& image, signed short x = 0, signed short y = 0) const;
  MStatus readDepthMap(unsigned short x, unsigned short y, unsigned int width, unsigned int height,
                       unsigned char* bufferPtr, DepthBufferFormat depthMapPrecision);
  MStatus readBufferTo2dTexture(unsigned short x, unsigned short y, unsigned int width,
                                unsigned int height);
#endif

 private:
  friend class MHostInternal;
  static const char* className();
  M3dView(const void*);
  const void* fPtr;
};

#endif
