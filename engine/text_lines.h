#pragma once
// The few text rules the side-file readers and the score share: trimming
// spaces, splitting a byte stream into lines ending in CR LF, CR or LF with a
// bound on what one line may keep, and turning a text into one line.

#include <cstddef>
#include <streambuf>
#include <string>
#include <string_view>

namespace tanvorel {

// `text` without the space characters at either end; tabs and other white
// space stay.
std::string_view TrimSpaces(std::string_view text);

// `text` as one line: each control character (C0, DEL, and the C1 controls
// as UTF-8 encodes them) becomes a single space.
std::string OneLine(std::string_view text);

// Splits a stream into lines. A line ends at CR LF, a lone CR or a lone LF;
// the last line may have no ending. Of each line at most `keep` characters
// are stored: the rest is read to the line's end and dropped, so a huge line
// costs no memory.
class LineReader {
 public:
  enum class Read {
    Line,    // a line was read (possibly empty)
    End,     // the stream ended before any character of a new line
    Failed,  // reading itself failed (the stream library threw)
  };

  explicit LineReader(std::streambuf* buf) : buf_(buf) {}

  // The next line into `line`; `cut` (when given) tells whether characters
  // beyond `keep` were dropped.
  Read Next(std::string& line, std::size_t keep, bool* cut = nullptr);

  // Bytes taken from the stream so far, line endings included.
  std::size_t BytesRead() const { return bytes_; }

 private:
  std::streambuf* buf_;
  std::size_t bytes_ = 0;
};

}  // namespace tanvorel
