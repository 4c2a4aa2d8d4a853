#pragma once
// Side files in every shape a player's folder may hold them — a named pipe
// with no writer, a link to a device, a folder, a link loop, a dangling
// link — and a way to run a reader on one in a child process with a time
// bound, so that a reader that blocks or reads without end fails the test
// instead of hanging it.

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tanvorel::testing {

// Runs `work` in a child process and returns the text it produced, or
// nothing when it did not finish within `bound` (the child is then killed).
inline std::optional<std::string> RunWithin(std::chrono::milliseconds bound, const std::function<std::string()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(fds[0]);
    const std::string out = work();
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + bound;
  bool finished = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buf[4096];
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n <= 0) {
      finished = true;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  if (!finished) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!finished || !WIFEXITED(status)) return std::nullopt;
  return out;
}

// The side files that are not regular files, made in `dir`, by name.
struct OddSideFile {
  std::string what;
  std::filesystem::path path;
};

inline std::vector<OddSideFile> MakeOddSideFiles(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  std::vector<OddSideFile> odd;
  odd.push_back({"missing", dir / "missing.ini"});
  fs::create_directories(dir / "folder.ini");
  odd.push_back({"folder", dir / "folder.ini"});
  if (::mkfifo((dir / "pipe.ini").c_str(), 0600) == 0) odd.push_back({"named pipe, no writer", dir / "pipe.ini"});
  std::error_code ec;
  fs::create_symlink("/dev/zero", dir / "zero.ini", ec);
  if (!ec) odd.push_back({"link to an endless device", dir / "zero.ini"});
  fs::create_symlink("/dev/null", dir / "null.ini", ec);
  if (!ec) odd.push_back({"link to an empty device", dir / "null.ini"});
  fs::create_symlink("loop-b.ini", dir / "loop-a.ini", ec);
  fs::create_symlink("loop-a.ini", dir / "loop-b.ini", ec);
  odd.push_back({"link loop", dir / "loop-a.ini"});
  fs::create_symlink("nowhere.ini", dir / "dangling.ini", ec);
  odd.push_back({"dangling link", dir / "dangling.ini"});
  fs::create_symlink("pipe.ini", dir / "link-to-pipe.ini", ec);
  odd.push_back({"link to a named pipe", dir / "link-to-pipe.ini"});
  return odd;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace tanvorel::testing
