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
#include <csignal>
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

// What the run reads, which its picture must never replace: the module (by its descriptor),
// the program, its engines and the libraries of this build that the engines load. A file the
// engine maps besides (the system's GL, another module the module loads) the engine refuses
// itself.
std::vector<InputFile> inputsOf(const ModuleFile& module) {
  std::vector<InputFile> inputs = {{"the module being loaded", module.path(), module.fd()},
                                   {"the vistrel-view program", programPath()}};
  for (const std::string& api : words(VISTREL_VIEW_ENGINE_APIS)) {
    inputs.push_back({"vistrel-view's engine for API " + api, engineFor(api)});
  }
  std::istringstream libraries(VISTREL_VIEW_ENGINE_LIBRARIES);
  for (std::string library; std::getline(libraries, library, ':');) {
    inputs.push_back({"a library vistrel-view's engines load", programFolder() + "/" + library});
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

// A copy of fd at 10 or above, closed on exec, and fd closed: the engine's descriptors 0 to 5
// are set from these one after the other, and none may be overwritten before it is copied.
int aboveEngineDescriptors(int fd) {
  if (fd < 0) {
    return -1;
  }
  const int high = fcntl(fd, F_DUPFD_CLOEXEC, 10);
  close(fd);
  return high;
}

// An unnamed file, closed on exec, at 10 or above; -1 when none can be made.
int anonymousFile(const char* name) {
  int fd = memfd_create(name, MFD_CLOEXEC);
  if (fd < 0) {
    std::FILE* file = std::tmpfile();
    fd = file != nullptr ? fcntl(fileno(file), F_DUPFD_CLOEXEC, 3) : -1;
    if (file != nullptr)
      std::fclose(file);
  }
  return aboveEngineDescriptors(fd);
}

// The scene for the engine, in a file rather than on its command line: the engine's command
// line is longer than this program's, and may be too long where this one was not.
int sceneFile(const std::string& modulePath, const std::vector<std::string>& flags) {
  const int fd = anonymousFile("vistrel-view scene");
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

// What the engine wrote into its answer file; false when it cannot be read.
bool readAnswer(int fd, std::string& text) {
  if (lseek(fd, 0, SEEK_SET) != 0) {
    return false;
  }
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

// What is in the pipe now, without waiting for more.
std::string drain(int fd) {
  fcntl(fd, F_SETFL, O_NONBLOCK);
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR)
        continue;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

// The one line for an engine that never reached its main: the dynamic loader's own message
// names the library it could not load ("...: error while loading shared libraries: LIB: WHY").
std::string engineDidNotStart(const std::string& engine, const std::string& loaderSaid) {
  const std::string first = loaderSaid.substr(0, loaderSaid.find('\n'));
  const std::string marker = "error while loading shared libraries: ";
  const std::string::size_type at = first.find(marker);
  const std::string::size_type colon =
      at == std::string::npos ? std::string::npos : first.find(": ", at + marker.size());
  if (colon == std::string::npos) {
    return "cannot start the preview engine " + shownPath(engine) + ": " + first;
  }
  const std::string library = first.substr(at + marker.size(), colon - at - marker.size());
  return "cannot start the preview engine " + shownPath(engine) + ": the library " +
         shownPath(library) + " it needs is broken or missing (" + first.substr(colon + 2) + ")";
}

// Runs the engine with the picture's descriptor as its standard output; 0 only when it said the
// picture is complete, else its exit status or kFailed, with a line of our own when it printed
// none.
int runEngine(const std::string& engine, const ModuleFile& module,
              const std::vector<std::string>& flags, int pictureFd, int answerFd) {
  const int scene = sceneFile(module.path(), flags);
  int report[2];
  int loader[2];
  if (scene < 0 || answerFd < 0 || pipe2(report, O_CLOEXEC) != 0 || pipe2(loader, O_CLOEXEC) != 0) {
    return fail(std::string("cannot pass the scene to the preview engine: ") + std::strerror(errno),
                kFailed);
  }
  report[1] = aboveEngineDescriptors(report[1]);
  loader[1] = aboveEngineDescriptors(loader[1]);
  // The loader's messages are short; should it say more (LD_DEBUG), the rest is dropped rather
  // than the engine blocked on a pipe nobody reads until it ends.
  fcntl(loader[1], F_SETFL, O_NONBLOCK);
  const int picture =
      pictureFd == STDOUT_FILENO ? STDOUT_FILENO : fcntl(pictureFd, F_DUPFD_CLOEXEC, 10);
  std::string parent = std::to_string(getpid());
  std::vector<char*> argv = {const_cast<char*>(engine.c_str()), &parent[0], nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, scene, STDIN_FILENO);
  if (picture != STDOUT_FILENO) {
    posix_spawn_file_actions_adddup2(&actions, picture, STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, report[1], kEngineReportFd);
  posix_spawn_file_actions_adddup2(&actions, module.fd(), kEngineModuleFd);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, kEngineStderrFd);
  posix_spawn_file_actions_adddup2(&actions, answerFd, kEngineAnswerFd);
  posix_spawn_file_actions_adddup2(&actions, loader[1], STDERR_FILENO);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, engine.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(scene);
  close(report[1]);
  close(loader[1]);
  if (picture != STDOUT_FILENO) {
    close(picture);
  }
  if (started != 0) {
    close(report[0]);
    close(loader[0]);
    return fail(
        "cannot start the preview engine " + shownPath(engine) + ": " + std::strerror(started),
        kFailed);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      close(report[0]);
      close(loader[0]);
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
  // What was said before the engine's main took its real standard error: the loader's reason
  // when the engine never started, else passed on as it was.
  const std::string beforeMain = drain(loader[0]);
  close(loader[0]);
  if (said == 0 && !beforeMain.empty()) {
    return fail(engineDidNotStart(engine, beforeMain), kFailed);
  }
  std::cerr << beforeMain;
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
  return fail("the module " + shownPath(module.path()) + " ended the program (exit status " +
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
  ModuleFile module;
  if (!module.open(modulePath, error)) {
    return fail("cannot load module: " + error, kFailed);
  }
  if (options.outputPath != "-" && !output.open(options.outputPath, inputsOf(module), error)) {
    return fail(error, kFailed);
  }
  std::string api;
  if (!module.readApiVersion(api, error)) {
    return fail("cannot load module: " + error, kFailed);
  }
  const std::string engine = enginePath(modulePath, api, error);
  if (engine.empty()) {
    return fail(error, kFailed);
  }
  const int answer = anonymousFile("vistrel-view answer");
  const int status = runEngine(engine, module, flags, output.fd(), answer);
  if (status != 0) {
    return status;
  }
  std::string said;
  if (!readAnswer(answer, said)) {
    return fail(
        std::string("cannot read what the preview engine answered: ") + std::strerror(errno),
        kFailed);
  }
  close(answer);
  if (!output.commit(error)) {
    return fail(error, kFailed);
  }
  // A reader that has gone makes the write fail with a message, not end the program.
  signal(SIGPIPE, SIG_IGN);
  std::cout << said << std::flush;
  if (!std::cout) {
    return fail(std::string("cannot write to standard output: ") + std::strerror(errno), kFailed);
  }
  return 0;
}
