// vistrel-view-<api>: the preview for modules of one host version, linked with that version's
// stand-in host. vistrel-view starts it once it knows the module's version as
// `vistrel-view-<api> PARENT_PID`, with the scene on standard input (the module's path as the user
// gave it, then the flags, each ended by a NUL: a file, so no command line is too long for it),
// the file to write the PNG to as standard output, and the descriptors of engine_report.h: a
// pipe on which it says how the run ended (the front end puts a picture in place only when told
// it is complete), the module the front end checked, and the real standard error.
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine_report.h"
#include "host_boxes.h"
#include "host_frustum_drawer.h"
#include "message_text.h"
#include "module_file.h"
#include "offscreen_gl_context.h"
#include "png_image.h"
#include "view_options.h"
#include "view_render.h"

namespace {

int fail(const std::string& line, int status) {
  std::cerr << "vistrel-view: " << oneLine(line) << "\n";
  const char said = kEngineFailedAndSaidSo;
  if (write(kEngineReportFd, &said, 1) < 0) {
    // Started by hand, with no front end listening.
  }
  return status;
}

std::string whereThePictureGoes(const ViewOptions& options) {
  return options.outputPath == "-" ? std::string("the picture to standard output")
                                   : shownPath(options.outputPath);
}

// The memory the picture takes at its peak, about 16 bytes a pixel: the context's colour and
// depth buffers, the pixels read back and the RGB copy the PNG is written from.
double pictureBytes(const ViewOptions& options) {
  return 16.0 * options.panelWidth * static_cast<double>(options.styles.size()) *
         options.panelHeight;
}

// What the GL library maps besides the picture (its code and its threads' stacks and heaps),
// about 0.5 GB with llvmpipe, and not yet mapped when the picture's memory is asked for.
const double kGlLibraryBytes = 512.0 * 1024 * 1024;

// Bytes as a person reads them: 49 KB, 537 MB, 2.15 GB.
std::string amount(double bytes) {
  std::ostringstream text;
  text << std::fixed;
  if (bytes < 1e6) {
    text.precision(0);
    text << bytes / 1e3 << " KB";
  } else if (bytes < 1e9) {
    text.precision(0);
    text << bytes / 1e6 << " MB";
  } else {
    text.precision(2);
    text << bytes / 1e9 << " GB";
  }
  return text.str();
}

// What the run needs and by what, and what would help: below the renderer's own reserve a
// smaller picture saves little, and only more memory helps.
std::string tooLittleMemory(const ViewOptions& options) {
  const double picture = pictureBytes(options);
  std::ostringstream line;
  line << "not enough memory: the picture (" << options.panelWidth * options.styles.size() << " x "
       << options.panelHeight << " pixels) needs about " << amount(picture)
       << " and the renderer (the GL library) reserves about " << amount(kGlLibraryBytes)
       << " of its own, " << amount(picture + kGlLibraryBytes)
       << " in all, more than vistrel-view can have here";
  struct rlimit limit;
  if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    line << " (its address space is limited to " << amount(double(limit.rlim_cur)) << ")";
  }
  if (picture > kGlLibraryBytes) {
    line << "; ask for a smaller --size or fewer --style panels, or raise the limit (ulimit -v)";
  } else {
    line << "; raise the limit (ulimit -v) or free memory: a smaller picture saves at most "
         << amount(picture);
  }
  return line.str();
}

// Asks for the picture's memory at once, before the GL library does piece by piece (and, out of
// memory, crashes).
bool pictureFits(const ViewOptions& options) {
  void* probe = std::malloc(static_cast<std::size_t>(pictureBytes(options) + kGlLibraryBytes));
  std::free(probe);
  return probe != nullptr;
}

// The host's SDK libraries by their full path, found from this program's own place: a tool
// that interposes dlopen (a GL tracer, a profiler) makes the runtime's dlopen by name search
// the tool's paths instead of this program's. Once loaded, the name finds this copy, and the
// session still refuses one of another version.
void loadSdkFromOwnFolder() {
  const std::string path = programFolder() + "/" VISTREL_VIEW_SDK_LIBRARY;
  if (dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL) == nullptr) {
    // The session says why when it cannot load the SDK by name either.
  }
}

// The file this process has mapped (a library, the module, the GL driver) that the picture would
// replace, or "". The front end refuses the build's libraries before the run; once the engine
// has drawn, everything it loads is mapped, and a picture written over one of them would leave
// every later run unable to start.
std::string loadedFileAt(const std::string& outputPath) {
  struct stat destination;
  if (outputPath == "-" || stat(outputPath.c_str(), &destination) != 0) {
    return "";
  }
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> seen;
  for (std::string line; std::getline(maps, line);) {
    const std::string::size_type slash = line.find('/');
    if (slash == std::string::npos || !seen.insert(line.substr(slash)).second) {
      continue;
    }
    struct stat mapped;
    if (stat(line.c_str() + slash, &mapped) == 0 && mapped.st_dev == destination.st_dev &&
        mapped.st_ino == destination.st_ino) {
      return line.substr(slash);
    }
  }
  return "";
}

// The run's standard output, for the front end to print once the picture is in place.
bool writeAnswer(const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t wrote = write(kEngineAnswerFd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR)
      continue;
    if (wrote <= 0) {
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Where the module is loaded from: the descriptor the front end opened and checked.
std::string moduleFile() {
  return "/proc/self/fd/" + std::to_string(kEngineModuleFd);
}

int run(const std::string& modulePath, const ViewOptions& options, std::FILE* png) {
  if (!pictureFits(options)) {
    return fail(tooLittleMemory(options), 1);
  }
  const int width = options.panelWidth * static_cast<int>(options.styles.size());
  OffscreenGLContext context(width, options.panelHeight);
  std::string error;
  loadSdkFromOwnFolder();
  std::unique_ptr<HostFrustumDrawer> drawer = HostFrustumDrawer::create(
      modulePath, options.cameras, error, deviceAspectRatioOf(options), moduleFile());
  if (!drawer) {
    return fail(error, 1);
  }
  std::vector<std::size_t> seen;
  if (options.inView >= 0) {
    const std::size_t camera = static_cast<std::size_t>(options.inView);
    std::vector<std::string> paths;
    if (!addHostBoxes(drawer->session(), options.boxes, paths, error) ||
        !hostBoxesInView(drawer->session(), drawer->cameraTransformName(camera),
                         options.inViewPadding, paths, seen, error)) {
      return fail("--in-view " + std::to_string(camera) + ": " + error, 1);
    }
  }
  const RgbImage image = renderView(options, *drawer, context, seen);
  context.release();
  const std::string loaded = loadedFileAt(options.outputPath);
  if (!loaded.empty()) {
    return fail("cannot write " + whereThePictureGoes(options) + ": it is " + shownPath(loaded) +
                    ", which the preview engine has loaded",
                1);
  }
  if (!writePng(png, image, error)) {
    return fail("cannot write " + whereThePictureGoes(options) + ": " + error, 1);
  }
  if (options.inView >= 0 && !writeAnswer(inViewLine(options.inView, seen) + "\n")) {
    return fail(
        std::string("cannot pass the line of --in-view to vistrel-view: ") + std::strerror(errno),
        1);
  }
  return 0;
}

// The scene: NUL-ended items, the module's path first.
bool readScene(std::vector<std::string>& items) {
  std::string all;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
    if (got == 0)
      break;
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    all.append(buffer, static_cast<std::size_t>(got));
  }
  if (all.empty() || all.back() != '\0') {
    return false;
  }
  for (std::string::size_type start = 0; start < all.size();) {
    const std::string::size_type end = all.find('\0', start);
    items.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Dies with the front end: a killed vistrel-view must not leave its engine drawing. Asked
  // first, then the parent checked, as it may have gone before the request.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Each of the GL library's threads would reserve a 64 MB heap of its own, which under a
  // memory limit (ulimit -v) leaves no room for the picture; they allocate little, so two
  // heaps serve them all.
  mallopt(M_ARENA_MAX, 2);
  if (argc != 2 || std::atol(argv[1]) <= 0) {
    return fail("the preview engine is started by vistrel-view", 2);
  }
  if (getppid() != static_cast<pid_t>(std::atol(argv[1]))) {
    return 1;
  }
  // Started by vistrel-view: the loader has had its say on the pipe, and from here on messages
  // go to the real stderr.
  if (dup2(kEngineStderrFd, STDERR_FILENO) == STDERR_FILENO) {
    close(kEngineStderrFd);
  }
  fcntl(kEngineReportFd, F_SETFD, FD_CLOEXEC);
  fcntl(kEngineModuleFd, F_SETFD, FD_CLOEXEC);
  fcntl(kEngineAnswerFd, F_SETFD, FD_CLOEXEC);
  std::vector<std::string> scene;
  if (!readScene(scene)) {
    return fail("the preview engine got no scene from vistrel-view", 2);
  }
  ViewOptions options;
  std::string error;
  if (!parseViewOptions(std::vector<std::string>(scene.begin() + 1, scene.end()), options, error)) {
    return fail(error, 2);
  }
  // Only the picture goes to the PNG's descriptor; anything else printed goes to stderr.
  const int pictureFd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  std::FILE* png = pictureFd >= 0 ? fdopen(pictureFd, "wb") : nullptr;
  if (png == nullptr || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
    return fail("cannot write " + whereThePictureGoes(options) + ": " + std::strerror(errno), 1);
  }
  // A reader that goes away makes the write fail with a message, not kill the process.
  signal(SIGPIPE, SIG_IGN);
  int status = 1;
  try {
    status = run(scene[0], options, png);
  } catch (const std::bad_alloc&) {
    status = fail(tooLittleMemory(options), 1);
  } catch (const std::exception& e) {
    status = fail(e.what(), 1);
  }
  if (std::fclose(png) != 0 && status == 0) {
    status = fail("cannot write " + whereThePictureGoes(options) + ": " + std::strerror(errno), 1);
  }
  if (status == 0) {
    const char done = kEnginePictureComplete;
    if (write(kEngineReportFd, &done, 1) != 1) {
      return 1;
    }
  }
  return status;
}
