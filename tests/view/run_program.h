// Runs a program with arguments and collects its exit status, standard output and error stream.
#ifndef VISTREL_TESTS_RUN_PROGRAM_H
#define VISTREL_TESTS_RUN_PROGRAM_H

#include <string>
#include <utility>
#include <vector>

struct ProgramResult {
  int exitStatus = -1;  // -1 when the program did not exit normally (a signal, a crash)
  int signal = 0;
  bool timedOut = false;  // killed after RunSetup::timeoutSeconds
  std::string out;
  std::string err;
};

// Standard output collected into ProgramResult::out.
const int kCapturedOutput = -2;
// Standard output closed before the program starts.
const int kClosedOutput = -1;

struct RunSetup {
  std::string workingDirectory;          // empty: this process's
  int standardOutput = kCapturedOutput;  // or a descriptor of the caller's to give it
  std::vector<std::string> environment;  // NAME=value, added to this process's
  // Files opened for reading on the program's descriptors: {0, path} is its standard input.
  std::vector<std::pair<int, std::string>> readFrom;
  double timeoutSeconds = 0;  // above 0: killed (SIGKILL) once this has passed
};

ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const RunSetup& setup);
// Runs in workingDirectory when one is given.
ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::string& workingDirectory = "");

// The lines of a text, without their newlines; a last line without a newline counts too.
std::vector<std::string> linesOf(const std::string& text);

#endif
