// vistrel-view-<api>: the preview for modules of one host version, linked with that version's
// stand-in host. vistrel-view starts it as `vistrel-view-<api> MODULE [flags]` once it knows the
// module's version, and gives it the file to write the PNG to as standard output.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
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

int fail(const std::string& line, int status) {
  std::cerr << "vistrel-view: " << line << "\n";
  return status;
}

int run(const std::string& modulePath, const ViewOptions& options, std::FILE* png) {
  const int width = options.panelWidth * static_cast<int>(options.styles.size());
  OffscreenGLContext context(width, options.panelHeight);
  std::string error;
  std::unique_ptr<HostFrustumDrawer> drawer =
      HostFrustumDrawer::create(modulePath, options.cameras, error, deviceAspectRatioOf(options));
  if (!drawer) {
    return fail(error, 1);
  }
  const RgbImage image = renderView(options, *drawer, context);
  context.release();
  if (!writePng(png, image, error)) {
    return fail(options.outputPath + ": " + error, 1);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return fail("the preview engine is started by vistrel-view (MODULE [flags])", 2);
  }
  ViewOptions options;
  std::string error;
  if (!parseViewOptions(std::vector<std::string>(argv + 2, argv + argc), options, error)) {
    return fail(error, 2);
  }
  // Only the picture goes to the PNG's descriptor; anything else printed goes to stderr.
  std::FILE* png = fdopen(dup(STDOUT_FILENO), "wb");
  if (png == nullptr || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    return fail("cannot set up the picture's output", 1);
  }
  // A reader that goes away makes the write fail with a message, not kill the process.
  signal(SIGPIPE, SIG_IGN);
  int status = 1;
  try {
    status = run(argv[1], options, png);
  } catch (const std::exception& e) {
    status = fail(e.what(), 1);
  }
  if (std::fclose(png) != 0 && status == 0) {
    status = fail(options.outputPath + ": write failed", 1);
  }
  return status;
}
