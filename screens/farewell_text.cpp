#include "screens/farewell_text.h"

#include <algorithm>
#include <sstream>

#include "engine/text_lines.h"
#include "table/side_files.h"

namespace tanvorel {

bool IsEndLine(const std::string& line) { return TrimSpaces(line) == "End"; }

namespace {

bool HasVisibleText(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c > ' ' && c != 0x7f; });
}

// Of a line longer than the room left in the message, this much more is kept
// so that a long line of spaces around "End" is still known as the end.
constexpr std::size_t kEndLineSlack = 4096;

}  // namespace

FarewellText ReadFarewell(std::istream& in) {
  FarewellText result;
  result.fileRead = true;
  LineReader reader(in.rdbuf());
  std::string line;
  bool firstLine = true;
  for (;;) {
    const std::size_t room = kMaxFarewellBytes - result.message.size();
    bool cut = false;
    // A read error (a failing disk, say) ends the file there, like its end.
    if (reader.Next(line, room + kEndLineSlack, &cut) != LineReader::Read::Line) break;
    // A UTF-8 byte order mark is how some editors start a text file; it is
    // not part of the first line.
    if (firstLine && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    firstLine = false;
    if (!cut && IsEndLine(line)) {
      result.foundEnd = true;
      return result;
    }
    // Each line costs its carriage return as well: both count against the cap.
    if (line.size() + 1 > room || cut) {
      result.message += '\r';
      result.message += line;
      result.message.resize(kMaxFarewellBytes);
      result.truncated = true;
      return result;
    }
    result.message += '\r';
    result.message += line;
  }
  return result;
}

FarewellText ReadFarewellFile(const std::filesystem::path& file) {
  return FarewellFromFile(ReadSideFile(file, kMaxFarewellFileBytes));
}

FarewellText FarewellFromFile(const SideFileBytes& bytes) {
  if (!bytes.ok()) {
    FarewellText missing;
    missing.message = kDefaultFarewell;
    return missing;
  }
  std::istringstream in(bytes.bytes);
  FarewellText text = ReadFarewell(in);
  if (!text.foundEnd && !HasVisibleText(text.message)) text.message = kDefaultFarewell;
  return text;
}

}  // namespace tanvorel
