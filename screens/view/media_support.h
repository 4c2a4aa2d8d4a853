#pragma once
// Whether the media back end can make players on this machine. Qt's
// GStreamer back end builds each player from GStreamer elements; when the
// plug-ins that hold them are missing (GStreamer's base plug-ins are not
// pulled in by Qt's multimedia package) it crashes inside the player's
// constructor. So the splash asks first, and makes no player at all when the
// answer is no: it then shows its slides without video and music.

#include <string>
#include <vector>

namespace tanvorel {

// The GStreamer elements the back end builds its video and music players
// from, by factory name.
const std::vector<std::string>& MediaElementsNeeded();

struct MediaSupport {
  bool usable = false;
  // Why not, for tests and diagnostics: GStreamer would not start, or the
  // names of the missing elements.
  std::string reason;
};

// Asks GStreamer once, on first use (starting it if need be), and keeps the
// answer for the life of the program.
const MediaSupport& MediaBackEnd();

}  // namespace tanvorel
