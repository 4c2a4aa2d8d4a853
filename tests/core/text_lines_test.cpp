// The shared text rules: trimming spaces, one-line texts, line splitting.

#include "engine/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tanvorel {
namespace {

TEST(TextLines, TrimSpacesRemovesOnlySpacesAtTheEnds) {
  // Only the space character is trimmed: a leading tab stays, and a string of nothing but spaces
  // becomes empty.
  EXPECT_EQ(TrimSpaces("  End  "), "End");
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(TrimSpaces(""), "");
  EXPECT_EQ(TrimSpaces("\tEnd "), "\tEnd");
  EXPECT_EQ(TrimSpaces(" No Ball "), "No Ball");
}

TEST(TextLines, OneLineTurnsEachControlCharacterIntoOneSpace) {
  struct Case {
    std::string text, line;
  };
  const Case cases[] = {
      {"a\rb\nc\td", "a b c d"},
      {std::string("nul\0here", 8), "nul here"},
      {"del\x7f", "del "},
      {"next\xc2\x85line", "next line"},          // U+0085, a C1 control
      {"caf\xc3\xa9 \xc2\xa0ok", "caf\xc3\xa9 \xc2\xa0ok"},  // é and a no-break space stay
      {"cut at the end\xc2", "cut at the end\xc2"},
  };
  for (const Case& c : cases) EXPECT_EQ(OneLine(c.text), c.line);
}

TEST(TextLines, LinesEndAtCrLfCrOrLfAndKeepAtMostTheirBound) {
  std::istringstream in("one\r\ntwo\rthree\n\nlong line here\r\n\rlast");
  LineReader reader(in.rdbuf());
  std::vector<std::string> lines;
  std::vector<bool> cuts;
  std::string line;
  bool cut = false;
  // With a bound of 5, "long line here" yields "long " with cut set, and the rest of that line is
  // dropped. "\r\n" ends one line, so the "\r" after it ends a second, empty line.
  while (reader.Next(line, 5, &cut) == LineReader::Read::Line) {
    lines.push_back(line);
    cuts.push_back(cut);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three", "", "long ", "", "last"}));
  EXPECT_EQ(cuts, (std::vector<bool>{false, false, false, false, true, false, false}));
  // BytesRead counts every byte taken from the stream, those dropped past the bound included.
  EXPECT_EQ(reader.BytesRead(), in.str().size());
  EXPECT_EQ(reader.Next(line, 5), LineReader::Read::End);
}

}  // namespace
}  // namespace tanvorel
