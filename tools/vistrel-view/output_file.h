// Where the picture goes, written so that a failed run leaves the destination as it was: the
// picture goes to a temporary file beside the destination (a symbolic link's target), which
// replaces it only once complete. "-" is standard output.
#ifndef VISTREL_OUTPUT_FILE_H
#define VISTREL_OUTPUT_FILE_H

#include <string>

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // Removes the temporary file unless commit succeeded.
  ~OutputFile();

  // Checks the destination and creates the temporary file. Refuses a destination that exists
  // and is not a regular file, and standard output when it is a terminal.
  bool open(const std::string& path, std::string& error);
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
