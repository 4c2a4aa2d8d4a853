#include "screens/library_settings.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace tanvorel {

namespace {

// The session bus a program finds without being told its address: the
// socket "bus" in the session's runtime folder, as a systemd user session
// provides it.
bool RuntimeFolderHasABus() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return false;
  struct stat info {};
  return ::stat((std::string(runtime) + "/bus").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

void KeepLibrariesFromWriting() {
  setenv("QT_DISABLE_SHADER_DISK_CACHE", "1", 1);
  // An address D-Bus cannot connect to: a program asking for the session bus
  // is told there is none instead of having a daemon started for it.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if ((bus == nullptr || *bus == '\0') && !RuntimeFolderHasABus()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace tanvorel
