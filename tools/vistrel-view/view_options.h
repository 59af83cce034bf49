// The command line of vistrel-view: which module, which cameras, which display styles, and where
// the picture goes. Parsing never exits or prints; it hands back one line naming what was wrong.
#ifndef VISTREL_VIEW_OPTIONS_H
#define VISTREL_VIEW_OPTIONS_H

#include <string>
#include <vector>

// One camera as a host user would set it up: its camera-to-world matrix (row-vector convention,
// translation in the last row) and its lens, in scene units, inches and millimetres.
struct ViewCamera {
  double worldMatrix[4][4];
  double nearClipPlane;
  double farClipPlane;
  double horizontalFilmAperture;
  double verticalFilmAperture;
  double focalLength;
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
  bool hasOverview = false;
  double overviewEye[3] = {0, 0, 0};
  double overviewAim[3] = {0, 0, 0};
};

// Lens values a camera gets unless flags say otherwise.
const double kDefaultNearClip = 0.1;
const double kDefaultFarClip = 10.0;
const double kDefaultHorizontalFilmAperture = 1.417;
const double kDefaultVerticalFilmAperture = 0.945;
const double kDefaultFocalLength = 35.0;
const int kMaxPanelSide = 4096;
const int kMaxPanels = 8;

// args excludes the program name. On failure returns false and sets error to one line, with
// every value it echoes quoted and escaped. A camera whose lens no host camera can have (a focal
// length, aperture or near clip that is not positive, a far clip not beyond the near clip) is a
// failure that names the flag and the camera's number.
bool parseViewOptions(const std::vector<std::string>& args, ViewOptions& options,
                      std::string& error);

// The text that --help prints.
std::string viewUsage();

// The name of a display style as the flags spell it ("smooth"), or "" for an unknown number.
const char* displayStyleName(int style);

// A camera at eye looking at aim with +y up (or -z up when it looks straight up or down).
// Returns false when the two points coincide.
bool lookAtCameraMatrix(const double eye[3], const double aim[3], double matrix[4][4]);

#endif
