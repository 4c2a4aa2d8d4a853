#include "screens/view/quiet_start.h"

#include <QString>
#include <cstring>

namespace tanvorel {

namespace {

QtMessageHandler previousHandler = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsStartUpNoise(type, context.category, message)) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

bool IsStartUpNoise(QtMsgType type, const char* category, const QString& message) {
  if (type != QtWarningMsg && type != QtInfoMsg && type != QtDebugMsg) return false;
  const bool plain = category == nullptr || std::strcmp(category, "default") == 0;
  // No XDG_RUNTIME_DIR: Qt falls back to a folder of its own.
  if (plain && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set")) return true;
  // No PulseAudio server: Qt's list of audio devices stays empty...
  if (plain && message.startsWith("PulseAudioService: ")) return true;
  // ...and GStreamer's automatic output, finding no server to connect to,
  // moves on to the next output it can use.
  if (category != nullptr && std::strncmp(category, "qt.multimedia", 13) == 0 &&
      message.contains("Failed to connect: ")) {
    return true;
  }
  // No GPU path for the video (a headless or remote display): frames are
  // converted on the CPU instead.
  if (plain && message.contains("No RHI backend")) return true;
  return false;
}

void QuietenStartUp() { previousHandler = qInstallMessageHandler(Handle); }

}  // namespace tanvorel
