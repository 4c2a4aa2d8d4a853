/*
 * TrimSpaces and OneLine are pure text helpers. LineReader pulls bytes one at a time from a
 * streambuf, counts each byte it takes, stores at most keep characters per line and reports Line,
 * End or Failed.
 */
#include "engine/text_lines.h"

namespace tanvorel {

std::string_view TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Empty or all-space text gives an empty view.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string OneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      line += ' ';
    } else if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      line += ' ';  // U+0080 to U+009F
      ++i;
    } else {
      line += static_cast<char>(c);
    }
  }
  return line;
}

LineReader::Read LineReader::Next(std::string& line, std::size_t keep, bool* cut) {
  line.clear();
  if (cut != nullptr) *cut = false;
  if (buf_ == nullptr) return Read::Failed;
  constexpr int kEof = std::char_traits<char>::eof();
  bool any = false;
  try {
    for (;;) {
      const int c = buf_->sbumpc();
      // A last line with no ending is still returned as Line.
      if (c == kEof) return any ? Read::Line : Read::End;
      ++bytes_;
      any = true;
      if (c == '\n') return Read::Line;
      if (c == '\r') {
        // sgetc peeks without consuming, so CR LF counts as one ending and a lone CR leaves the
        // next byte alone.
        if (buf_->sgetc() == '\n') {
          buf_->sbumpc();
          ++bytes_;
        }
        return Read::Line;
      }
      if (line.size() < keep) {
        line.push_back(static_cast<char>(c));
      } else if (cut != nullptr) {
        *cut = true;
      }
    }
  } catch (...) {
    // Exceptions from the streambuf become Failed; line may hold a partial line.
    return Read::Failed;
  }
}

}  // namespace tanvorel
