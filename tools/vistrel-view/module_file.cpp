#include "module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The most of one section that is read: a module's symbol and string tables are kilobytes, so
// a file that claims more is not one, and reading it whole would cost its size.
const std::uint64_t kMaxSectionBytes = std::uint64_t(16) << 20;

// offset and size lie inside a file of total bytes, without overflowing.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t total) {
  return offset <= total && size <= total - offset;
}

template <typename T>
T at(const std::vector<unsigned char>& bytes, std::uint64_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::string sameNameSo(const std::string& path) {
  const std::string name =
      path.substr(path.find('/') == std::string::npos ? 0 : path.rfind('/') + 1);
  const std::string::size_type dot = name.rfind('.');
  return (dot == std::string::npos || dot == 0 ? name : name.substr(0, dot)) + ".so";
}

}  // namespace

std::string programPath() {
  char exe[4096];
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  return length <= 0 ? std::string("/proc/self/exe")
                     : std::string(exe, static_cast<std::size_t>(length));
}

std::string programFolder() {
  const std::string path = programPath();
  return path.rfind('/') == std::string::npos || path.compare(0, 6, "/proc/") == 0
             ? "."
             : path.substr(0, path.rfind('/'));
}

std::string defaultModulePath(const std::string& moduleName) {
  return programFolder() + "/../modules/" + moduleName + ".so";
}

std::string explicitModulePath(const std::string& path) {
  return path.find('/') == std::string::npos ? "./" + path : path;
}

ModuleFile::~ModuleFile() {
  if (fd_ >= 0) {
    close(fd_);
  }
}

bool ModuleFile::open(const std::string& path, std::string& error) {
  path_ = path;
  // Checked before opening, and opened without blocking: opening a FIFO for reading waits for
  // a writer.
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    error = path + ": is a directory";
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    error = path + ": not a module file";
    return false;
  }
  const int opened = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (opened < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  fd_ = fcntl(opened, F_DUPFD_CLOEXEC, 10);
  close(opened);
  if (fd_ < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  // It may have been replaced between the two looks; from here on the descriptor is the module.
  if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = path + ": not a module file";
    return false;
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
  return true;
}

bool ModuleFile::read(std::uint64_t offset, std::uint64_t size, std::vector<unsigned char>& bytes,
                      std::string& error) const {
  bytes.resize(static_cast<std::size_t>(size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got =
        pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (got <= 0) {
      if (got < 0 && errno == EINTR)
        continue;
      error = path_ + ": " + (got < 0 ? std::strerror(errno) : "shorter than its size");
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

// A PE file: the DOS header's "MZ", and "PE\0\0" where its e_lfanew points.
bool ModuleFile::isWindowsModule(const std::vector<unsigned char>& start) const {
  if (start.size() < 0x40 || start[0] != 'M' || start[1] != 'Z') {
    return false;
  }
  const std::uint32_t peOffset = at<std::uint32_t>(start, 0x3c);
  std::vector<unsigned char> signature;
  std::string unused;
  return inside(peOffset, 4, size_) && read(peOffset, 4, signature, unused) &&
         std::memcmp(signature.data(), "PE\0\0", 4) == 0;
}

bool ModuleFile::readApiVersion(std::string& version, std::string& error) const {
  const std::string& path = path_;
  const std::uint64_t total = size_;
  std::vector<unsigned char> header;
  if (!read(0, total < sizeof(Elf64_Ehdr) ? total : sizeof(Elf64_Ehdr), header, error)) {
    return false;
  }
  if (isWindowsModule(header)) {
    error = path + ": a Windows module; vistrel-view loads the Linux build of the same name, " +
            sameNameSo(path);
    return false;
  }
  const std::string notShared = path + ": not a 64-bit little-endian shared library";
  if (total < sizeof(Elf64_Ehdr) || std::memcmp(header.data(), ELFMAG, SELFMAG) != 0 ||
      header[EI_CLASS] != ELFCLASS64 || header[EI_DATA] != ELFDATA2LSB) {
    error = notShared;
    return false;
  }
  const Elf64_Ehdr elf = at<Elf64_Ehdr>(header, 0);
  if (elf.e_type != ET_DYN || elf.e_shentsize != sizeof(Elf64_Shdr)) {
    error = notShared;
    return false;
  }
  const std::uint64_t tableBytes = std::uint64_t(elf.e_shnum) * sizeof(Elf64_Shdr);
  if (!inside(elf.e_shoff, tableBytes, total)) {
    error = path + ": cut short (its section table lies past the end of the file)";
    return false;
  }
  std::vector<unsigned char> table;
  if (!read(elf.e_shoff, tableBytes, table, error)) {
    return false;
  }
  const auto section = [&](std::uint64_t i) {
    return at<Elf64_Shdr>(table, i * sizeof(Elf64_Shdr));
  };
  const auto readable = [&](const Elf64_Shdr& s) {
    return s.sh_size <= kMaxSectionBytes && inside(s.sh_offset, s.sh_size, total);
  };
  // The dynamic symbol table is what the host's dlsym sees.
  std::uint64_t oversized = 0;
  for (std::uint64_t s = 0; s < elf.e_shnum; ++s) {
    const Elf64_Shdr symbols = section(s);
    if (symbols.sh_type != SHT_DYNSYM || symbols.sh_link >= elf.e_shnum) {
      continue;
    }
    const Elf64_Shdr names = section(symbols.sh_link);
    if (!readable(symbols) || !readable(names)) {
      oversized = std::max({oversized, symbols.sh_size, names.sh_size});
      continue;
    }
    std::vector<unsigned char> symbolBytes;
    std::vector<unsigned char> nameBytes;
    if (!read(symbols.sh_offset, symbols.sh_size, symbolBytes, error) ||
        !read(names.sh_offset, names.sh_size, nameBytes, error)) {
      return false;
    }
    for (std::uint64_t k = 0; k < symbols.sh_size / sizeof(Elf64_Sym); ++k) {
      const Elf64_Sym symbol = at<Elf64_Sym>(symbolBytes, k * sizeof(Elf64_Sym));
      static const char kName[] = "MApiVersion";
      if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= elf.e_shnum ||
          !inside(symbol.st_name, sizeof kName, names.sh_size) ||
          std::memcmp(nameBytes.data() + symbol.st_name, kName, sizeof kName) != 0) {
        continue;
      }
      const Elf64_Shdr holder = section(symbol.st_shndx);
      const std::uint64_t offset = symbol.st_value - holder.sh_addr;
      if (holder.sh_type == SHT_NOBITS || symbol.st_value < holder.sh_addr ||
          !inside(holder.sh_offset, holder.sh_size, total) ||
          !inside(offset, symbol.st_size, holder.sh_size) || symbol.st_size > 4096) {
        error = path + ": its MApiVersion lies outside the file";
        return false;
      }
      std::vector<unsigned char> text;
      if (!read(holder.sh_offset + offset, symbol.st_size, text, error)) {
        return false;
      }
      version.assign(text.begin(), std::find(text.begin(), text.end(), '\0'));
      return true;
    }
  }
  error =
      path + ": not a plug-in (it exports no MApiVersion" +
      (oversized > kMaxSectionBytes ? ", and its symbol tables claim " + std::to_string(oversized) +
                                          " bytes, more than a module's, so they were not read)"
                                    : std::string(")"));
  return false;
}
