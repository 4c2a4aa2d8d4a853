// The program ends when its last window is gone, also when another X client
// destroys that window outright (not the window manager's polite close).
// Runs the real program on the display it is given (ctest runs it under
// fresh_xvfb.sh, on an X server of its own) and destroys its window from
// here, a separate client.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace tanvorel::testing {
namespace {

using Clock = std::chrono::steady_clock;

// True when the process `shown` is `pid` or a child of it: the program's
// splash plays in a process of its own, which the program starts.
bool OfProgram(pid_t shown, pid_t pid) {
  if (shown == pid) return true;
  std::FILE* stat = std::fopen(("/proc/" + std::to_string(shown) + "/stat").c_str(), "r");
  if (stat == nullptr) return false;
  char line[512] = {};
  const bool read = std::fgets(line, sizeof line, stat) != nullptr;
  std::fclose(stat);
  // pid (name) state ppid ...; the name may hold spaces and parentheses.
  const char* close = read ? std::strrchr(line, ')') : nullptr;
  int parent = 0;
  return close != nullptr && std::sscanf(close + 1, " %*c %d", &parent) == 1 && parent == pid;
}

// The X connection and the one atom the search needs.
class Display {
 public:
  Display() : connection_(xcb_connect(nullptr, nullptr)) {}
  ~Display() { xcb_disconnect(connection_); }
  bool ok() const { return xcb_connection_has_error(connection_) == 0; }
  xcb_connection_t* get() const { return connection_; }

  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root; }

  xcb_atom_t Atom(const char* name) const {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
  }

  // The shown top-level windows (children of the root: there is no window
  // manager to reparent them) whose _NET_WM_PID is `pid` or a child of it.
  std::vector<xcb_window_t> ShownWindowsOf(pid_t pid) const {
    std::vector<xcb_window_t> found;
    const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection_, xcb_query_tree(connection_, Root()), nullptr);
    if (tree == nullptr) return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
      const xcb_window_t window = children[i];
      xcb_get_window_attributes_reply_t* attributes =
          xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window), nullptr);
      const bool shown = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
      std::free(attributes);
      if (!shown) continue;
      xcb_get_property_reply_t* property = xcb_get_property_reply(
          connection_, xcb_get_property(connection_, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
      if (property != nullptr && xcb_get_property_value_length(property) == 4 &&
          OfProgram(static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(property))), pid))
        found.push_back(window);
      std::free(property);
    }
    std::free(tree);
    return found;
  }

 private:
  xcb_connection_t* connection_;
};

// The exit status of `pid` once it has ended, or nothing if it is still
// running after `bound`.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds bound) {
  const auto deadline = Clock::now() + bound;
  while (Clock::now() < deadline) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

TEST(WindowGone, DestroyingTheLastWindowFromOutsideEndsTheProgram) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display (ctest runs this on an Xvfb of its own)";
  Display display;
  ASSERT_TRUE(display.ok());

  // Built with the sanitizers, the program keeps its leak check off: the
  // media libraries hold allocations to the end, which it cannot tell from
  // leaks (as in the test binaries that play media).
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options = std::string(asan != nullptr ? asan : "") + (asan != nullptr && *asan ? ":" : "") + "detect_leaks=0";
  setenv("ASAN_OPTIONS", options.c_str(), 1);

  char program[] = TANVOREL_PROGRAM;
  char* argv[] = {program, nullptr};
  pid_t pid = 0;
  ASSERT_EQ(::posix_spawn(&pid, program, nullptr, nullptr, argv, environ), 0);

  // The splash, the program's only window while its videos play (shown by
  // the splash's own process).
  std::vector<xcb_window_t> windows;
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (windows.empty() && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    windows = display.ShownWindowsOf(pid);
  }
  if (windows.size() != 1) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    FAIL() << "expected the splash as the one window of the program, found " << windows.size();
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the media are playing

  xcb_destroy_window(display.get(), windows.front());
  xcb_flush(display.get());

  const std::optional<int> status = WaitForExit(pid, std::chrono::seconds(10));
  if (!status) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    FAIL() << "the program was still running 10 s after its last window was destroyed";
  }
  EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace tanvorel::testing
