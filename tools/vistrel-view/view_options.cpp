#include "view_options.h"

#include "camera_frustum.h"
#include "message_text.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

namespace {
const char* const kFilmFitNames[] = {"fill", "horizontal", "vertical", "overscan"};
const char* const kShowFocusNames[] = {"off", "plane", "range"};

const struct {
  const char* name;
  int style;
} kStyleNames[] = {
    {"boundingBox", kViewBoundingBox}, {"flat", kViewFlatShaded}, {"smooth", kViewSmoothShaded},
    {"wireframe", kViewWireframe},     {"points", kViewPoints},
};

// On failure, why says what is wrong with the text, to follow it in the message.
bool parseNumber(const std::string& text, double& value, std::string& why) {
  why = "is not a finite number";
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(value)) {
    if (*end == '\0' && errno == ERANGE) {
      why = "is too large for a double (beyond 1.8e308)";
    }
    return false;
  }
  // strtod reports a subnormal result as a range error too; only a value lost to zero is one.
  if (errno == ERANGE && value == 0) {
    why = "is too small for a double: it would be 0";
    return false;
  }
  return true;
}

// Decimal digits only. A number too large for a long is read as LONG_MAX, so that it is
// reported as out of range rather than as no number.
bool parseInteger(const std::string& text, long& value) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  errno = 0;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && (errno == 0 || (errno == ERANGE && value == LONG_MAX));
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) {
      return parts;
    }
    start = at + 1;
  }
}

bool parseNumberList(const std::string& flag, const std::string& text, std::vector<double>& values,
                     std::string& error) {
  values.clear();
  for (const std::string& part : split(text, ',')) {
    double value = 0;
    std::string why;
    if (!parseNumber(part, value, why)) {
      error = flag + ": " + quoted(part) + " in " + quoted(text) + " " + why;
      return false;
    }
    values.push_back(value);
  }
  return true;
}

bool parseScalar(const std::string& flag, const std::string& text, double& value,
                 std::string& error) {
  std::string why;
  if (!parseNumber(text, value, why)) {
    error = flag + ": " + quoted(text) + " " + why;
    return false;
  }
  return true;
}

bool parseStyles(const std::string& text, std::vector<int>& styles, std::string& error) {
  for (const std::string& name : split(text, ',')) {
    bool known = false;
    for (const auto& entry : kStyleNames) {
      if (name == entry.name) {
        styles.push_back(entry.style);
        known = true;
      }
    }
    if (!known) {
      error = "--style: unknown display style " + quoted(name) +
              " (one of boundingBox, flat, smooth, wireframe, points)";
      return false;
    }
  }
  return true;
}

bool parseSize(const std::string& text, int& width, int& height, std::string& error) {
  const std::vector<std::string> parts = split(text, 'x');
  long w = 0;
  long h = 0;
  if (parts.size() != 2 || !parseInteger(parts[0], w) || !parseInteger(parts[1], h)) {
    error = "--size: " + quoted(text) + " is not WIDTHxHEIGHT in pixels, such as 640x480";
    return false;
  }
  if (w < 16 || h < 16 || w > kMaxPanelSide || h > kMaxPanelSide) {
    error = "--size: " + quoted(text) + " is out of range (each side 16 to " +
            std::to_string(kMaxPanelSide) + " pixels)";
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

ViewCamera cameraWithLens(const Lens& lens) {
  ViewCamera camera;
  std::memset(camera.worldMatrix, 0, sizeof camera.worldMatrix);
  for (int i = 0; i < 4; ++i) {
    camera.worldMatrix[i][i] = 1.0;
  }
  camera.lens = lens;
  camera.active = false;
  return camera;
}

bool parseCamera(const std::string& text, const Lens& lens, ViewCamera& camera,
                 std::string& error) {
  std::vector<double> values;
  if (!parseNumberList("--camera", text, values, error)) {
    return false;
  }
  camera = cameraWithLens(lens);
  if (values.size() == 6) {
    if (!lookAtCameraMatrix(&values[0], &values[3], camera.worldMatrix)) {
      error = "--camera: position and aim point coincide in " + quoted(text);
      return false;
    }
    return true;
  }
  if (values.size() == 16) {
    for (int i = 0; i < 16; ++i) {
      camera.worldMatrix[i / 4][i % 4] = values[i];
    }
    return true;
  }
  error = "--camera: expected 6 numbers (position, aim point) or 16 (matrix), got " +
          std::to_string(values.size()) + " in " + quoted(text);
  return false;
}

bool parseCount(const std::string& flag, const std::string& value, const char* what,
                std::size_t count, std::vector<double>& values, std::string& error) {
  if (!parseNumberList(flag, value, values, error)) {
    return false;
  }
  if (values.size() != count) {
    error = flag + ": expected " + std::to_string(count) + " numbers (" + what + "), got " +
            std::to_string(values.size()) + " in " + quoted(value);
    return false;
  }
  return true;
}

bool inRange(const std::string& flag, const std::string& value, double number, double low,
             double high, const char* range, std::string& error) {
  if (number < low || number > high) {
    error = flag + ": " + quoted(value) + " is out of range (" + range + ")";
    return false;
  }
  return true;
}
bool parseResolution(const std::string& text, int& width, int& height, std::string& error) {
  const std::vector<std::string> parts = split(text, 'x');
  long w = 0;
  long h = 0;
  if (parts.size() != 2 || !parseInteger(parts[0], w) || !parseInteger(parts[1], h) || w < 1 ||
      h < 1 || w > 100000 || h > 100000) {
    error = "--resolution: " + quoted(text) +
            " is not WIDTHxHEIGHT in pixels, each 1 to 100000, such as 1920x1080";
    return false;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool applyActive(const std::string& text, std::vector<ViewCamera>& cameras, std::string& error) {
  if (text == "all") {
    for (ViewCamera& camera : cameras) {
      camera.active = true;
    }
    return true;
  }
  if (text == "none") {
    return true;
  }
  for (const std::string& part : split(text, ',')) {
    long index = 0;
    if (!parseInteger(part, index)) {
      error = "--active: " + quoted(part) + " is not a camera number (0, 1, ...), all or none";
      return false;
    }
    if (index >= static_cast<long>(cameras.size())) {
      error = "--active: there is no camera " + part + " (cameras are numbered 0 to " +
              std::to_string(cameras.size() - 1) + ")";
      return false;
    }
    cameras[index].active = true;
  }
  return true;
}

// The shortest text that reads back as value: 0.1, not 0.10000000000000001.
std::string number(double value) {
  std::string text;
  for (int digits = 6; digits <= 17; ++digits) {
    std::ostringstream out;
    out.precision(digits);
    out << value;
    text = out.str();
    if (std::strtod(text.c_str(), nullptr) == value) {
      break;
    }
  }
  return text;
}

// A lens that no host camera can have: the preview is there to show a camera, so it refuses
// what the node would draw inverted, backwards or not at all.
bool checkLens(const Lens& camera, std::size_t index, std::string& error) {
  const std::string which = "camera " + std::to_string(index) + "'s ";
  if (!(camera.focalLength > 0)) {
    error = "--focal-length: " + which + "focal length " + number(camera.focalLength) +
            " is not positive";
  } else if (!(camera.horizontalFilmAperture > 0) || !(camera.verticalFilmAperture > 0)) {
    error = "--film-aperture: " + which + "film aperture " + number(camera.horizontalFilmAperture) +
            "," + number(camera.verticalFilmAperture) + " is not positive in both directions";
  } else if (!(camera.nearClipPlane > 0)) {
    error =
        "--near: " + which + "near clip plane " + number(camera.nearClipPlane) + " is not positive";
  } else if (!(camera.farClipPlane > camera.nearClipPlane)) {
    error = "--far: " + which + "far clip plane " + number(camera.farClipPlane) +
            " is not beyond its near clip plane " + number(camera.nearClipPlane);
  } else {
    return true;
  }
  error += " (try --help)";
  return false;
}
// A box of 6 or 9 numbers: centre, size and rotation. Its size must be above 0 on every axis,
// and its corners numbers that OpenGL draws (single precision).
bool parseBox(const std::string& text, std::size_t index, ViewBox& box, std::string& error) {
  std::vector<double> values;
  if (!parseNumberList("--box", text, values, error)) {
    return false;
  }
  if (values.size() != 6 && values.size() != 9) {
    error = "--box: expected 6 numbers (centre, size) or 9 (centre, size, rotation), got " +
            std::to_string(values.size()) + " in " + quoted(text);
    return false;
  }
  values.resize(9, 0.0);
  for (int j = 0; j < 3; ++j) {
    box.centre[j] = values[j];
    box.size[j] = values[3 + j];
    box.rotation[j] = values[6 + j];
  }
  if (!(box.size[0] > 0 && box.size[1] > 0 && box.size[2] > 0)) {
    error = "--box: box " + std::to_string(index) + "'s size " + number(box.size[0]) + "," +
            number(box.size[1]) + "," + number(box.size[2]) + " in " + quoted(text) +
            " is not above 0 on every axis";
    return false;
  }
  double corners[8][3];
  boxCorners(box, corners);
  for (const double* corner : corners) {
    for (int j = 0; j < 3; ++j) {
      if (!std::isfinite(static_cast<float>(corner[j]))) {
        error = "--box: box " + std::to_string(index) + " in " + quoted(text) +
                " has corners beyond the numbers OpenGL draws (single precision, up to about "
                "3.4e38)";
        return false;
      }
    }
  }
  return true;
}

// What a run's flags build up: the options, the camera flags' values before the first --camera
// (every camera that follows starts from them), and the values read once every camera is known.
struct ParseState {
  ViewOptions& options;
  Lens defaults;
  std::vector<std::string> active;
  std::string lookThrough;
  bool lookThroughGiven = false;
  // The camera flags given for the camera given last (or before the first): once each.
  std::set<std::string> cameraFlagsGiven;
  std::string inView;
  bool inViewGiven = false;
  bool paddingGiven = false;
  // The camera flags change the camera given last, or the defaults before the first.
  Lens& lens() { return options.cameras.empty() ? defaults : options.cameras.back().lens; }
};

// How often a flag may be given. A camera flag, once per camera (or once before the first); a run
// flag, once; a repeatable one, any number of times. --help may come anywhere, any number of
// times, and takes no value.
enum FlagScope { kCameraFlag, kRunFlag, kRepeatable, kHelpFlag };

// One way to write a flag's value, and what it means, as --help shows it: a line break in the
// help continues the text in the help's column.
struct FlagForm {
  const char* value;  // the value's name, such as D or X,Y,Z; "" for a switch
  std::string help;
};

using ApplyFlag = bool (*)(const std::string& flag, const std::string& value, ParseState& state,
                           std::string& error);
// For a camera flag whose value is one number: stores it in the camera's lens.
using StoreNumber = void (*)(Lens& lens, double number);

// What such a number must be, and what the message says of it.
enum NumberKind { kAnyNumber, kAboveZero, kNotNegative, kWithin };
struct NumberRule {
  NumberKind kind;
  double low, high;  // kWithin's range, both included
  const char* says;  // kAboveZero: what it is not; kNotNegative: why; kWithin: the range
};

// A row per flag, in the order of --help: what it is called, how often it may be given, its
// values and what they mean, and how its value is read and stored: by apply, or as one number
// that its rule checks and store keeps.
struct FlagRow {
  const char* name;
  FlagScope scope;
  std::vector<FlagForm> forms;
  ApplyFlag apply = nullptr;
  StoreNumber store = nullptr;
  NumberRule rule = {kAnyNumber, 0, 0, ""};
  const char* alias = nullptr;  // a short spelling
};

bool isSwitch(const FlagRow& row) {
  return row.forms[0].value[0] == '\0';
}

bool followsRule(const std::string& flag, const std::string& value, double number,
                 const NumberRule& rule, std::string& error) {
  switch (rule.kind) {
    case kAboveZero:
      if (!(number > 0)) {
        error = flag + ": " + quoted(value) + " is not " + rule.says;
        return false;
      }
      return true;
    case kNotNegative:
      if (number < 0) {
        error = flag + ": " + quoted(value) + " is below 0 " + rule.says;
        return false;
      }
      return true;
    case kWithin:
      return inRange(flag, value, number, rule.low, rule.high, rule.says, error);
    default:
      return true;
  }
}

bool parseColour(const std::string& flag, const std::string& value, float colour[3],
                 std::string& error) {
  std::vector<double> values;
  if (!parseCount(flag, value, "red,green,blue", 3, values, error)) {
    return false;
  }
  for (int i = 0; i < 3; ++i) {
    if (!inRange(flag, value, values[i], 0, 1, "each 0 to 1", error)) {
      return false;
    }
    colour[i] = static_cast<float>(values[i]);
  }
  return true;
}

// The index of value among count names, or -1.
int indexOf(const char* const names[], int count, const std::string& value) {
  for (int i = 0; i < count; ++i) {
    if (value == names[i]) {
      return i;
    }
  }
  return -1;
}

const std::vector<FlagRow>& flagTable() {
  static const std::vector<FlagRow> table = {
      {"--module",
       kRunFlag,
       {{"PATH",
         "the module file to load, as a path (a bare name is in the\n"
         "current folder; default: modules/vistrel_win_7.so of this\n"
         "build, found next to the bin/ folder that holds vistrel-view)"}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         if (value.empty()) {
           error = "--module needs a path";
           return false;
         }
         state.options.modulePath = value;
         return true;
       }},
      {"--camera",
       kRepeatable,
       {{"X,Y,Z,AX,AY,AZ",
         "a camera at position X,Y,Z looking at the aim point AX,AY,AZ,\n"
         "+y up; when it looks within 0.08 degrees of straight up or down,\n"
         "-z up (repeatable: one node per camera, numbered from 0)"},
        {"M00,M01,...,M33",
         "a camera given by its 16-value camera-to-world matrix, row by\n"
         "row, points as row vectors, translation in the last row"}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         ViewCamera camera;
         if (!parseCamera(value, state.defaults, camera, error)) {
           return false;
         }
         state.options.cameras.push_back(camera);
         state.cameraFlagsGiven.clear();
         return true;
       }},
      {"--near",
       kCameraFlag,
       {{"D", "near clip plane distance (default " + number(kDefaultNearClip) + ")"}},
       nullptr,
       [](Lens& lens, double number) { lens.nearClipPlane = number; }},
      {"--far",
       kCameraFlag,
       {{"D", "far clip plane distance (default " + number(kDefaultFarClip) +
                  ", so that the frustum\n"
                  "fills the picture; the node's own farClip defaults to 1000\n"
                  "and a new host camera's to 10000, but the preview sets every\n"
                  "camera's value and the node reads it through its connection)"}},
       nullptr,
       [](Lens& lens, double number) { lens.farClipPlane = number; }},
      {"--focal-length",
       kCameraFlag,
       {{"MM", "focal length in millimetres (default " + number(kDefaultFocalLength) + ")"}},
       nullptr,
       [](Lens& lens, double number) { lens.focalLength = number; }},
      {"--film-aperture",
       kCameraFlag,
       {{"H,V", "horizontal and vertical film aperture in inches (default " +
                    number(kDefaultHorizontalFilmAperture) + "," +
                    number(kDefaultVerticalFilmAperture) + ")"}},
       [](const std::string& flag, const std::string& value, ParseState& state,
          std::string& error) {
         std::vector<double> values;
         if (!parseCount(flag, value, "horizontal,vertical", 2, values, error)) {
           return false;
         }
         state.lens().horizontalFilmAperture = values[0];
         state.lens().verticalFilmAperture = values[1];
         return true;
       }},
      {"--film-fit",
       kCameraFlag,
       {{"FIT",
         "how the film gate meets the render resolution: fill,\n"
         "horizontal, vertical or overscan (default fill; used only\n"
         "with --resolution)"}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         const int fit = indexOf(kFilmFitNames, 4, value);
         if (fit < 0) {
           error = "--film-fit: unknown film fit " + quoted(value) +
                   " (one of fill, horizontal, vertical, overscan)";
           return false;
         }
         state.lens().filmFit = fit;
         return true;
       }},
      {"--squeeze",
       kCameraFlag,
       {{"R", "lens squeeze ratio, widening the film (default 1)"}},
       nullptr,
       [](Lens& lens, double number) { lens.lensSqueezeRatio = number; },
       {kWithin, 1e-3, 1e3, "0.001 to 1000"}},
      {"--film-offset",
       kCameraFlag,
       {{"H,V",
         "film offset in inches, moving the rectangle on the film\n"
         "(default 0,0)"}},
       [](const std::string& flag, const std::string& value, ParseState& state,
          std::string& error) {
         std::vector<double> values;
         if (!parseCount(flag, value, "horizontal,vertical in inches", 2, values, error)) {
           return false;
         }
         state.lens().horizontalFilmOffset = values[0];
         state.lens().verticalFilmOffset = values[1];
         return true;
       }},
      {"--camera-scale",
       kCameraFlag,
       {{"S",
         "camera scale; the focal length is divided by it, an\n"
         "orthographic camera's window multiplied by it (default 1)"}},
       nullptr,
       [](Lens& lens, double number) { lens.cameraScale = number; },
       {kWithin, 1e-3, 1e3, "0.001 to 1000"}},
      {"--ortho",
       kCameraFlag,
       {{"WIDTH",
         "an orthographic camera of that width in scene units: a box,\n"
         "not a pyramid (default: perspective). It has no lens, so it\n"
         "ignores --focal-length, --film-aperture and --squeeze;\n"
         "--film-offset moves its window and --camera-scale scales it"}},
       nullptr,
       [](Lens& lens, double number) {
         lens.orthographic = true;
         lens.orthographicWidth = number;
       },
       {kAboveZero, 0, 0, "a width above 0"}},
      {"--far-limit",
       kCameraFlag,
       {{"D",
         "draw the far rectangle at D when it is nearer than the far\n"
         "clip (default 0: at the far clip)"}},
       nullptr,
       [](Lens& lens, double number) { lens.farDisplayLimit = number; },
       {kNotNegative, 0, 0, "(0 draws to the far clip)"}},
      {"--face-colour",
       kCameraFlag,
       {{"R,G,B", "the faces' colour, each 0 to 1 (default 0.05,0.6,0.2)"}},
       [](const std::string& flag, const std::string& value, ParseState& state,
          std::string& error) { return parseColour(flag, value, state.lens().faceColor, error); }},
      {"--face-opacity",
       kCameraFlag,
       {{"A", "the faces' opacity, 0 to 1 (default 0.2)"}},
       nullptr,
       [](Lens& lens, double number) { lens.faceOpacity = static_cast<float>(number); },
       {kWithin, 0, 1, "0 to 1"}},
      {"--focus",
       kCameraFlag,
       {{"D", "the camera's focus distance, above 0 (default 5)"}},
       nullptr,
       [](Lens& lens, double number) { lens.display.focusDistance = number; },
       {kAboveZero, 0, 0, "above 0"}},
      {"--f-stop",
       kCameraFlag,
       {{"N", "the camera's f-stop, above 0 (default 5.6)"}},
       nullptr,
       [](Lens& lens, double number) { lens.display.fStop = number; },
       {kAboveZero, 0, 0, "above 0"}},
      {"--show-focus",
       kCameraFlag,
       {{"MODE",
         "off, plane (a rectangle at the focus distance) or range (and\n"
         "the near and far limits of acceptable sharpness; default off)"}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         const int mode = indexOf(kShowFocusNames, 3, value);
         if (mode < 0) {
           error = "--show-focus: unknown mode " + quoted(value) + " (one of off, plane, range)";
           return false;
         }
         state.lens().display.showFocus = mode;
         return true;
       }},
      {"--coc",
       kCameraFlag,
       {{"MM", "the circle of confusion in millimetres, above 0 (default 0.03)"}},
       nullptr,
       [](Lens& lens, double number) { lens.display.circleOfConfusion = number; },
       {kAboveZero, 0, 0, "above 0"}},
      {"--line-width",
       kCameraFlag,
       {{"W", "the edges' width in pixels, 0.5 to 20 (default 1)"}},
       nullptr,
       [](Lens& lens, double number) { lens.display.lineWidth = number; },
       {kWithin, 0.5, 20, "0.5 to 20 pixels"}},
      {"--edge-colour",
       kCameraFlag,
       {{"R,G,B",
         "a dormant frustum's edges in this colour, each 0 to 1 (default:\n"
         "the host's dormant colour)"}},
       [](const std::string& flag, const std::string& value, ParseState& state,
          std::string& error) {
         if (!parseColour(flag, value, state.lens().display.edgeColor, error)) {
           return false;
         }
         state.lens().display.useEdgeColor = true;
         return true;
       }},
      {"--label",
       kCameraFlag,
       {{"", "the camera's name at far corner 1, in the edges' colour"}},
       [](const std::string&, const std::string&, ParseState& state, std::string&) {
         state.lens().display.showLabel = true;
         return true;
       }},
      {"--selected-only",
       kCameraFlag,
       {{"", "drawn only while the node or its camera is selected (--active)"}},
       [](const std::string&, const std::string&, ParseState& state, std::string&) {
         state.lens().display.selectedOnly = true;
         return true;
       }},
      {"--hide-in-own-view",
       kCameraFlag,
       {{"", "not drawn in the view through its own camera (--look-through)"}},
       [](const std::string&, const std::string&, ParseState& state, std::string&) {
         state.lens().display.hideInOwnView = true;
         return true;
       }},
      {"--box",
       kRepeatable,
       {{"CX,CY,CZ,SX,SY,SZ[,RX,RY,RZ]",
         "a box centred at CX,CY,CZ, SX by SY by SZ (each above 0),\n"
         "turned RX, RY and RZ degrees about x, then y, then z, the\n"
         "host's xyz rotate order (default 0,0,0), drawn as its twelve\n"
         "edges in the host's dormant colour (repeatable: numbered from 0)"}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         ViewBox box;
         if (!parseBox(value, state.options.boxes.size(), box, error)) {
           return false;
         }
         state.options.boxes.push_back(box);
         return true;
       }},
      {"--resolution",
       kRunFlag,
       {{"WxH",
         "the render resolution, once: defaultResolution's\n"
         "deviceAspectRatio becomes W/H and is connected to every node,\n"
         "so each frustum is what its camera renders at that size; the\n"
         "panels take its aspect, keeping their width (default: none,\n"
         "the frustum is the film gate)"}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         return parseResolution(value, state.options.resolutionWidth,
                                state.options.resolutionHeight, error);
       }},
      {"--look-through",
       kRunFlag,
       {{"K",
         "the picture through camera K instead of the overview: its\n"
         "own projection, orthographic for an orthographic camera, its\n"
         "film fitted to the panel by its film fit, moved by its film\n"
         "offset and scaled by its camera scale (once; not with\n"
         "--overview)"}},
       // A camera number: read once every camera is known.
       [](const std::string&, const std::string& value, ParseState& state, std::string&) {
         state.lookThrough = value;
         state.lookThroughGiven = true;
         return true;
       }},
      {"--in-view",
       kRunFlag,
       {{"K",
         "which boxes camera K sees: every --box becomes a polyCube in\n"
         "the host's scene, placed by its transform's translate and\n"
         "rotate, the module's vistrelInView answers which of them are\n"
         "in camera K's render frustum, those are drawn in the host's\n"
         "active colour, and one line goes to standard output: \"camera K\n"
         "sees boxes: 0 3 5\" (the numbers ascending; none: \"camera K\n"
         "sees boxes:\" and nothing after it). The frustum tested is what\n"
         "K renders, its film fitted to the render resolution: without\n"
         "--resolution the host's default, 640x480, which every node is\n"
         "then fitted to as well, so that the frustum drawn is the one\n"
         "tested (once; not with --output -, which takes standard output)"}},
       // A camera number: read once every camera is known.
       [](const std::string&, const std::string& value, ParseState& state, std::string&) {
         state.inView = value;
         state.inViewGiven = true;
         return true;
       }},
      {"--padding",
       kRunFlag,
       {{"P",
         "with --in-view: camera K's film window widened by 1 + P on\n"
         "both axes for the test, as vistrelInView -padding P (P at\n"
         "least 0; default 0); the frustum drawn is not widened (once)"}},
       [](const std::string& flag, const std::string& value, ParseState& state,
          std::string& error) {
         double padding = 0;
         if (!parseScalar(flag, value, padding, error) ||
             !followsRule(flag, value, padding,
                          {kNotNegative, 0, 0, "(it widens the window by 1 + P)"}, error)) {
           return false;
         }
         state.options.inViewPadding = padding;
         state.paddingGiven = true;
         return true;
       }},
      {"--active",
       kRepeatable,
       {{"LIST",
         "cameras drawn as selected, in the host's active colour: numbers\n"
         "such as 0,2, or all, or none (repeatable, the lists add up;\n"
         "default none: every camera in the dormant colour)"}},
       // Camera numbers: read once every camera is known.
       [](const std::string&, const std::string& value, ParseState& state, std::string&) {
         state.active.push_back(value);
         return true;
       }},
      {"--style",
       kRepeatable,
       {{"LIST",
         "display styles, one panel each, left to right: boundingBox,\n"
         "flat, smooth, wireframe, points (repeatable, the lists add up;\n"
         "default smooth). The node draws the twelve edges in every style\n"
         "and the faces only in flat and smooth, so boundingBox, points\n"
         "and wireframe panels show the edges only."}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         return parseStyles(value, state.options.styles, error);
       }},
      {"--size",
       kRunFlag,
       {{"WxH", "size of each panel in pixels, 16 to " + std::to_string(kMaxPanelSide) +
                    " a side (default 640x480)"}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         return parseSize(value, state.options.panelWidth, state.options.panelHeight, error);
       }},
      {"--output",
       kRunFlag,
       {{"PATH",
         "the PNG to write, or - for standard output (default\n"
         "vistrel-view.png). It is written to a temporary file beside\n"
         "it (beside a symbolic link's target) and renamed into place,\n"
         "so a failed run leaves PATH as it was; a PATH that exists and\n"
         "is not a regular file is refused, and so is one that is (after\n"
         "links) the module, vistrel-view, one of its engines or any\n"
         "library an engine loads."}},
       [](const std::string&, const std::string& value, ParseState& state, std::string& error) {
         if (value.empty()) {
           error = "--output needs a path";
           return false;
         }
         state.options.outputPath = value;
         return true;
       }},
      {"--overview",
       kRunFlag,
       {{"X,Y,Z,AX,AY,AZ",
         "where the overview camera stands and looks (default: framed\n"
         "around every camera's frustum; not with --look-through)"}},
       [](const std::string& flag, const std::string& value, ParseState& state,
          std::string& error) {
         std::vector<double> values;
         if (!parseNumberList(flag, value, values, error)) {
           return false;
         }
         if (values.size() != 6) {
           error = "--overview: expected 6 numbers (position, aim point), got " +
                   std::to_string(values.size()) + " in " + quoted(value);
           return false;
         }
         ViewOptions& options = state.options;
         for (int j = 0; j < 3; ++j) {
           options.overviewEye[j] = values[j];
           options.overviewAim[j] = values[3 + j];
         }
         double unused[4][4];
         if (!lookAtCameraMatrix(options.overviewEye, options.overviewAim, unused)) {
           error = "--overview: position and aim point coincide in " + quoted(value);
           return false;
         }
         options.hasOverview = true;
         return true;
       }},
      {"--help",
       kHelpFlag,
       {{"", "print this text and exit"}},
       [](const std::string&, const std::string&, ParseState& state, std::string&) {
         state.options.help = true;
         return true;
       },
       nullptr,
       {kAnyNumber, 0, 0, ""},
       "-h"},
  };
  return table;
}

const FlagRow* findFlag(const std::string& flag) {
  for (const FlagRow& row : flagTable()) {
    if (flag == row.name || (row.alias != nullptr && flag == row.alias)) {
      return &row;
    }
  }
  return nullptr;
}

// The names of the rows of one scope, as a sentence lists them: "--a, --b and --c".
std::string namesOf(FlagScope scope) {
  std::vector<std::string> names;
  for (const FlagRow& row : flagTable()) {
    if (row.scope == scope) {
      names.push_back(row.name);
    }
  }
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return list;
}

// Words filled into lines of at most width columns.
std::string wrapped(const std::string& text, std::size_t width) {
  std::istringstream words(text);
  std::string out;
  std::string line;
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line + "\n";
}

// The column a flag's help starts in; a flag and value that reach it put the help on the next
// line.
const std::size_t kHelpColumn = 25;

// Each line of a help text after the first starts in the help's column.
std::string helpLines(const std::string& help) {
  std::string out;
  std::istringstream in(help);
  bool first = true;
  for (std::string line; std::getline(in, line); first = false) {
    out += (first ? "" : std::string(kHelpColumn, ' ')) + line + "\n";
  }
  return out;
}

std::string flagUsage(const FlagRow& row, const FlagForm& form) {
  std::string lead = "  ";
  if (row.alias != nullptr) {
    lead += std::string(row.alias) + ", ";
  }
  lead += row.name;
  if (form.value[0] != '\0') {
    lead += std::string(" ") + form.value;
  }
  if (lead.size() < kHelpColumn - 1) {
    return lead + std::string(kHelpColumn - lead.size(), ' ') + helpLines(form.help);
  }
  return lead + "\n" + std::string(kHelpColumn, ' ') + helpLines(form.help);
}

// What every camera flag has in common, after the last of them.
std::string cameraFlagsNote(const FlagRow& first, const FlagRow& last) {
  return helpLines(std::string("The camera's flags (") + first.name + " to " + last.name +
                   ") change the camera\n"
                   "given last; before any --camera they set the values of every\n"
                   "camera that follows. The lens values, --focus and --f-stop go\n"
                   "to the host camera, connected to the node; the rest from\n"
                   "--far-limit on are the node's own.\n"
                   "A focal length, apertures and near clip must be positive and\n"
                   "the far clip beyond the near clip: no host camera has others;\n"
                   "and the frustum's corners must be numbers OpenGL can draw\n"
                   "(single precision): a camera that would draw nothing is refused\n"
                   "with the flags that put it out of range.");
}

}  // namespace

bool lookAtCameraMatrix(const double eye[3], const double aim[3], double m[4][4]) {
  double f[3];
  double largest = 0;
  for (int j = 0; j < 3; ++j) {
    f[j] = aim[j] - eye[j];
    if (!std::isfinite(f[j])) {
      // The difference of two finite numbers can overflow; half of each cannot, and halving
      // keeps the direction.
      f[0] = aim[0] * 0.5 - eye[0] * 0.5;
      f[1] = aim[1] * 0.5 - eye[1] * 0.5;
      f[2] = aim[2] * 0.5 - eye[2] * 0.5;
      break;
    }
  }
  for (double c : f) {
    largest = std::max(largest, std::fabs(c));
  }
  if (!(largest > 0) || !std::isfinite(largest)) {
    return false;
  }
  // Scaled so the largest component is 1: its square can neither overflow nor vanish.
  for (double& c : f) {
    c /= largest;
  }
  const double length = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  // The camera looks down its -z axis, so +z points back from the aim point.
  const double z[3] = {-f[0] / length, -f[1] / length, -f[2] / length};
  double up[3] = {0, 1, 0};
  if (std::fabs(z[1]) > 0.999999) {
    up[1] = 0;
    up[2] = -1;
  }
  double x[3] = {up[1] * z[2] - up[2] * z[1], up[2] * z[0] - up[0] * z[2],
                 up[0] * z[1] - up[1] * z[0]};
  const double xLength = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
  for (double& c : x) {
    c /= xLength;
  }
  const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2],
                       z[0] * x[1] - z[1] * x[0]};
  for (int j = 0; j < 3; ++j) {
    m[0][j] = x[j];
    m[1][j] = y[j];
    m[2][j] = z[j];
    m[3][j] = eye[j];
  }
  m[0][3] = m[1][3] = m[2][3] = 0;
  m[3][3] = 1;
  return true;
}

double deviceAspectRatioOf(const ViewOptions& options) {
  if (options.resolutionWidth <= 0 || options.resolutionHeight <= 0) {
    return 0;
  }
  return static_cast<float>(double(options.resolutionWidth) / options.resolutionHeight);
}

const char* displayStyleName(int style) {
  for (const auto& entry : kStyleNames) {
    if (entry.style == style) {
      return entry.name;
    }
  }
  return "";
}

bool parseViewOptions(const std::vector<std::string>& args, ViewOptions& options,
                      std::string& error) {
  options = ViewOptions();
  ParseState state{options, Lens(), {}, "", false, {}, "", false, false};
  std::set<std::string> given;  // the run flags, each once
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::string value;
    bool hasValue = false;
    const std::string::size_type equals = flag.find('=');
    if (flag.compare(0, 2, "--") == 0 && equals != std::string::npos) {
      value = flag.substr(equals + 1);
      flag = flag.substr(0, equals);
      hasValue = true;
    }
    const FlagRow* row = findFlag(flag);
    if (row != nullptr && row->scope == kHelpFlag) {
      if (hasValue) {
        error = std::string(row->name) + " takes no value";
        return false;
      }
      row->apply(flag, value, state, error);
      continue;
    }
    if (hasValue && equals == 2) {
      error = quoted(args[i]) + " has no flag name before '=' (try --help)";
      return false;
    }
    if (flag.compare(0, 1, "-") != 0) {
      error = "unexpected argument " + quoted(flag) + " (flags start with --; try --help)";
      return false;
    }
    if (row == nullptr) {
      error = "unknown flag " + quoted(flag) + " (try --help)";
      return false;
    }
    if (isSwitch(*row) && hasValue) {
      error = flag + " takes no value (try --help)";
      return false;
    }
    if (!hasValue && !isSwitch(*row)) {
      if (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0) {
        error = flag + " needs a value (try --help)";
        return false;
      }
      value = args[++i];
    }
    if (row->scope == kCameraFlag && !state.cameraFlagsGiven.insert(flag).second) {
      error =
          flag + " given twice " +
          (options.cameras.empty() ? std::string("before the first --camera")
                                   : "for camera " + std::to_string(options.cameras.size() - 1)) +
          " (try --help)";
      return false;
    }
    if (row->scope == kRunFlag && !given.insert(flag).second) {
      error = flag + " given twice (it takes one value; try --help)";
      return false;
    }
    if (row->store != nullptr) {
      double number = 0;
      if (!parseScalar(flag, value, number, error) ||
          !followsRule(flag, value, number, row->rule, error)) {
        return false;
      }
      row->store(state.lens(), number);
    } else if (!row->apply(flag, value, state, error)) {
      return false;
    }
  }
  if (options.cameras.empty()) {
    const double eye[3] = {-4.0, 2.0, 3.0};
    const double aim[3] = {1.0, 0.5, -2.0};
    ViewCamera camera = cameraWithLens(state.defaults);
    lookAtCameraMatrix(eye, aim, camera.worldMatrix);
    options.cameras.push_back(camera);
  }
  for (const std::string& list : state.active) {
    if (!applyActive(list, options.cameras, error)) {
      return false;
    }
  }
  if (state.lookThroughGiven) {
    const std::string& lookThrough = state.lookThrough;
    long index = 0;
    if (!parseInteger(lookThrough, index) || index >= static_cast<long>(options.cameras.size())) {
      error = "--look-through: " + quoted(lookThrough) + " is not a camera number (0 to " +
              std::to_string(options.cameras.size() - 1) + ")";
      return false;
    }
    options.lookThrough = static_cast<int>(index);
    if (options.hasOverview) {
      error = "--overview cannot be given with --look-through: the view through camera " +
              lookThrough + " stands where that camera stands (try --help)";
      return false;
    }
    if (!hasInverse(options.cameras[static_cast<std::size_t>(index)].worldMatrix)) {
      error = "--look-through: camera " + lookThrough +
              "'s matrix has no inverse (it flattens space), so there is no view through it";
      return false;
    }
  }
  if (state.paddingGiven && !state.inViewGiven) {
    error =
        "--padding is given without --in-view: it widens the frustum that --in-view tests "
        "(try --help)";
    return false;
  }
  if (state.inViewGiven) {
    long index = 0;
    if (!parseInteger(state.inView, index) || index >= static_cast<long>(options.cameras.size())) {
      error = "--in-view: " + quoted(state.inView) + " is not a camera number (0 to " +
              std::to_string(options.cameras.size() - 1) + ")";
      return false;
    }
    options.inView = static_cast<int>(index);
    if (options.outputPath == "-") {
      error =
          "--in-view cannot be given with --output -: its line goes to standard output, "
          "and so would the picture (try --help)";
      return false;
    }
    if (options.resolutionWidth == 0) {
      options.resolutionWidth = kHostDefaultResolutionWidth;
      options.resolutionHeight = kHostDefaultResolutionHeight;
    }
  }
  for (std::size_t i = 0; i < options.cameras.size(); ++i) {
    if (!checkLens(options.cameras[i].lens, i, error)) {
      return false;
    }
  }
  if (options.styles.empty()) {
    options.styles.push_back(kViewSmoothShaded);
  }
  if (options.resolutionWidth > 0) {
    // The panel takes the render resolution's aspect, keeping its width.
    const double height =
        double(options.panelWidth) * options.resolutionHeight / options.resolutionWidth;
    if (!(height >= 16 && height <= kMaxPanelSide)) {
      error = "--resolution: a panel " + std::to_string(options.panelWidth) +
              " pixels wide at that aspect would be out of range (each side 16 to " +
              std::to_string(kMaxPanelSide) + " pixels)";
      return false;
    }
    options.panelHeight = static_cast<int>(height + 0.5);
  }
  if (options.styles.size() > static_cast<std::size_t>(kMaxPanels)) {
    error = "--style: at most " + std::to_string(kMaxPanels) + " styles side by side, got " +
            std::to_string(options.styles.size());
    return false;
  }
  for (std::size_t i = 0; i < options.cameras.size(); ++i) {
    if (!checkCameraDraws(options.cameras[i], i, deviceAspectRatioOf(options), error)) {
      return false;
    }
  }
  return true;
}

std::string viewUsage() {
  std::string out =
      "usage: vistrel-view [flags]\n"
      "\n"
      "Loads a vistrel module into the stand-in host of the module's own version (its\n"
      "MApiVersion), creates a camera and a vistrelNode fed by it for every --camera, and draws\n"
      "the scene from an overview camera into an offscreen OpenGL context, one panel per\n"
      "display style, side by side. Writes a PNG.\n"
      "\n";
  out += wrapped("Flags (a value may also be given as --flag=value). " + namesOf(kRepeatable) +
                     " may be repeated; a lens flag may be given once per camera; any other "
                     "flag at most once.",
                 87);
  const std::vector<FlagRow>& table = flagTable();
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (const FlagForm& form : table[i].forms) {
      out += flagUsage(table[i], form);
    }
    // After the last camera flag, what they all share.
    if (table[i].scope == kCameraFlag &&
        (i + 1 == table.size() || table[i + 1].scope != kCameraFlag)) {
      std::size_t first = i;
      while (first > 0 && table[first - 1].scope == kCameraFlag) {
        --first;
      }
      out += std::string(kHelpColumn, ' ') + cameraFlagsNote(table[first], table[i]);
    }
  }
  out +=
      "\n"
      "With no --camera, one camera stands at -4,2,3 looking at 1,0.5,-2.\n"
      "Example: vistrel-view --camera -3,1.5,2,2,0.5,-3 --far 6 --camera 3.5,1,-1.5,-1.5,0.5,3.5\n"
      "         --focal-length 50 --far 5 --active 1 --style wireframe,smooth --size 480x360\n"
      "         --output frustums.png\n"
      "Every failure prints one line on stderr. A bad flag or value exits with status 2; a\n"
      "module that will not load or initialize, an output that cannot be written or a\n"
      "failure to draw exits with status 1.\n";
  return out;
}
