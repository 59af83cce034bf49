// vistrel-view: draws what vistrelNode draws, in an offscreen viewport, into a PNG. This program
// checks the flags and the output, reads which host version the module was built for, and runs
// that version's engine (vistrel-view-<api>): the versions' stand-in libraries share their
// names, so one process can hold only one.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "module_file.h"
#include "output_file.h"
#include "view_options.h"

extern char** environ;

namespace {

const int kBadInput = 2;
const int kFailed = 1;

int fail(const std::string& line, int status) {
  std::cerr << "vistrel-view: " << line << "\n";
  return status;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> list;
  for (std::string word; in >> word;)
    list.push_back(word);
  return list;
}

// The engine for a module's version, or "" with error set when this build has none.
std::string enginePath(const std::string& modulePath, const std::string& api, std::string& error) {
  const std::vector<std::string> known = words(VISTREL_VIEW_ENGINE_APIS);
  for (const std::string& version : known) {
    if (api == version) {
      return programFolder() + "/../libexec/vistrel-view-" + api;
    }
  }
  bool printable = !api.empty() && api.size() <= 16;
  for (char c : api)
    printable = printable && std::isgraph(static_cast<unsigned char>(c));
  std::string list;
  for (std::size_t i = 0; i < known.size(); ++i) {
    list += (i == 0 ? "" : i + 1 == known.size() ? " and " : ", ") + known[i];
  }
  error = "cannot load module: " + modulePath + ": built for " +
          (printable ? "API " + api : std::string("an unreadable API version")) +
          "; vistrel-view has hosts for API " + list;
  return "";
}

// Runs the engine with the picture's descriptor as its standard output; its exit status, or
// kFailed with a line of our own when it did not exit normally.
int runEngine(const std::string& engine, const std::string& modulePath,
              const std::vector<std::string>& flags, int pictureFd) {
  std::vector<std::string> args = {engine, modulePath};
  args.insert(args.end(), flags.begin(), flags.end());
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(&arg[0]);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (pictureFd != STDOUT_FILENO) {
    posix_spawn_file_actions_adddup2(&actions, pictureFd, STDOUT_FILENO);
  }
  pid_t pid = 0;
  const int started = posix_spawn(&pid, engine.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    return fail("cannot start the preview engine " + engine + ": " + std::strerror(started),
                kFailed);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      return fail(std::string("lost the preview engine: ") + std::strerror(errno), kFailed);
    }
  }
  if (WIFSIGNALED(status)) {
    return fail("the preview engine " + engine + " was killed by signal " +
                    std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")",
                kFailed);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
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
  OutputFile output;
  if (!output.open(options.outputPath, error)) {
    return fail(error, kFailed);
  }
  const std::string modulePath =
      explicitModulePath(options.modulePath.empty() ? defaultModulePath(VISTREL_VIEW_DEFAULT_MODULE)
                                                    : options.modulePath);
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
