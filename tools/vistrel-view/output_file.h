// Where the picture goes, written so that a failed run leaves the destination as it was: the
// picture goes to a temporary file beside the destination (a symbolic link's target), which
// replaces it only once complete. "-" is standard output.
#ifndef VISTREL_OUTPUT_FILE_H
#define VISTREL_OUTPUT_FILE_H

#include <string>
#include <vector>

// A file the run reads, which the picture must never replace: what names it in a message
// ("the module being loaded"), its path and, when the run holds it open, its descriptor, which
// says what the file is whatever the path names by now.
struct InputFile {
  std::string what;
  std::string path;
  int fd = -1;
};

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Removes the temporary file unless commit succeeded.
  ~OutputFile();

  // Checks the destination and creates the temporary file. Refuses a destination that exists
  // and is not a regular file, one that is (after links) one of inputs, a name for standard
  // output other than "-", and standard output when it is a terminal, closed or read-only.
  // From here until commit or the end of the process, a terminating signal removes the
  // temporary file first.
  bool open(const std::string& path, const std::vector<InputFile>& inputs, std::string& error);
  // Where to write the picture: the temporary file, or standard output.
  int fd() const { return fd_; }
  // Puts the complete picture in place; on failure the destination is untouched.
  bool commit(std::string& error);

 private:
  void discard();

  std::string path_;         // as the user gave it, for messages
  std::string destination_;  // after following symbolic links
  std::string temporary_;
  int fd_ = -1;
};

#endif
