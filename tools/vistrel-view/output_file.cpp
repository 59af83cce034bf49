#include "output_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "message_text.h"

namespace {

// The temporary file of this process, for the signal handler: a user's Ctrl-C must not leave it.
char pendingTemporary[PATH_MAX + 1];

// Every signal whose default action ends the process and that a handler can catch.
const int kTerminatingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGILL,   SIGTRAP,   SIGABRT,
                                   SIGBUS,  SIGFPE,  SIGUSR1, SIGSEGV,  SIGUSR2,   SIGPIPE,
                                   SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,  SIGVTALRM, SIGPROF,
                                   SIGIO,   SIGPWR,  SIGSYS,  SIGSTKFLT};

void removePendingAndDie(int signal) {
  if (pendingTemporary[0] != '\0') {
    unlink(pendingTemporary);
  }
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = SIG_DFL;
  sigaction(signal, &action, nullptr);
  // Blocked while this handler runs; delivered, with its default action, as it returns.
  raise(signal);
}

sigset_t terminatingSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal : kTerminatingSignals) {
    sigaddset(&set, signal);
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    sigaddset(&set, signal);
  }
  return set;
}

void handleTerminatingSignals() {
  const sigset_t set = terminatingSignals();
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = removePendingAndDie;
  for (int signal = 1; signal < NSIG; ++signal) {
    struct sigaction old;
    // A signal the caller ignores (nohup) stays ignored.
    if (sigismember(&set, signal) == 1 && sigaction(signal, nullptr, &old) == 0 &&
        old.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
}

std::string folderOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  return path.substr(path.find('/') == std::string::npos ? 0 : path.rfind('/') + 1);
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

bool allDigits(const std::string& text) {
  if (text.empty())
    return false;
  for (char c : text) {
    if (c < '0' || c > '9')
      return false;
  }
  return true;
}

// A name for one of this process's open descriptors (/dev/stdout, /proc/self/fd/1): what it
// names is not a file the picture can replace, and standard output is "-".
bool namesADescriptor(const std::string& path) {
  if (path == "/dev/stdin" || path == "/dev/stdout" || path == "/dev/stderr") {
    return true;
  }
  if (path.compare(0, 8, "/dev/fd/") == 0) {
    return allDigits(path.substr(8));
  }
  if (path.compare(0, 6, "/proc/") != 0) {
    return false;
  }
  const std::string::size_type fd = path.find("/fd/", 6);
  return fd != std::string::npos && allDigits(path.substr(fd + 4)) &&
         (path.substr(6, fd - 6) == "self" || allDigits(path.substr(6, fd - 6)));
}

// The kernel's own file systems, whose files no picture replaces; null for any other.
const char* kernelFileSystem(const std::string& folder) {
  struct statfs info;
  if (statfs(folder.c_str(), &info) != 0) {
    return nullptr;
  }
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0x9fa0UL:  // PROC_SUPER_MAGIC
      return "proc";
    case 0x62656572UL:  // SYSFS_MAGIC
      return "sysfs";
    default:
      return nullptr;
  }
}

std::string temporaryPattern(const std::string& destination) {
  const std::string folder = folderOf(destination);
  std::string name = nameOf(destination);
  long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
  if (longest <= 0) {
    longest = NAME_MAX;
  }
  // "." and ".XXXXXX" must fit beside the name, however long the name is.
  const std::size_t room = static_cast<std::size_t>(longest) > 8 ? longest - 8 : 1;
  if (name.size() > room) {
    name.resize(room);
  }
  return folder + "/." + name + ".XXXXXX";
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

bool OutputFile::open(const std::string& path, const std::vector<InputFile>& inputs,
                      std::string& error) {
  path_ = path;
  if (path == "-") {
    const std::string cannot = "cannot write the picture to standard output: ";
    const int flags = fcntl(STDOUT_FILENO, F_GETFL);
    if (flags < 0) {
      error = cannot + "it is closed";
      return false;
    }
    if ((flags & O_ACCMODE) == O_RDONLY) {
      error = cannot + "it is open for reading only";
      return false;
    }
    if (isatty(STDOUT_FILENO)) {
      error = cannot + "it is a terminal; redirect it to a file or a pipe";
      return false;
    }
    fd_ = STDOUT_FILENO;
    return true;
  }
  const std::string cannot = "cannot write " + shownPath(path) + ": ";
  // Follow symbolic links to the file they name, as writing through the link would.
  destination_ = path;
  struct stat info;
  bool exists = false;
  for (int links = 0;; ++links) {
    if (namesADescriptor(destination_)) {
      error = cannot +
              (destination_ != path ? "it leads to " + shownPath(destination_) + ", " : "") +
              "a name for an open descriptor, not a file; for standard output use --output -";
      return false;
    }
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
  const std::string itsTarget =
      destination_ != path ? "its target " + shownPath(destination_) + " is " : "it is ";
  if (exists && !S_ISREG(info.st_mode)) {
    error = cannot + itsTarget + kindOf(info.st_mode);
    return false;
  }
  if (exists) {
    for (const InputFile& input : inputs) {
      struct stat same;
      const int looked = input.fd >= 0 ? fstat(input.fd, &same) : stat(input.path.c_str(), &same);
      if (looked == 0 && same.st_dev == info.st_dev && same.st_ino == info.st_ino) {
        error = cannot + itsTarget + input.what + " (" + shownPath(input.path) + ")";
        return false;
      }
    }
  }
  const std::string folder = folderOf(destination_);
  if (const char* system = kernelFileSystem(folder)) {
    error = cannot + "its folder " + shownPath(folder) + " is in the kernel's " + system +
            " file system, where no picture can be written";
    return false;
  }
  std::string pattern = temporaryPattern(destination_);
  // No signal between creating the file and noting it for the handler.
  handleTerminatingSignals();
  const sigset_t signals = terminatingSignals();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &signals, &previous);
  fd_ = mkostemp(&pattern[0], O_CLOEXEC);
  const int created = errno;
  if (fd_ >= 0 && pattern.size() <= PATH_MAX) {
    std::memcpy(pendingTemporary, pattern.c_str(), pattern.size() + 1);
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  if (fd_ < 0) {
    error = cannot + "cannot create a file in its folder " + shownPath(folder) + " (" +
            std::strerror(created) + ")";
    if (created == EACCES || created == EPERM || created == EROFS) {
      error +=
          ", which replacing it needs: the picture is written beside it and renamed into "
          "place";
    }
    return false;
  }
  temporary_ = pattern;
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
    error = "cannot write " + shownPath(path_) + ": " + std::strerror(errno);
    discard();
    return false;
  }
  temporary_.clear();
  pendingTemporary[0] = '\0';
  return true;
}
