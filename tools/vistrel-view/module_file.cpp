#include "module_file.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A module is a few megabytes at most; anything far larger is not one.
const off_t kMaxModuleBytes = off_t(1) << 30;

// offset and size lie inside a buffer of total bytes, without overflowing.
bool inside(std::uint64_t offset, std::uint64_t size, std::uint64_t total) {
  return offset <= total && size <= total - offset;
}

bool readWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    error = path + ": " + std::strerror(errno);
    close(fd);
    return false;
  }
  if (!S_ISREG(info.st_mode) || info.st_size > kMaxModuleBytes) {
    error = path + (S_ISDIR(info.st_mode) ? ": is a directory" : ": not a module file");
    close(fd);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + done, bytes.size() - done);
    if (got <= 0) {
      if (got < 0 && errno == EINTR)
        continue;
      error = path + ": " + (got < 0 ? std::strerror(errno) : "shorter than its size");
      close(fd);
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  close(fd);
  return true;
}

template <typename T>
T at(const std::vector<unsigned char>& bytes, std::uint64_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

}  // namespace

std::string programFolder() {
  char exe[4096];
  const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length <= 0) {
    return ".";
  }
  const std::string path(exe, static_cast<std::size_t>(length));
  return path.substr(0, path.rfind('/'));
}

std::string defaultModulePath(const std::string& moduleName) {
  return programFolder() + "/../modules/" + moduleName + ".so";
}

std::string explicitModulePath(const std::string& path) {
  return path.find('/') == std::string::npos ? "./" + path : path;
}

bool readModuleApiVersion(const std::string& path, std::string& version, std::string& error) {
  std::vector<unsigned char> bytes;
  if (!readWholeFile(path, bytes, error)) {
    return false;
  }
  const std::uint64_t total = bytes.size();
  const std::string notShared = path + ": not a 64-bit little-endian shared library";
  if (total < sizeof(Elf64_Ehdr) || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0 ||
      bytes[EI_CLASS] != ELFCLASS64 || bytes[EI_DATA] != ELFDATA2LSB) {
    error = notShared;
    return false;
  }
  const Elf64_Ehdr header = at<Elf64_Ehdr>(bytes, 0);
  if (header.e_type != ET_DYN || header.e_shentsize != sizeof(Elf64_Shdr)) {
    error = notShared;
    return false;
  }
  if (!inside(header.e_shoff, std::uint64_t(header.e_shnum) * sizeof(Elf64_Shdr), total)) {
    error = path + ": cut short (its section table lies past the end of the file)";
    return false;
  }
  const auto section = [&](std::uint64_t i) {
    return at<Elf64_Shdr>(bytes, header.e_shoff + i * sizeof(Elf64_Shdr));
  };
  // The dynamic symbol table is what the host's dlsym sees.
  for (std::uint64_t s = 0; s < header.e_shnum; ++s) {
    const Elf64_Shdr symbols = section(s);
    if (symbols.sh_type != SHT_DYNSYM || symbols.sh_link >= header.e_shnum ||
        !inside(symbols.sh_offset, symbols.sh_size, total)) {
      continue;
    }
    const Elf64_Shdr names = section(symbols.sh_link);
    if (!inside(names.sh_offset, names.sh_size, total)) {
      continue;
    }
    for (std::uint64_t k = 0; k < symbols.sh_size / sizeof(Elf64_Sym); ++k) {
      const Elf64_Sym symbol = at<Elf64_Sym>(bytes, symbols.sh_offset + k * sizeof(Elf64_Sym));
      static const char kName[] = "MApiVersion";
      if (symbol.st_shndx == SHN_UNDEF || symbol.st_shndx >= header.e_shnum ||
          !inside(symbol.st_name, sizeof kName, names.sh_size) ||
          std::memcmp(bytes.data() + names.sh_offset + symbol.st_name, kName, sizeof kName) != 0) {
        continue;
      }
      const Elf64_Shdr holder = section(symbol.st_shndx);
      const std::uint64_t offset = symbol.st_value - holder.sh_addr;
      if (holder.sh_type == SHT_NOBITS || symbol.st_value < holder.sh_addr ||
          !inside(holder.sh_offset, holder.sh_size, total) ||
          !inside(offset, symbol.st_size, holder.sh_size)) {
        error = path + ": its MApiVersion lies outside the file";
        return false;
      }
      const char* text = reinterpret_cast<const char*>(bytes.data() + holder.sh_offset + offset);
      version.assign(text, strnlen(text, symbol.st_size));
      return true;
    }
  }
  error = path + ": not a plug-in (it exports no MApiVersion)";
  return false;
}
