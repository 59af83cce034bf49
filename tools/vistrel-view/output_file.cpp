#include "output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// The temporary file of this process, for the signal handler: a user's Ctrl-C must not leave it.
char pendingTemporary[PATH_MAX + 1];

void removePendingAndDie(int signal) {
  if (pendingTemporary[0] != '\0') {
    unlink(pendingTemporary);
  }
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = SIG_DFL;
  sigaction(signal, &action, nullptr);
  raise(signal);
}

void setPending(const std::string& path) {
  if (path.size() > PATH_MAX) {
    return;
  }
  std::memcpy(pendingTemporary, path.c_str(), path.size() + 1);
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = removePendingAndDie;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    sigaction(signal, &action, nullptr);
  }
}

std::string folderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode))
    return "a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return "a device";
  if (S_ISFIFO(mode))
    return "a pipe";
  if (S_ISSOCK(mode))
    return "a socket";
  return "not a regular file";
}

}  // namespace

OutputFile::~OutputFile() {
  discard();
}

void OutputFile::discard() {
  if (fd_ > 1) {
    close(fd_);
  }
  fd_ = -1;
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    temporary_.clear();
    pendingTemporary[0] = '\0';
  }
}

bool OutputFile::open(const std::string& path, std::string& error) {
  path_ = path;
  const std::string cannot = "cannot write " + path + ": ";
  if (path == "-") {
    if (isatty(STDOUT_FILENO)) {
      error = cannot + "standard output is a terminal; redirect it to a file or a pipe";
      return false;
    }
    fd_ = STDOUT_FILENO;
    return true;
  }
  // Follow symbolic links to the file they name, as writing through the link would.
  destination_ = path;
  struct stat info;
  bool exists = false;
  for (int links = 0;; ++links) {
    if (lstat(destination_.c_str(), &info) != 0) {
      if (errno != ENOENT) {
        error = cannot + std::strerror(errno);
        return false;
      }
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      exists = true;
      break;
    }
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = readlink(destination_.c_str(), target.data(), PATH_MAX);
    if (links >= 40 || length < 0) {
      error = cannot + std::strerror(links >= 40 ? ELOOP : errno);
      return false;
    }
    const std::string next(target.data(), static_cast<std::size_t>(length));
    destination_ = next[0] == '/' ? next : folderOf(destination_) + "/" + next;
  }
  if (exists && !S_ISREG(info.st_mode)) {
    error = cannot + (destination_ != path ? "its target " + destination_ + " is " : "it is ") +
            kindOf(info.st_mode);
    return false;
  }
  std::string pattern = folderOf(destination_) + "/." + nameOf(destination_) + ".XXXXXX";
  fd_ = mkostemp(&pattern[0], O_CLOEXEC);
  if (fd_ < 0) {
    error = cannot + std::strerror(errno);
    return false;
  }
  temporary_ = pattern;
  setPending(temporary_);
  // The replacement keeps the permissions (and, for root, the owner) of what it replaces.
  mode_t mode = 0;
  if (exists) {
    mode = info.st_mode & 07777;
    if (geteuid() == 0 && fchown(fd_, info.st_uid, info.st_gid) != 0) {
      mode &= 0777;
    }
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  if (fchmod(fd_, mode) != 0) {
    error = cannot + std::strerror(errno);
    discard();
    return false;
  }
  return true;
}

bool OutputFile::commit(std::string& error) {
  if (temporary_.empty()) {
    return true;  // standard output
  }
  const bool written = fsync(fd_) == 0 && close(fd_) == 0;
  fd_ = -1;
  if (!written || rename(temporary_.c_str(), destination_.c_str()) != 0) {
    error = "cannot write " + path_ + ": " + std::strerror(errno);
    discard();
    return false;
  }
  temporary_.clear();
  pendingTemporary[0] = '\0';
  return true;
}
