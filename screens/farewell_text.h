#pragma once
// The farewell text: read from its side file, line by line, up to the line
// that trims to "End". Plain C++ so that every edge case can be tested
// without a window.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <string>

#include "table/side_files.h"

namespace tanvorel {

// Shown when the farewell file is missing, or has no "End" line and nothing
// visible before the end of the file. Starts with a carriage return like
// every message read from the file.
inline constexpr const char* kDefaultFarewell =
    "\rThank you for playing Tanvorel Card Cricket.\r\rSee you at the crease again soon!";

// The message never holds more than this many bytes, carriage returns
// included, so a huge file or one that is not text at all cannot hold the
// farewell window up or fill memory: the reader stops reading there.
inline constexpr std::size_t kMaxFarewellBytes = 64 * 1024;

// The most of the file that is read. Every byte of a line and every line
// ending but the LF of a CR LF adds a byte to the message, so the cap is
// always reached before this bound: it changes nothing but the memory used.
inline constexpr std::size_t kMaxFarewellFileBytes = 4 * kMaxFarewellBytes;

struct FarewellText {
  // Carriage return + line, for each line before the "End" line; lines are
  // kept as read (untrimmed).
  std::string message;
  bool fileRead = false;   // the file could be opened
  bool foundEnd = false;   // a line trimming to "End" ended the message
  bool truncated = false;  // text was left out to keep within kMaxFarewellBytes
};

// Reads lines ending in CR LF, CR or LF (the last line may have no ending)
// until one that, with leading and trailing spaces removed, is exactly "End".
FarewellText ReadFarewell(std::istream& in);

// Reads the farewell file. A missing or unreadable file, anything that is
// not a regular file (a folder, pipe or device), or one without an "End"
// line and nothing visible in it, gives kDefaultFarewell; one without an
// "End" line gives the text read up to its end.
FarewellText ReadFarewellFile(const std::filesystem::path& file);

// The farewell from what ReadSideFile gave for the farewell file.
FarewellText FarewellFromFile(const SideFileBytes& bytes);

// True when `line` with its leading and trailing spaces removed is "End".
bool IsEndLine(const std::string& line);

}  // namespace tanvorel
