// vistrel-view: draws what vistrelNode draws, in an offscreen viewport, into a PNG.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "host_frustum_drawer.h"
#include "offscreen_gl_context.h"
#include "png_image.h"
#include "view_options.h"
#include "view_render.h"

namespace {

const int kBadInput = 2;
const int kFailed = 1;

int fail(const std::string& line, int status) {
  std::cerr << "vistrel-view: " << line << "\n";
  return status;
}

// Runs with the output file already open, so that nothing is drawn for a path that cannot be
// written; on any failure the caller removes the partial file.
int run(const ViewOptions& options, std::FILE* output) {
  const int width = options.panelWidth * static_cast<int>(options.styles.size());
  OffscreenGLContext context(width, options.panelHeight);
  const std::string modulePath = options.modulePath.empty()
                                     ? defaultModulePath(VISTREL_VIEW_DEFAULT_MODULE)
                                     : options.modulePath;
  std::string error;
  std::unique_ptr<HostFrustumDrawer> drawer =
      HostFrustumDrawer::create(modulePath, options.cameras, error);
  if (!drawer) {
    return fail(error, kFailed);
  }
  const RgbImage image = renderView(options, *drawer, context);
  context.release();
  if (!writePng(output, image, error)) {
    return fail(options.outputPath + ": " + error, kFailed);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  ViewOptions options;
  std::string error;
  if (!parseViewOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    return fail(error, kBadInput);
  }
  if (options.help) {
    std::cout << viewUsage();
    return 0;
  }
  std::FILE* output = std::fopen(options.outputPath.c_str(), "wb");
  if (output == nullptr) {
    return fail("cannot write " + options.outputPath + ": " + std::strerror(errno), kFailed);
  }
  int status = kFailed;
  try {
    status = run(options, output);
  } catch (const std::exception& e) {
    status = fail(e.what(), kFailed);
  }
  if (std::fclose(output) != 0 && status == 0) {
    status = fail("cannot write " + options.outputPath + ": " + std::strerror(errno), kFailed);
  }
  if (status != 0) {
    std::remove(options.outputPath.c_str());
  }
  return status;
}
