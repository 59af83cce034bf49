// vistrel-view: draws what vistrelNode draws, in an offscreen viewport, into a PNG. This program
// checks the flags and the output, reads which host version the module was built for, and runs
// that version's engine (vistrel-view-<api>): the versions' stand-in libraries share their
// names, so one process can hold only one.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine_report.h"
#include "message_text.h"
#include "module_file.h"
#include "output_file.h"
#include "view_options.h"

extern char** environ;

namespace {

const int kBadInput = 2;
const int kFailed = 1;

int fail(const std::string& line, int status) {
  std::cerr << "vistrel-view: " << oneLine(line) << "\n";
  return status;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> list;
  for (std::string word; in >> word;)
    list.push_back(word);
  return list;
}

std::string engineFor(const std::string& api) {
  return programFolder() + "/../libexec/vistrel-view-" + api;
}

// The engine for a module's version, or "" with error set when this build has none.
std::string enginePath(const std::string& modulePath, const std::string& api, std::string& error) {
  const std::vector<std::string> known = words(VISTREL_VIEW_ENGINE_APIS);
  for (const std::string& version : known) {
    if (api == version) {
      return engineFor(api);
    }
  }
  bool printable = !api.empty() && api.size() <= 16;
  for (char c : api)
    printable = printable && std::isgraph(static_cast<unsigned char>(c));
  std::string list;
  for (std::size_t i = 0; i < known.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == known.size() ? " and " : ", ") + known[i];
  }
  error = "cannot load module: " + shownPath(modulePath) + ": built for " +
          (printable ? "API " + api : std::string("an unreadable API version")) +
          "; vistrel-view has hosts for API " + list;
  return "";
}

// What the run reads, which its picture must never replace.
std::vector<InputFile> inputsOf(const std::string& modulePath) {
  std::vector<InputFile> inputs = {{"the module being loaded", modulePath},
                                   {"the vistrel-view program", programPath()}};
  for (const std::string& api : words(VISTREL_VIEW_ENGINE_APIS)) {
    inputs.push_back({"vistrel-view's engine for API " + api, engineFor(api)});
  }
  return inputs;
}

// A descriptor closed when the program starts would be taken by the next file opened, and the
// engine's messages or picture would go there: each gets /dev/null.
void openStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) < 0) {
      const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
      if (null >= 0 && null != fd) {
        dup2(null, fd);
        close(null);
      }
    }
  }
}

// The scene for the engine, in a file rather than on its command line: the engine's command
// line is longer than this program's, and may be too long where this one was not.
int sceneFile(const std::string& modulePath, const std::vector<std::string>& flags) {
  int fd = memfd_create("vistrel-view scene", MFD_CLOEXEC);
  if (fd < 0) {
    std::FILE* file = std::tmpfile();
    fd = file != nullptr ? fcntl(fileno(file), F_DUPFD_CLOEXEC, 3) : -1;
    if (file != nullptr)
      std::fclose(file);
  }
  if (fd < 0) {
    return -1;
  }
  std::string scene = modulePath + '\0';
  for (const std::string& flag : flags) {
    scene += flag + '\0';
  }
  for (std::size_t done = 0; done < scene.size();) {
    const ssize_t wrote = write(fd, scene.data() + done, scene.size() - done);
    if (wrote < 0 && errno == EINTR)
      continue;
    if (wrote <= 0) {
      close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Runs the engine with the picture's descriptor as its standard output; 0 only when it said the
// picture is complete, else its exit status or kFailed, with a line of our own when it printed
// none.
int runEngine(const std::string& engine, const std::string& modulePath,
              const std::vector<std::string>& flags, int pictureFd) {
  const int scene = sceneFile(modulePath, flags);
  int report[2];
  if (scene < 0 || pipe2(report, O_CLOEXEC) != 0) {
    return fail(std::string("cannot pass the scene to the preview engine: ") + std::strerror(errno),
                kFailed);
  }
  std::string parent = std::to_string(getpid());
  std::vector<char*> argv = {const_cast<char*>(engine.c_str()), &parent[0], nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, scene, STDIN_FILENO);
  if (pictureFd != STDOUT_FILENO) {
    posix_spawn_file_actions_adddup2(&actions, pictureFd, STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, report[1], 3);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, engine.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(scene);
  close(report[1]);
  if (started != 0) {
    close(report[0]);
    return fail(
        "cannot start the preview engine " + shownPath(engine) + ": " + std::strerror(started),
        kFailed);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      close(report[0]);
      return fail(std::string("lost the preview engine: ") + std::strerror(errno), kFailed);
    }
  }
  // The engine is gone, so what it said is in the pipe; a process the module left behind may
  // still hold the pipe open, so it is not waited for.
  fcntl(report[0], F_SETFL, O_NONBLOCK);
  char said = 0;
  if (read(report[0], &said, 1) != 1) {
    said = 0;
  }
  close(report[0]);
  if (WIFSIGNALED(status)) {
    return fail("the preview engine " + shownPath(engine) + " was killed by signal " +
                    std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")",
                kFailed);
  }
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
  if (said == kEnginePictureComplete && exitStatus == 0) {
    return 0;
  }
  if (said == kEngineFailedAndSaidSo) {
    return exitStatus != 0 ? exitStatus : kFailed;
  }
  return fail("the module " + shownPath(modulePath) + " ended the program (exit status " +
                  std::to_string(exitStatus) + ") before the picture was complete",
              kFailed);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> flags(argv + 1, argv + argc);
  ViewOptions options;
  std::string error;
  if (!parseViewOptions(flags, options, error)) {
    return fail(error, kBadInput);
  }
  if (options.help) {
    std::cout << viewUsage();
    return 0;
  }
  const std::string modulePath =
      explicitModulePath(options.modulePath.empty() ? defaultModulePath(VISTREL_VIEW_DEFAULT_MODULE)
                                                    : options.modulePath);
  OutputFile output;
  // Standard output is looked at before a closed one is filled in.
  if (options.outputPath == "-" && !output.open("-", {}, error)) {
    return fail(error, kFailed);
  }
  openStandardDescriptors();
  if (options.outputPath != "-" && !output.open(options.outputPath, inputsOf(modulePath), error)) {
    return fail(error, kFailed);
  }
  std::string api;
  if (!readModuleApiVersion(modulePath, api, error)) {
    return fail("cannot load module: " + error, kFailed);
  }
  const std::string engine = enginePath(modulePath, api, error);
  if (engine.empty()) {
    return fail(error, kFailed);
  }
  const int status = runEngine(engine, modulePath, flags, output.fd());
  if (status == 0 && !output.commit(error)) {
    return fail(error, kFailed);
  }
  return status;
}
