// The command line of vistrel-view: which module, which cameras, which display styles, and where
// the picture goes. Parsing never exits or prints; it hands back one line naming what was wrong.
#ifndef VISTREL_VIEW_OPTIONS_H
#define VISTREL_VIEW_OPTIONS_H

#include <string>
#include <vector>

#include "view_box.h"

// The camera's depth of field and the node's focus, edge and visibility options, as the flags
// set them; the defaults draw what the node draws by default.
struct ViewDisplay {
  double focusDistance = 5.0;  // the camera's, in scene units
  double fStop = 5.6;          // the camera's
  int showFocus = 0;           // Off 0, Plane 1, Range 2
  double circleOfConfusion = 0.03;
  double lineWidth = 1.0;
  bool useEdgeColor = false;
  float edgeColor[3] = {0.0f, 0.016f, 0.376f};
  bool showLabel = false;
  bool selectedOnly = false;
  bool hideInOwnView = false;
};

// Lens values a camera gets unless flags say otherwise.
const double kDefaultNearClip = 0.1;
const double kDefaultFarClip = 10.0;
const double kDefaultHorizontalFilmAperture = 1.417;
const double kDefaultVerticalFilmAperture = 0.945;
const double kDefaultFocalLength = 35.0;
const double kDefaultOrthographicWidth = 30.0;
// The node's own face colour and opacity.
const float kDefaultFaceColor[3] = {0.05f, 0.6f, 0.2f};
const float kDefaultFaceOpacity = 0.2f;

// What the camera flags set: the host camera's lens, as its attributes name it, in scene units,
// inches and millimetres, and the node's display options. The defaults draw the host camera's
// lens in the node's own colours.
struct Lens {
  double nearClipPlane = kDefaultNearClip;
  double farClipPlane = kDefaultFarClip;
  double horizontalFilmAperture = kDefaultHorizontalFilmAperture;
  double verticalFilmAperture = kDefaultVerticalFilmAperture;
  double focalLength = kDefaultFocalLength;
  int filmFit = 0;  // Fill 0, Horizontal 1, Vertical 2, Overscan 3
  double lensSqueezeRatio = 1.0;
  double horizontalFilmOffset = 0.0;
  double verticalFilmOffset = 0.0;
  double cameraScale = 1.0;
  bool orthographic = false;
  double orthographicWidth = kDefaultOrthographicWidth;
  double farDisplayLimit = 0.0;  // 0: to the far clip
  float faceColor[3] = {kDefaultFaceColor[0], kDefaultFaceColor[1], kDefaultFaceColor[2]};
  float faceOpacity = kDefaultFaceOpacity;
  ViewDisplay display;
};

// One camera as a host user would set it up: its camera-to-world matrix (row-vector convention,
// translation in the last row) and its lens.
struct ViewCamera {
  double worldMatrix[4][4];
  Lens lens;
  bool active;  // drawn in the host's colour for selected objects
};

// The host's numbering of display styles.
enum ViewDisplayStyle {
  kViewBoundingBox = 0,
  kViewFlatShaded = 1,
  kViewSmoothShaded = 2,
  kViewWireframe = 3,
  kViewPoints = 4
};

struct ViewOptions {
  bool help = false;
  std::string modulePath;  // empty: the 7.0 module of the same build
  std::vector<ViewCamera> cameras;
  std::vector<int> styles;  // one panel per style, left to right
  int panelWidth = 640;
  int panelHeight = 480;
  std::string outputPath = "vistrel-view.png";
  // --resolution: the render resolution every node is fitted to (0 x 0: none, the film gate).
  int resolutionWidth = 0;
  int resolutionHeight = 0;
  // --look-through K: the picture from camera K's point of view (-1: the overview camera).
  int lookThrough = -1;
  bool hasOverview = false;
  double overviewEye[3] = {0, 0, 0};
  double overviewAim[3] = {0, 0, 0};
  // --box, numbered from 0 in the order given: the scene's objects besides the cameras.
  std::vector<ViewBox> boxes;
  // --in-view K: the boxes camera K sees, asked of the module's vistrelInView with --padding
  // (-1: not asked).
  int inView = -1;
  double inViewPadding = 0;
};

// The host's render resolution until a scene sets it (defaultResolution's width and height).
const int kHostDefaultResolutionWidth = 640;
const int kHostDefaultResolutionHeight = 480;

const int kMaxPanelSide = 4096;
const int kMaxPanels = 8;

// args excludes the program name. On failure returns false and sets error to one line, with
// every value it echoes quoted and escaped. A camera whose lens no host camera can have (a focal
// length, aperture or near clip that is not positive, a far clip not beyond the near clip) is a
// failure that names the flag and the camera's number, and so is one the node cannot draw
// (checkCameraDraws).
bool parseViewOptions(const std::vector<std::string>& args, ViewOptions& options,
                      std::string& error);

// The render resolution's width over its height, as defaultResolution holds it (single
// precision); 0 without --resolution.
double deviceAspectRatioOf(const ViewOptions& options);

// The text that --help prints.
std::string viewUsage();

// The name of a display style as the flags spell it ("smooth"), or "" for an unknown number.
const char* displayStyleName(int style);

// A camera at eye looking at aim with +y up (or -z up when it looks straight up or down).
// Returns false when the two points coincide.
bool lookAtCameraMatrix(const double eye[3], const double aim[3], double matrix[4][4]);

#endif
