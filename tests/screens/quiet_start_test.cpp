// Which of Qt's messages a start without a sound server keeps off stderr:
// the fallbacks of a normal start, and nothing else.

#include <gtest/gtest.h>

#include <QString>

#include "screens/view/quiet_start.h"

namespace tanvorel {
namespace {

TEST(QuietStart, OnlyTheFallbacksOfANormalStartAreKeptOffStderr) {
  struct Case {
    QtMsgType type;
    const char* category;
    const char* message;
    bool noise;
  };
  const Case cases[] = {
      // Measured on a start with no XDG_RUNTIME_DIR and no PulseAudio server.
      {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'", true},
      {QtWarningMsg, "default", "PulseAudioService: pa_context_connect() failed", true},
      {QtWarningMsg, "qt.multimedia.player", "Warning: \"Failed to connect: Connection refused\"", true},
      // Measured under the offscreen platform: no GPU path for the video.
      {QtDebugMsg, "default", "QRhi* initializeRHI(QRhi*) : No RHI backend.  Using CPU conversion.", true},
      // Real trouble still reaches stderr.
      {QtWarningMsg, "default", "QStandardPaths: wrong permissions on runtime directory /run/user/0", false},
      {QtWarningMsg, "qt.multimedia.player", "Warning: \"No decoder available for type 'video/x-msvideo'.\"", false},
      {QtWarningMsg, "qt.qpa.xcb", "could not connect to display", false},
      {QtWarningMsg, "qt.qpa.xcb", "PulseAudioService: pa_context_connect() failed", false},
      {QtCriticalMsg, "default", "PulseAudioService: pa_context_connect() failed", false},
      {QtFatalMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set", false},
      {QtWarningMsg, "default", "QPainter::begin: Paint device returned engine == 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(IsStartUpNoise(c.type, c.category, QString::fromUtf8(c.message)), c.noise);
  }
}

TEST(QuietStart, OnlyQtsOwnVideoSinkBeingReplacedIsKeptFromGStreamersLog) {
  const char* replaced =
      "\nTrying to dispose element qgstvideorenderersink0, but it is in READY instead of the NULL state.\n"
      "You need to explicitly set elements to the NULL state before\ndropping the final reference, to allow "
      "them to clean up.\n";
  struct Case {
    const char* domain;
    const char* message;
    bool noise;
  };
  const Case cases[] = {
      {"GStreamer", replaced, true},
      // Any other element, state or domain is real trouble.
      {"GStreamer", "\nTrying to dispose element pipeline0, but it is in PAUSED instead of the NULL state.\n", false},
      {"GStreamer", "\nTrying to dispose element qgstvideorenderersink0, but it is in PLAYING instead of the NULL state.\n",
       false},
      {"GStreamer", "gst_element_link_pads_full: assertion 'GST_IS_ELEMENT (src)' failed", false},
      {"GLib-GObject", replaced, false},
      {nullptr, replaced, false},
      {"GStreamer", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message ? c.message : "(null)");
    EXPECT_EQ(IsMediaBackEndNoise(c.domain, c.message), c.noise);
  }
}

}  // namespace
}  // namespace tanvorel
