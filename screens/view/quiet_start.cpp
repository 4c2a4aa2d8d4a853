#include "screens/view/quiet_start.h"

#include <QString>
#include <cstring>
#include <glib.h>

namespace tanvorel {

namespace {

QtMessageHandler previousHandler = nullptr;

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsStartUpNoise(type, context.category, message)) return;
  if (previousHandler) previousHandler(type, context, message);
}

void HandleGStreamerLog(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data) {
  if (IsMediaBackEndNoise(domain, message)) return;
  g_log_default_handler(domain, level, message, data);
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

bool IsMediaBackEndNoise(const char* domain, const char* message) {
  if (domain == nullptr || message == nullptr || std::strcmp(domain, "GStreamer") != 0) return false;
  return std::strstr(message, "Trying to dispose element qgstvideorenderersink") != nullptr &&
         std::strstr(message, "but it is in READY instead of the NULL state") != nullptr;
}

void QuietenStartUp() {
  previousHandler = qInstallMessageHandler(Handle);
  g_log_set_handler("GStreamer", static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING),
                    HandleGStreamerLog, nullptr);
}

}  // namespace tanvorel
