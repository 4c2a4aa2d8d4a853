#include "screens/library_settings.h"

#include <cstdlib>

namespace tanvorel {

void KeepLibrariesFromWriting() {
  setenv("QT_DISABLE_SHADER_DISK_CACHE", "1", 1);
  // An address D-Bus cannot connect to: a program asking for the session bus
  // is told there is none instead of having a daemon started for it.
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus == nullptr || *bus == '\0') setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

}  // namespace tanvorel
