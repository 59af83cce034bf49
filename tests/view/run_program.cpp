#include "run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace {

std::string temporaryFile() {
  char name[] = "/tmp/vistrel-view-test-XXXXXX";
  const int fd = mkstemp(name);
  if (fd >= 0) {
    close(fd);
  }
  return name;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const RunSetup& setup) {
  const std::string outPath = temporaryFile();
  const std::string errPath = temporaryFile();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& arg : args) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    // An added NAME=value replaces this process's own.
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& added : setup.environment) {
      replaced =
          replaced || entry.compare(0, added.find('=') + 1, added, 0, added.find('=') + 1) == 0;
    }
    if (!replaced) {
      env.push_back(*e);
    }
  }
  for (const std::string& added : setup.environment) {
    env.push_back(const_cast<char*>(added.c_str()));
  }
  env.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (setup.standardOutput == kCapturedOutput) {
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
  } else if (setup.standardOutput == kClosedOutput) {
    posix_spawn_file_actions_addclose(&actions, 1);
  } else {
    posix_spawn_file_actions_adddup2(&actions, setup.standardOutput, 1);
  }
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  for (const auto& [fd, path] : setup.readFrom) {
    posix_spawn_file_actions_addopen(&actions, fd, path.c_str(), O_RDONLY, 0);
  }
  if (!setup.workingDirectory.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, setup.workingDirectory.c_str());
  }
  ProgramResult result;
  pid_t pid = 0;
  const int started =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data());
  if (started == 0) {
    int status = 0;
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(setup.timeoutSeconds);
    while (setup.timeoutSeconds > 0 && waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(pid, SIGKILL);
        result.timedOut = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (setup.timeoutSeconds <= 0 || result.timedOut) {
      waitpid(pid, &status, 0);
    }
    if (WIFEXITED(status)) {
      result.exitStatus = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      result.signal = WTERMSIG(status);
    }
  } else {
    result.err = "could not start " + program + ": " + std::strerror(started) + "\n";
  }
  posix_spawn_file_actions_destroy(&actions);
  result.out = slurp(outPath);
  result.err += slurp(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return result;
}

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDirectory) {
  RunSetup setup;
  setup.workingDirectory = workingDirectory;
  return runProgram(program, args, setup);
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    lines.push_back(line);
  }
  return lines;
}
