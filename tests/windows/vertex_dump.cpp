// Loads a module through the stand-in host runtime, draws a node fed by each of a table of
// cameras in every display style (and by one camera through each of a table of lenses, with the
// render resolution and the display options), and prints every call that the recording GL received
// with its arguments as hexadecimal bits; then the focus range and the edge options on some of
// the lenses. The same program on Linux and, under Wine, on Windows:
// the two outputs must be identical for the same deliverable.
//
//   vertex_dump MODULE [--control-word HEX]
//
// --control-word (32-bit x86 only) loads that x87 control word before each draw, as a host or a
// driver that changed it would, and fails unless the draw leaves it as it was.
#include "camera_wiring.h"
#include "scenario_support.h"

#include <cstdlib>
#include <iostream>
#include <limits>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using vistrel_host::HostSession;
using vistrel_host::NodeId;

// The camera's lens and the node's display options: fits against 4:3 and 16:9, offsets and a
// squeeze, a camera scale, orthographic boxes, far limits, face colours, and values that are not
// finite.
struct LensCase {
  const char* name;
  double filmFit, deviceAspectRatio, lensSqueezeRatio, horizontalFilmOffset, verticalFilmOffset,
      cameraScale, orthographic, orthographicWidth, farDisplayLimit;
  double faceColor[3];
  double faceOpacity;
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const LensCase kLensCases[] = {
    {"lens_fill_4_3", 0, 640.0 / 480.0, 1, 0, 0, 1, 0, 30, 0, {0.05, 0.6, 0.2}, 0.2},
    {"lens_horizontal_16_9", 1, 16.0 / 9.0, 1, 0, 0, 1, 0, 30, 0, {0.05, 0.6, 0.2}, 0.2},
    {"lens_vertical_16_9", 2, 16.0 / 9.0, 1, 0, 0, 1, 0, 30, 0, {0.05, 0.6, 0.2}, 0.2},
    {"lens_overscan_offset", 3, 2.35, 1, 0.3, -0.15, 1, 0, 30, 0, {0.9, 0.1, 0.3}, 0.45},
    {"lens_squeeze_offset_scale", 0, 0, 2, 0.1, 0.05, 1.7, 0, 30, 200, {0.2, 0.3, 0.9}, 0.6},
    {"lens_orthographic_fill", 0, 16.0 / 9.0, 1, 0, 0, 1, 1, 12.5, 0, {0.05, 0.6, 0.2}, 0.2},
    {"lens_orthographic_far_limit", 2, 1.5, 1, 0, 0, 1, 1, 7, 3, {1, 1, 0}, 1},
    {"lens_far_limit_below_near", 0, 0, 1, 0, 0, 1, 0, 30, 0.01, {0.05, 0.6, 0.2}, 0.2},
    {"lens_not_finite", 7, kNaN, kInf, -kInf, kNaN, 0, 0, kNaN, kNaN, {kNaN, -1, 2}, kNaN},
};

bool setLens(HostSession& host, NodeId camera, NodeId resolution, NodeId node, const LensCase& c,
             std::string* error) {
  return host.scene().setDouble(camera, "filmFit", c.filmFit, error) &&
         host.scene().setDouble(camera, "lensSqueezeRatio", c.lensSqueezeRatio, error) &&
         host.scene().setDouble(camera, "horizontalFilmOffset", c.horizontalFilmOffset, error) &&
         host.scene().setDouble(camera, "verticalFilmOffset", c.verticalFilmOffset, error) &&
         host.scene().setDouble(camera, "cameraScale", c.cameraScale, error) &&
         host.scene().setDouble(camera, "orthographic", c.orthographic, error) &&
         host.scene().setDouble(camera, "orthographicWidth", c.orthographicWidth, error) &&
         host.scene().setDouble(resolution, "deviceAspectRatio", c.deviceAspectRatio, error) &&
         connectCameraLens(host, camera, node, error) &&
         host.scene().connect(resolution, "deviceAspectRatio", node, "deviceAspectRatio", error) &&
         host.scene().setDouble(node, "farDisplayLimit", c.farDisplayLimit, error) &&
         host.scene().setComponents(node, "faceColor",
                                    {c.faceColor[0], c.faceColor[1], c.faceColor[2]}, error) &&
         host.scene().setDouble(node, "faceOpacity", c.faceOpacity, error);
}

// The focus range and the edge options on a lens case's camera: perspective, fitted with an
// offset, and orthographic; the focus in range, beyond the hyperfocal distance and not a number.
struct FocusCase {
  const char* name;
  std::size_t lens;  // in kLensCases
  double farClip, focusDistance, fStop, circleOfConfusion, lineWidth;
};

const FocusCase kFocusCases[] = {
    {"focus_range_fill", 0, 2000, 500, 5.6, 0.03, 3},
    {"focus_range_offset_hyperfocal", 3, 5000, 1000, 5.6, 0.03, 0.5},
    {"focus_range_orthographic", 5, 2000, 37.5, 2.8, 0.02, 2},
    {"focus_range_not_finite", 8, 2000, kNaN, kInf, -0.03, kNaN},
};

bool setFocus(HostSession& host, NodeId camera, NodeId node, const FocusCase& c,
              std::string* error) {
  return host.scene().setDouble(camera, "farClipPlane", c.farClip, error) &&
         host.scene().setDouble(node, "showFocus", 2, error) &&
         host.scene().setDouble(camera, "focusDistance", c.focusDistance, error) &&
         host.scene().setDouble(camera, "fStop", c.fStop, error) &&
         host.scene().setDouble(node, "circleOfConfusion", c.circleOfConfusion, error) &&
         host.scene().setDouble(node, "lineWidth", c.lineWidth, error) &&
         host.scene().setDouble(node, "useEdgeColor", 1, error) &&
         host.scene().setComponents(node, "edgeColor", {0.9, 0.35, 0.1}, error);
}

#if defined(__i386__)
const bool kHasX87ControlWord = true;
void setControlWord(unsigned short word) {
  __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
}
unsigned short controlWord() {
  unsigned short word = 0;
  __asm__ __volatile__("fnstcw %0" : "=m"(word) : : "memory");
  return word;
}
#else
const bool kHasX87ControlWord = false;
void setControlWord(unsigned short) {}
unsigned short controlWord() {
  return 0;
}
#endif

// The control word to load before each draw, when one was asked for.
bool gSetControlWord = false;
unsigned short gControlWord = 0;
unsigned short gProcessControlWord = 0;

// Prints one draw's calls; false if the host refused the draw or the draw changed the control word.
bool dump(HostSession& host, NodeId node, const std::string& label) {
  for (int style = 0; style <= 4; ++style) {
    vistrel_host::HostView view = scenario::recordingView();
    resetRecordedGL();
    if (gSetControlWord) {
      setControlWord(gControlWord);
    }
    const bool drawn = host.draw(node, view, style);
    const unsigned short after = controlWord();
    if (gSetControlWord) {
      setControlWord(gProcessControlWord);
      if (after != gControlWord) {
        std::cerr << "vertex_dump: drawing " << label << " in style " << style
                  << " left the x87 control word 0x" << std::hex << after << ", not the 0x"
                  << gControlWord << " it was given\n";
        return false;
      }
    }
    if (!drawn) {
      std::cerr << "vertex_dump: the host refused to draw " << label << "\n";
      return false;
    }
    for (const RecordedGLCall& call : scenario::recordedCalls()) {
      std::cout << label << " style " << style << ": " << scenario::describeCall(call) << "\n";
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  const bool controlWordGiven = argc == 4 && std::string(argv[2]) == "--control-word";
  if ((argc != 2 && !controlWordGiven) || argv[1][0] == '-') {
    std::cerr << "usage: vertex_dump MODULE [--control-word HEX]\n";
    return 2;
  }
  if (controlWordGiven) {
    char* end = nullptr;
    const unsigned long word = std::strtoul(argv[3], &end, 16);
    if (!kHasX87ControlWord || *argv[3] == '\0' || *end != '\0' || word > 0xFFFF) {
      std::cerr
          << "vertex_dump: --control-word needs 32-bit x86 and a 16-bit hexadecimal value, got '"
          << argv[3] << "'\n";
      return 2;
    }
    gSetControlWord = true;
    gProcessControlWord = controlWord();
    gControlWord = static_cast<unsigned short>(word);
  }
  HostSession host;
  std::string error;
  const vistrel_host::ModuleId module = host.loadModule(argv[1], &error);
  if (module < 0) {
    std::cerr << "vertex_dump: " << error << "\n";
    return 1;
  }
  if (!host.initializePlugin(module)) {
    std::cerr << "vertex_dump: initializePlugin failed for " << argv[1] << "\n";
    return 1;
  }
  std::cout << "MApiVersion " << host.apiVersion(module) << "\n";
  for (const scenario::CameraCase& c : scenario::cameraCases()) {
    const NodeId camera = scenario::createCamera(host, c, &error);
    const NodeId node = host.scene().createNode("vistrelNode", &error);
    if (camera < 0 || node < 0 || !connectCamera(host, camera, node, &error)) {
      std::cerr << "vertex_dump: " << c.name << ": " << error << "\n";
      return 1;
    }
    if (!dump(host, node, c.name)) {
      return 1;
    }
    host.scene().destroyNode(node);
    host.scene().destroyNode(camera);
  }
  const NodeId resolution = host.scene().createNode("resolution", &error);
  for (const LensCase& lens : kLensCases) {
    const NodeId camera = scenario::createCamera(host, scenario::cameraCases()[1], &error);
    const NodeId node = host.scene().createNode("vistrelNode", &error);
    if (camera < 0 || node < 0 || resolution < 0 || !connectCamera(host, camera, node, &error) ||
        !setLens(host, camera, resolution, node, lens, &error)) {
      std::cerr << "vertex_dump: " << lens.name << ": " << error << "\n";
      return 1;
    }
    if (!dump(host, node, lens.name)) {
      return 1;
    }
    host.scene().destroyNode(node);
    host.scene().destroyNode(camera);
  }
  for (const FocusCase& focus : kFocusCases) {
    const NodeId camera = scenario::createCamera(host, scenario::cameraCases()[1], &error);
    const NodeId node = host.scene().createNode("vistrelNode", &error);
    if (camera < 0 || node < 0 || !connectCamera(host, camera, node, &error) ||
        !setLens(host, camera, resolution, node, kLensCases[focus.lens], &error) ||
        !setFocus(host, camera, node, focus, &error)) {
      std::cerr << "vertex_dump: " << focus.name << ": " << error << "\n";
      return 1;
    }
    if (!dump(host, node, focus.name)) {
      return 1;
    }
    host.scene().destroyNode(node);
    host.scene().destroyNode(camera);
  }
  host.scene().destroyNode(resolution);
  const NodeId loose = host.scene().createNode("vistrelNode", &error);
  if (loose < 0 || !dump(host, loose, "unconnected")) {
    std::cerr << "vertex_dump: unconnected node: " << error << "\n";
    return 1;
  }
  host.scene().destroyNode(loose);
  if (!host.uninitializePlugin(module)) {
    std::cerr << "vertex_dump: uninitializePlugin failed for " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
