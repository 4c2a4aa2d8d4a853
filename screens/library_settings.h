#pragma once
// The game writes nothing on disk and leaves nothing running. Two libraries
// it uses would do both on a first run unless told not to: Qt keeps compiled
// shaders of the video's OpenGL path in ~/.cache/qtshadercache-*, and D-Bus,
// asked for a session bus where the session has none, starts a bus daemon
// of its own ("autolaunch") that outlives the game and writes ~/.dbus.

namespace tanvorel {

// Call first thing in main, before the application object exists. Turns
// off Qt's shader disk cache, and D-Bus's autolaunch where the session has
// no bus: none named in DBUS_SESSION_BUS_ADDRESS and none in its runtime
// folder. A session that has one keeps it: screen readers talk over it.
void KeepLibrariesFromWriting();

}  // namespace tanvorel
