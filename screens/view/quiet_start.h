#pragma once
// A start without a sound server (no PulseAudio, no XDG_RUNTIME_DIR, as on a
// bare X session or a remote one) is a normal start: the media back end falls
// back to a silent output and plays on. Qt and its media back end still
// report each fallback on stderr; this keeps those reports off it. Anything
// else Qt has to say still goes out as before, and the game's own failures
// reach the player in its windows, as they always have.

#include <QtGlobal>

class QString;

namespace tanvorel {

// Call first thing in main, before the application object exists.
void QuietenStartUp();

// True for a message that only reports a fallback of a normal start.
bool IsStartUpNoise(QtMsgType type, const char* category, const QString& message);

// True for a message GStreamer logs through GLib that only reports Qt's
// video back end replacing its own video sink (Qt 6.4 lets go of the old
// one before shutting it down, now and then, as the video widget first
// shows). The video plays on regardless.
bool IsMediaBackEndNoise(const char* domain, const char* message);

}  // namespace tanvorel
