/*
 * Checks, once per process, whether GStreamer can start and has every element that
 * MediaElementsNeeded names. MediaBackEnd keeps Probe's answer in a function-local static, so
 * every later call returns the same result. Probe sets usable only when no failure reason was
 * recorded.
 */
#include "screens/view/media_support.h"

#include <gst/gst.h>

namespace tanvorel {

const std::vector<std::string>& MediaElementsNeeded() {
  static const std::vector<std::string> names = {
      // GStreamer's own core elements.
      "queue", "tee", "identity", "input-selector", "capsfilter",
      // GStreamer's base plug-ins: decoding, conversion, volume.
      "uridecodebin", "decodebin", "typefind", "audioconvert", "audioresample", "volume", "videoconvert",
      "videoscale",
  };
  return names;
}

namespace {

MediaSupport Probe() {
  MediaSupport support;
  GError* error = nullptr;
  // No arguments: the game takes none, and GStreamer's options stay its own.
  if (!gst_init_check(nullptr, nullptr, &error)) {
    support.reason = std::string("GStreamer does not start: ") + (error && error->message ? error->message : "unknown error");
    if (error) g_error_free(error);
    return support;
  }
  GstRegistry* registry = gst_registry_get();
  for (const std::string& name : MediaElementsNeeded()) {
    GstPluginFeature* feature = gst_registry_find_feature(registry, name.c_str(), GST_TYPE_ELEMENT_FACTORY);
    if (feature) {
      // Only whether the feature exists matters, so the reference the lookup returned is released
      // at once.
      gst_object_unref(feature);
      continue;
    }
    // Each missing name is appended, and the first one gets a prefix. With two missing, the reason
    // reads "missing GStreamer elements: tee, volume".
    support.reason += (support.reason.empty() ? "missing GStreamer elements: " : ", ") + name;
  }
  support.usable = support.reason.empty();
  return support;
}

}  // namespace

const MediaSupport& MediaBackEnd() {
  static const MediaSupport support = Probe();
  return support;
}

}  // namespace tanvorel
