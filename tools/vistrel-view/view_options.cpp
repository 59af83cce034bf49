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

struct Lens {
  double nearClipPlane = kDefaultNearClip;
  double farClipPlane = kDefaultFarClip;
  double horizontalFilmAperture = kDefaultHorizontalFilmAperture;
  double verticalFilmAperture = kDefaultVerticalFilmAperture;
  double focalLength = kDefaultFocalLength;
  int filmFit = 0;
  double lensSqueezeRatio = 1.0;
  double horizontalFilmOffset = 0.0;
  double verticalFilmOffset = 0.0;
  double cameraScale = 1.0;
  bool orthographic = false;
  double orthographicWidth = kDefaultOrthographicWidth;
  double farDisplayLimit = 0.0;
  float faceColor[3] = {kDefaultFaceColor[0], kDefaultFaceColor[1], kDefaultFaceColor[2]};
  float faceOpacity = kDefaultFaceOpacity;
  ViewDisplay display;
};

const char* const kFilmFitNames[] = {"fill", "horizontal", "vertical", "overscan"};

// The flags that describe one camera: before any --camera they set the defaults.
const char* const kLensFlags[] = {
    "--near",          "--far",           "--focal-length",
    "--film-aperture", "--film-fit",      "--squeeze",
    "--film-offset",   "--camera-scale",  "--ortho",
    "--far-limit",     "--face-colour",   "--face-opacity",
    "--focus",         "--f-stop",        "--show-focus",
    "--coc",           "--line-width",    "--edge-colour",
    "--label",         "--selected-only", "--hide-in-own-view",
};

// Lens flags that take no value: each turns its option on.
const char* const kSwitchFlags[] = {"--label", "--selected-only", "--hide-in-own-view"};

bool isSwitch(const std::string& flag) {
  for (const char* name : kSwitchFlags) {
    if (flag == name) {
      return true;
    }
  }
  return false;
}

const char* const kShowFocusNames[] = {"off", "plane", "range"};

bool isLensFlag(const std::string& flag) {
  for (const char* name : kLensFlags) {
    if (flag == name) {
      return true;
    }
  }
  return false;
}

void copyLensToCamera(const Lens& lens, ViewCamera& camera) {
  camera.nearClipPlane = lens.nearClipPlane;
  camera.farClipPlane = lens.farClipPlane;
  camera.horizontalFilmAperture = lens.horizontalFilmAperture;
  camera.verticalFilmAperture = lens.verticalFilmAperture;
  camera.focalLength = lens.focalLength;
  camera.filmFit = lens.filmFit;
  camera.lensSqueezeRatio = lens.lensSqueezeRatio;
  camera.horizontalFilmOffset = lens.horizontalFilmOffset;
  camera.verticalFilmOffset = lens.verticalFilmOffset;
  camera.cameraScale = lens.cameraScale;
  camera.orthographic = lens.orthographic;
  camera.orthographicWidth = lens.orthographicWidth;
  camera.farDisplayLimit = lens.farDisplayLimit;
  for (int i = 0; i < 3; ++i) {
    camera.faceColor[i] = lens.faceColor[i];
  }
  camera.faceOpacity = lens.faceOpacity;
  camera.display = lens.display;
}

Lens lensOfCamera(const ViewCamera& camera) {
  Lens lens;
  lens.nearClipPlane = camera.nearClipPlane;
  lens.farClipPlane = camera.farClipPlane;
  lens.horizontalFilmAperture = camera.horizontalFilmAperture;
  lens.verticalFilmAperture = camera.verticalFilmAperture;
  lens.focalLength = camera.focalLength;
  lens.filmFit = camera.filmFit;
  lens.lensSqueezeRatio = camera.lensSqueezeRatio;
  lens.horizontalFilmOffset = camera.horizontalFilmOffset;
  lens.verticalFilmOffset = camera.verticalFilmOffset;
  lens.cameraScale = camera.cameraScale;
  lens.orthographic = camera.orthographic;
  lens.orthographicWidth = camera.orthographicWidth;
  lens.farDisplayLimit = camera.farDisplayLimit;
  for (int i = 0; i < 3; ++i) {
    lens.faceColor[i] = camera.faceColor[i];
  }
  lens.faceOpacity = camera.faceOpacity;
  lens.display = camera.display;
  return lens;
}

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
  copyLensToCamera(lens, camera);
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

// The lens flags: before any --camera they set the defaults, after one they change that camera.
bool applyLensFlag(const std::string& flag, const std::string& value, Lens& lens,
                   std::vector<ViewCamera>& cameras, std::string& error) {
  double number = 0;
  std::vector<double> values;
  Lens one = cameras.empty() ? lens : lensOfCamera(cameras.back());
  if (flag == "--film-aperture") {
    if (!parseCount(flag, value, "horizontal,vertical", 2, values, error)) {
      return false;
    }
    one.horizontalFilmAperture = values[0];
    one.verticalFilmAperture = values[1];
  } else if (flag == "--film-offset") {
    if (!parseCount(flag, value, "horizontal,vertical in inches", 2, values, error)) {
      return false;
    }
    one.horizontalFilmOffset = values[0];
    one.verticalFilmOffset = values[1];
  } else if (flag == "--face-colour") {
    if (!parseCount(flag, value, "red,green,blue", 3, values, error)) {
      return false;
    }
    for (int i = 0; i < 3; ++i) {
      if (!inRange(flag, value, values[i], 0, 1, "each 0 to 1", error)) {
        return false;
      }
      one.faceColor[i] = static_cast<float>(values[i]);
    }
  } else if (flag == "--edge-colour") {
    if (!parseCount(flag, value, "red,green,blue", 3, values, error)) {
      return false;
    }
    for (int i = 0; i < 3; ++i) {
      if (!inRange(flag, value, values[i], 0, 1, "each 0 to 1", error)) {
        return false;
      }
      one.display.edgeColor[i] = static_cast<float>(values[i]);
    }
    one.display.useEdgeColor = true;
  } else if (flag == "--show-focus") {
    int mode = -1;
    for (int i = 0; i < 3; ++i) {
      if (value == kShowFocusNames[i]) {
        mode = i;
      }
    }
    if (mode < 0) {
      error = "--show-focus: unknown mode " + quoted(value) + " (one of off, plane, range)";
      return false;
    }
    one.display.showFocus = mode;
  } else if (flag == "--label") {
    one.display.showLabel = true;
  } else if (flag == "--selected-only") {
    one.display.selectedOnly = true;
  } else if (flag == "--hide-in-own-view") {
    one.display.hideInOwnView = true;
  } else if (flag == "--film-fit") {
    int fit = -1;
    for (int i = 0; i < 4; ++i) {
      if (value == kFilmFitNames[i]) {
        fit = i;
      }
    }
    if (fit < 0) {
      error = "--film-fit: unknown film fit " + quoted(value) +
              " (one of fill, horizontal, vertical, overscan)";
      return false;
    }
    one.filmFit = fit;
  } else {
    if (!parseScalar(flag, value, number, error)) {
      return false;
    }
    if (flag == "--near") {
      one.nearClipPlane = number;
    } else if (flag == "--far") {
      one.farClipPlane = number;
    } else if (flag == "--focal-length") {
      one.focalLength = number;
    } else if (flag == "--squeeze") {
      if (!inRange(flag, value, number, 1e-3, 1e3, "0.001 to 1000", error)) {
        return false;
      }
      one.lensSqueezeRatio = number;
    } else if (flag == "--camera-scale") {
      if (!inRange(flag, value, number, 1e-3, 1e3, "0.001 to 1000", error)) {
        return false;
      }
      one.cameraScale = number;
    } else if (flag == "--ortho") {
      if (!(number > 0)) {
        error = flag + ": " + quoted(value) + " is not a width above 0";
        return false;
      }
      one.orthographic = true;
      one.orthographicWidth = number;
    } else if (flag == "--focus" || flag == "--f-stop" || flag == "--coc") {
      if (!(number > 0)) {
        error = flag + ": " + quoted(value) + " is not above 0";
        return false;
      }
      (flag == "--focus"    ? one.display.focusDistance
       : flag == "--f-stop" ? one.display.fStop
                            : one.display.circleOfConfusion) = number;
    } else if (flag == "--line-width") {
      if (!inRange(flag, value, number, 0.5, 20, "0.5 to 20 pixels", error)) {
        return false;
      }
      one.display.lineWidth = number;
    } else if (flag == "--far-limit") {
      if (number < 0) {
        error = flag + ": " + quoted(value) + " is below 0 (0 draws to the far clip)";
        return false;
      }
      one.farDisplayLimit = number;
    } else {
      if (!inRange(flag, value, number, 0, 1, "0 to 1", error)) {
        return false;
      }
      one.faceOpacity = static_cast<float>(number);
    }
  }
  if (cameras.empty()) {
    lens = one;
  } else {
    copyLensToCamera(one, cameras.back());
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
bool checkLens(const ViewCamera& camera, std::size_t index, std::string& error) {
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

bool takesValue(const std::string& flag) {
  static const char* const kValueFlags[] = {
      "--module",        "--camera",       "--near",        "--far",          "--focal-length",
      "--film-aperture", "--active",       "--style",       "--size",         "--output",
      "--overview",      "--film-fit",     "--squeeze",     "--film-offset",  "--camera-scale",
      "--ortho",         "--far-limit",    "--face-colour", "--face-opacity", "--resolution",
      "--focus",         "--f-stop",       "--show-focus",  "--coc",          "--line-width",
      "--edge-colour",   "--look-through",
  };
  for (const char* name : kValueFlags) {
    if (flag == name) {
      return true;
    }
  }
  return false;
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
  Lens lens;
  std::vector<std::string> active;
  std::string lookThrough;
  // Flags given once per run, and lens flags given once per camera (or once before the first).
  std::set<std::string> given;
  std::set<std::string> lensGiven;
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
    if (flag == "--help" || flag == "-h") {
      if (hasValue) {
        error = "--help takes no value";
        return false;
      }
      options.help = true;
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
    const bool switchFlag = isSwitch(flag);
    if (!takesValue(flag) && !switchFlag) {
      error = "unknown flag " + quoted(flag) + " (try --help)";
      return false;
    }
    if (switchFlag && hasValue) {
      error = flag + " takes no value (try --help)";
      return false;
    }
    if (!hasValue && !switchFlag) {
      if (i + 1 >= args.size() || args[i + 1].compare(0, 2, "--") == 0) {
        error = flag + " needs a value (try --help)";
        return false;
      }
      value = args[++i];
    }
    const bool lensFlag = isLensFlag(flag);
    const bool repeatable = flag == "--camera" || flag == "--style" || flag == "--active";
    if (lensFlag && !lensGiven.insert(flag).second) {
      error =
          flag + " given twice " +
          (options.cameras.empty() ? std::string("before the first --camera")
                                   : "for camera " + std::to_string(options.cameras.size() - 1)) +
          " (try --help)";
      return false;
    }
    if (!lensFlag && !repeatable && !given.insert(flag).second) {
      error = flag + " given twice (it takes one value; try --help)";
      return false;
    }
    if (flag == "--module") {
      if (value.empty()) {
        error = "--module needs a path";
        return false;
      }
      options.modulePath = value;
    } else if (flag == "--camera") {
      ViewCamera camera;
      if (!parseCamera(value, lens, camera, error)) {
        return false;
      }
      options.cameras.push_back(camera);
      lensGiven.clear();
    } else if (lensFlag) {
      if (!applyLensFlag(flag, value, lens, options.cameras, error)) {
        return false;
      }
    } else if (flag == "--active") {
      active.push_back(value);
    } else if (flag == "--look-through") {
      lookThrough = value;
    } else if (flag == "--style") {
      if (!parseStyles(value, options.styles, error)) {
        return false;
      }
    } else if (flag == "--size") {
      if (!parseSize(value, options.panelWidth, options.panelHeight, error)) {
        return false;
      }
    } else if (flag == "--resolution") {
      if (!parseResolution(value, options.resolutionWidth, options.resolutionHeight, error)) {
        return false;
      }
    } else if (flag == "--output") {
      if (value.empty()) {
        error = "--output needs a path";
        return false;
      }
      options.outputPath = value;
    } else if (flag == "--overview") {
      std::vector<double> values;
      if (!parseNumberList(flag, value, values, error)) {
        return false;
      }
      if (values.size() != 6) {
        error = "--overview: expected 6 numbers (position, aim point), got " +
                std::to_string(values.size()) + " in " + quoted(value);
        return false;
      }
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
    }
  }
  if (options.cameras.empty()) {
    const double eye[3] = {-4.0, 2.0, 3.0};
    const double aim[3] = {1.0, 0.5, -2.0};
    ViewCamera camera = cameraWithLens(lens);
    lookAtCameraMatrix(eye, aim, camera.worldMatrix);
    options.cameras.push_back(camera);
  }
  for (const std::string& list : active) {
    if (!applyActive(list, options.cameras, error)) {
      return false;
    }
  }
  if (given.count("--look-through") != 0) {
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
  for (std::size_t i = 0; i < options.cameras.size(); ++i) {
    if (!checkLens(options.cameras[i], i, error)) {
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
  std::ostringstream out;
  out << "usage: vistrel-view [flags]\n"
         "\n"
         "Loads a vistrel module into the stand-in host of the module's own version (its\n"
         "MApiVersion), creates a camera and a vistrelNode fed by it for every --camera, and "
         "draws\n"
         "the scene from an overview camera into an offscreen OpenGL context, one panel per\n"
         "display style, side by side. Writes a PNG.\n"
         "\n"
         "Flags (a value may also be given as --flag=value). --camera, --style and --active may\n"
         "be repeated; a lens flag may be given once per camera; any other flag at most once.\n"
         "  --module PATH          the module file to load, as a path (a bare name is in the\n"
         "                         current folder; default: modules/vistrel_win_7.so of this\n"
         "                         build, found next to the bin/ folder that holds vistrel-view)\n"
         "  --camera X,Y,Z,AX,AY,AZ\n"
         "                         a camera at position X,Y,Z looking at the aim point AX,AY,AZ,\n"
         "                         +y up; when it looks within 0.08 degrees of straight up or "
         "down,\n"
         "                         -z up (repeatable: one node per camera, numbered from 0)\n"
         "  --camera M00,M01,...,M33\n"
         "                         a camera given by its 16-value camera-to-world matrix, row by\n"
         "                         row, points as row vectors, translation in the last row\n"
         "  --near D               near clip plane distance (default "
      << kDefaultNearClip
      << ")\n"
         "  --far D                far clip plane distance (default "
      << kDefaultFarClip
      << ", so that the frustum\n"
         "                         fills the picture; the node's own farClip defaults to 1000\n"
         "                         and a new host camera's to 10000, but the preview sets every\n"
         "                         camera's value and the node reads it through its connection)\n"
         "  --focal-length MM      focal length in millimetres (default "
      << kDefaultFocalLength
      << ")\n"
         "  --film-aperture H,V    horizontal and vertical film aperture in inches (default "
      << kDefaultHorizontalFilmAperture << "," << kDefaultVerticalFilmAperture
      << ")\n"
         "  --film-fit FIT         how the film gate meets the render resolution: fill,\n"
         "                         horizontal, vertical or overscan (default fill; used only\n"
         "                         with --resolution)\n"
         "  --squeeze R            lens squeeze ratio, widening the film (default 1)\n"
         "  --film-offset H,V      film offset in inches, moving the rectangle on the film\n"
         "                         (default 0,0)\n"
         "  --camera-scale S       camera scale; the focal length is divided by it, an\n"
         "                         orthographic camera's window multiplied by it (default 1)\n"
         "  --ortho WIDTH          an orthographic camera of that width in scene units: a box,\n"
         "                         not a pyramid (default: perspective). It has no lens, so it\n"
         "                         ignores --focal-length, --film-aperture and --squeeze;\n"
         "                         --film-offset moves its window and --camera-scale scales it\n"
         "  --far-limit D          draw the far rectangle at D when it is nearer than the far\n"
         "                         clip (default 0: at the far clip)\n"
         "  --face-colour R,G,B    the faces' colour, each 0 to 1 (default 0.05,0.6,0.2)\n"
         "  --face-opacity A       the faces' opacity, 0 to 1 (default 0.2)\n"
         "  --focus D              the camera's focus distance, above 0 (default 5)\n"
         "  --f-stop N             the camera's f-stop, above 0 (default 5.6)\n"
         "  --show-focus MODE      off, plane (a rectangle at the focus distance) or range (and\n"
         "                         the near and far limits of acceptable sharpness; default off)\n"
         "  --coc MM               the circle of confusion in millimetres, above 0 (default 0.03)\n"
         "  --line-width W         the edges' width in pixels, 0.5 to 20 (default 1)\n"
         "  --edge-colour R,G,B    a dormant frustum's edges in this colour, each 0 to 1 "
         "(default:\n"
         "                         the host's dormant colour)\n"
         "  --label                the camera's name at far corner 1, in the edges' colour\n"
         "  --selected-only        drawn only while the node or its camera is selected (--active)\n"
         "  --hide-in-own-view     not drawn in the view through its own camera (--look-through)\n"
         "                         The camera's flags (--near to --hide-in-own-view) change the "
         "camera\n"
         "                         given last; before any --camera they set the values of every\n"
         "                         camera that follows. The lens values, --focus and --f-stop go\n"
         "                         to the host camera, connected to the node; the rest from\n"
         "                         --far-limit on are the node's own.\n"
         "                         A focal length, apertures and near clip must be positive and\n"
         "                         the far clip beyond the near clip: no host camera has others;\n"
         "                         and the frustum's corners must be numbers OpenGL can draw\n"
         "                         (single precision): a camera that would draw nothing is "
         "refused\n"
         "                         with the flags that put it out of range.\n"
         "  --resolution WxH       the render resolution, once: defaultResolution's\n"
         "                         deviceAspectRatio becomes W/H and is connected to every node,\n"
         "                         so each frustum is what its camera renders at that size; the\n"
         "                         panels take its aspect, keeping their width (default: none,\n"
         "                         the frustum is the film gate)\n"
         "  --look-through K       the picture through camera K instead of the overview: its\n"
         "                         own projection, orthographic for an orthographic camera, its\n"
         "                         film fitted to the panel by its film fit, moved by its film\n"
         "                         offset and scaled by its camera scale (once; not with\n"
         "                         --overview)\n"
         "  --active LIST          cameras drawn as selected, in the host's active colour: "
         "numbers\n"
         "                         such as 0,2, or all, or none (repeatable, the lists add up;\n"
         "                         default none: every camera in the dormant colour)\n"
         "  --style LIST           display styles, one panel each, left to right: boundingBox,\n"
         "                         flat, smooth, wireframe, points (repeatable, the lists add up;\n"
         "                         default smooth). The node draws the twelve edges in every "
         "style\n"
         "                         and the faces only in flat and smooth, so boundingBox, points\n"
         "                         and wireframe panels show the edges only.\n"
         "  --size WxH             size of each panel in pixels, 16 to "
      << kMaxPanelSide
      << " a side (default 640x480)\n"
         "  --output PATH          the PNG to write, or - for standard output (default\n"
         "                         vistrel-view.png). It is written to a temporary file beside\n"
         "                         it (beside a symbolic link's target) and renamed into place,\n"
         "                         so a failed run leaves PATH as it was; a PATH that exists and\n"
         "                         is not a regular file is refused, and so is one that is (after\n"
         "                         links) the module, vistrel-view, one of its engines or any\n"
         "                         library an engine loads.\n"
         "  --overview X,Y,Z,AX,AY,AZ\n"
         "                         where the overview camera stands and looks (default: framed\n"
         "                         around every camera's frustum; not with --look-through)\n"
         "  -h, --help             print this text and exit\n"
         "\n"
         "With no --camera, one camera stands at -4,2,3 looking at 1,0.5,-2.\n"
         "Example: vistrel-view --camera -3,1.5,2,2,0.5,-3 --far 6 --camera "
         "3.5,1,-1.5,-1.5,0.5,3.5\n"
         "         --focal-length 50 --far 5 --active 1 --style wireframe,smooth --size 480x360\n"
         "         --output frustums.png\n"
         "Every failure prints one line on stderr. A bad flag or value exits with status 2; a\n"
         "module that will not load or initialize, an output that cannot be written or a\n"
         "failure to draw exits with status 1.\n";
  return out.str();
}
