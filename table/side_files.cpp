#include "table/side_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace tanvorel {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// An entry of `folder` named `name` in any letter case; the exact name wins.
fs::path FindEntry(const fs::path& folder, const std::string& name, bool wantFolder) {
  std::error_code ec;
  const fs::path exact = folder / name;
  if (wantFolder ? fs::is_directory(exact, ec) : fs::exists(exact, ec)) return exact;
  const std::string wanted = Lower(name);
  fs::directory_iterator it(folder, ec);
  if (ec) return {};
  for (const fs::directory_entry& entry : it) {
    if (Lower(entry.path().filename().string()) != wanted) continue;
    if (wantFolder && !entry.is_directory(ec)) continue;
    return entry.path();
  }
  return {};
}

}  // namespace

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path();
  return fs::current_path(ec);
}

fs::path FindDetailsFolder(const fs::path& programFolder) {
  if (fs::path beside = FindEntry(programFolder, "Details", true); !beside.empty()) return beside;
  // Installed: <prefix>/bin goes with <prefix>/share/tanvorel, and a game
  // installed the Debian way, in <prefix>/games, with <prefix>/share/games/tanvorel.
  const std::string folderName = Lower(programFolder.filename().string());
  fs::path data;
  if (folderName == "bin") data = programFolder.parent_path() / "share" / "tanvorel";
  if (folderName == "games") data = programFolder.parent_path() / "share" / "games" / "tanvorel";
  if (!data.empty()) {
    if (fs::path installed = FindEntry(data, "Details", true); !installed.empty()) return installed;
  }
  return {};
}

fs::path SideFile(const fs::path& programFolder, const std::string& name) {
  const fs::path folder = FindDetailsFolder(programFolder);
  if (folder.empty()) return programFolder / "Details" / name;
  if (fs::path file = FindEntry(folder, name, false); !file.empty()) return file;
  return folder / name;
}

bool IsRegularSideFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

namespace {

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

std::string NotAFileReason(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec && fs::is_symlink(fs::symlink_status(path, ec))) return "a link that leads nowhere or in a loop";
  switch (status.type()) {
    case fs::file_type::not_found: return "no such file";
    case fs::file_type::directory: return "it is a folder";
    case fs::file_type::fifo: return "it is a named pipe, not a file";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device, not a file";
    case fs::file_type::socket: return "it is a socket, not a file";
    default: return "it is not a regular file";
  }
}

}  // namespace

SideFileBytes ReadSideFile(const fs::path& path, std::size_t maxBytes) {
  SideFileBytes result;
  // First look without opening: opening a device can have effects of its own.
  if (!IsRegularSideFile(path)) {
    result.why = NotAFileReason(path);
    return result;
  }
  // Then open without waiting (a pipe put in its place meanwhile opens at
  // once instead of waiting for a writer) and look again at what was opened.
  Descriptor file;
  file.fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (file.fd < 0) {
    const int error = errno;
    result.why = error == ENOENT || error == ELOOP || error == ENOTDIR ? NotAFileReason(path) : std::strerror(error);
    return result;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.why = "it is not a regular file";
    return result;
  }
  const auto expected = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
  result.bytes.resize(std::min(expected, maxBytes));
  std::size_t got = 0;
  // Read one byte beyond the bound to know whether there is more.
  char probe = 0;
  for (;;) {
    const bool intoProbe = got == result.bytes.size();
    if (intoProbe && got >= maxBytes) {
      const ssize_t n = ::read(file.fd, &probe, 1);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      result.cut = n > 0;
      break;
    }
    if (intoProbe) result.bytes.resize(std::min(maxBytes, got + 4096));  // the file grew
    const ssize_t n = ::read(file.fd, result.bytes.data() + got, result.bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.status = SideFileBytes::Status::Failed;
      result.why = std::string("reading failed: ") + std::strerror(errno);
      result.bytes.clear();
      return result;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  result.bytes.resize(got);
  result.status = SideFileBytes::Status::Read;
  return result;
}

}  // namespace tanvorel
