// The libraries are kept from writing and from starting a bus daemon, but a
// session bus the session has is left alone.

#include "screens/library_settings.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace tanvorel {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for the life of the object.
class EnvironmentVariable {
 public:
  // The earlier value, if any, is saved so the destructor puts it back; a nullopt value unsets the
  // variable for the object's life.
  EnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvironmentVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller here passes a
  // string literal.
  const char* name_;
  std::optional<std::string> old_;
};

std::string Get(const char* name) {
  const char* value = std::getenv(name);
  // "(unset)" tells an unset variable apart from an empty one, which the last case relies on.
  return value != nullptr ? value : "(unset)";
}

TEST(LibrarySettings, NoShaderCacheAndNoBusDaemonUnlessTheSessionHasABus) {
  const fs::path runtime = fs::temp_directory_path() / ("tanvorel-runtime-" + std::to_string(::getpid()));
  fs::create_directories(runtime / "with-bus");
  fs::create_directories(runtime / "without-bus");
  // A socket named "bus", as a systemd user session has one.
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string busPath = (runtime / "with-bus" / "bus").string();
  // sun_path has a fixed size and strcpy also writes the terminating null, hence strictly less.
  ASSERT_LT(busPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, busPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

  struct Case {
    const char* name;
    std::optional<std::string> bus, runtimeFolder;
    std::string busAfter;
  };
  // An empty address counts as no address; a named address is kept as it is; a bus socket in the
  // runtime folder leaves the variable unset; otherwise the bus becomes "disabled:".
  const Case cases[] = {
      {"no bus anywhere", std::nullopt, std::nullopt, "disabled:"},
      {"an empty address", std::string(""), std::nullopt, "disabled:"},
      {"a runtime folder without a bus", std::nullopt, (runtime / "without-bus").string(), "disabled:"},
      {"a bus named", std::string("unix:path=/run/user/1000/bus"), std::nullopt, "unix:path=/run/user/1000/bus"},
      {"a bus in the runtime folder", std::nullopt, (runtime / "with-bus").string(), "(unset)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnvironmentVariable bus("DBUS_SESSION_BUS_ADDRESS", c.bus);
    EnvironmentVariable folder("XDG_RUNTIME_DIR", c.runtimeFolder);
    // The shader variable is cleared first, so a "1" afterwards can only come from
    // KeepLibrariesFromWriting; the three objects restore their variables at the end of each
    // iteration, before the next case.
    EnvironmentVariable shaders("QT_DISABLE_SHADER_DISK_CACHE", std::nullopt);
    KeepLibrariesFromWriting();
    EXPECT_EQ(Get("DBUS_SESSION_BUS_ADDRESS"), c.busAfter);
    EXPECT_EQ(Get("QT_DISABLE_SHADER_DISK_CACHE"), "1");
  }
  ::close(sock);
  // Also deletes the socket's file, which close does not remove.
  fs::remove_all(runtime);
}

}  // namespace
}  // namespace tanvorel
