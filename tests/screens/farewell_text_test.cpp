// The farewell file: lines up to the one that trims to "End".

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

#include "screens/farewell_text.h"
#include "tests/support/side_file_cases.h"

namespace tanvorel {
namespace {

namespace fs = std::filesystem;

// Each line read becomes a carriage return followed by the line, so "a\r\nb\r\nEnd" gives
// "\ra\rb", and a blank line adds a lone "\r"; reading stops at the first line that equals "End"
// once its spaces are trimmed.
TEST(FarewellText, ReadsLinesUpToTheEndLine) {
  struct Case {
    const char* name;
    std::string file;
    std::string message;
    bool foundEnd;
  };
  // The cases fix the rules: CR LF, LF and CR all end lines, a leading byte order mark is dropped,
  // only spaces are trimmed and only for the End test, and End must match exactly in case and on
  // its own.
  const Case cases[] = {
      {"the example: each line after a carriage return", "a first sentence\r\n\r\na second sentence\r\nEnd\r\n",
       "\ra first sentence\r\ra second sentence", true},
      {"End first gives an empty message", "End\r\nnever shown\r\n", "", true},
      {"End with spaces around it ends the message", "one\r\n   End  \r\ntwo\r\n", "\rone", true},
      {"end in small letters is part of the message", "one\r\nend\r\nEnd\r\n", "\rone\rend", true},
      {"END in capitals is part of the message", "END\r\nEnd\r\n", "\rEND", true},
      {"only spaces are trimmed, not tabs", "\tEnd\r\nEnd\r\n", "\r\tEnd", true},
      {"End inside a line does not end it", "End of play\r\nEnd\r\n", "\rEnd of play", true},
      {"spaces around a line are kept", "  wide  \r\nEnd\r\n", "\r  wide  ", true},
      {"lines may end in LF alone", "a\nb\nEnd\nc\n", "\ra\rb", true},
      {"lines may end in CR alone", "a\rb\rEnd\rc", "\ra\rb", true},
      {"mixed line endings", "a\r\nb\nc\rEnd", "\ra\rb\rc", true},
      {"an End line without an ending", "a\r\nEnd", "\ra", true},
      {"a byte order mark before the first line", "\xEF\xBB\xBF" "End\r\n", "", true},
      {"markup is text like any other", "<b>bold</b>\r\nEnd\r\n", "\r<b>bold</b>", true},
      {"no End line: the text up to the end of the file", "a\r\nb\r\n", "\ra\rb", false},
      {"no End line and no last line ending", "a\r\nb", "\ra\rb", false},
      {"an empty file", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.file);
    const FarewellText text = ReadFarewell(in);
    EXPECT_EQ(text.message, c.message);
    EXPECT_EQ(text.foundEnd, c.foundEnd);
    // None of these inputs reach kMaxFarewellBytes, so truncated must stay false.
    EXPECT_FALSE(text.truncated);
  }
}

class FarewellFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name holds the process id and the test's name, so concurrent runs and separate
    // tests never share files.
    dir_ = fs::temp_directory_path() / ("tanvorel-farewell-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path Write(const std::string& bytes) {
    const fs::path file = dir_ / "farewellmessage.ini";
    // Binary mode keeps every CR and LF byte as given; the temporary stream is flushed and closed
    // at the end of this statement, before the path is read.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  fs::path dir_;
};

// A missing path, a folder, an empty file and a file of only blank or space-only lines all fall
// back to kDefaultFarewell.
TEST_F(FarewellFile, MissingOrEmptyGivesTheDefaultFarewell) {
  EXPECT_EQ(ReadFarewellFile(dir_ / "no-such-file.ini").message, kDefaultFarewell);
  EXPECT_EQ(ReadFarewellFile(dir_).message, kDefaultFarewell);  // a folder, not a file
  EXPECT_EQ(ReadFarewellFile(Write("")).message, kDefaultFarewell);
  EXPECT_EQ(ReadFarewellFile(Write("\r\n   \r\n\r\n")).message, kDefaultFarewell);
}

TEST_F(FarewellFile, WithoutAnEndLineGivesWhatWasRead) {
  // Read text without End is returned as it is, not replaced; an explicit first End line gives an
  // empty message rather than the default, unlike an empty file.
  EXPECT_EQ(ReadFarewellFile(Write("Well played.\r\nSee you soon.\r\n")).message, "\rWell played.\rSee you soon.");
  // An empty message chosen with a first End line stays empty.
  EXPECT_EQ(ReadFarewellFile(Write("End\r\n")).message, "");
}

// Huge or binary files: the reader stops reading at the cap.
TEST_F(FarewellFile, StaysBoundedWhateverTheFileHolds) {
  // The fixed seed makes the 300000 garbage bytes the same on every run.
  std::mt19937 random(7);
  std::string garbage(300000, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Every input overflows the cap once each line break counts as one "\r"; for instance the short
  // lines give two message bytes per "a\n", 524288 in all, before their End, so the message is cut
  // to exactly the cap and End is never reached.
  const Case cases[] = {
      {"many lines and no End", [] {
         std::string s;
         for (int i = 0; i < 200000; ++i) s += "Another line of the farewell\r\n";
         return s;
       }()},
      {"one line of a megabyte", std::string(1 << 20, 'x')},
      {"binary garbage", garbage},
      {"the End line beyond the cap", std::string(kMaxFarewellBytes * 2, 'y') + "\r\nEnd\r\n"},
      // Each line break adds a carriage return to the message: they count too.
      {"a word, then nothing but LF", "Bye" + std::string(1 << 20, '\n')},
      {"a word, then nothing but CR LF", [] {
         // Each CR LF is a single line break, so 2^19 of them add 2^19 carriage returns.
         std::string s = "Bye";
         for (int i = 0; i < (1 << 19); ++i) s += "\r\n";
         return s;
       }()},
      {"a word, then nothing but CR", "Bye" + std::string(1 << 20, '\r')},
      {"short lines", [] {
         std::string s;
         for (int i = 0; i < (1 << 18); ++i) s += "a\n";
         return s + "End\n";
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FarewellText text = ReadFarewellFile(Write(c.bytes));
    EXPECT_EQ(text.message.size(), kMaxFarewellBytes);
    EXPECT_TRUE(text.truncated);
    EXPECT_FALSE(text.foundEnd);
  }
}

// The cap, from both sides: the message holds at most kMaxFarewellBytes
// bytes, carriage returns included, and nothing is dropped below it.
TEST(FarewellText, TheCapHoldsAtItsEdge) {
  const std::size_t cap = kMaxFarewellBytes;
  // An empty line adds just its "\r", so count empty lines make a message of count bytes.
  auto lines = [](std::size_t count) {  // `count` empty lines: `count` carriage returns
    return std::string(count, '\n');
  };
  struct Case {
    const char* name;
    std::string file;
    std::size_t size;
    bool truncated, foundEnd;
  };
  // Worked edge: cap - 1 'x' bytes plus the leading "\r" make exactly cap bytes, so End is still
  // read; cap 'x' bytes would make cap + 1, so the message is cut, truncated is set and End is not
  // found.
  const Case cases[] = {
      {"one line filling the cap, then End", std::string(cap - 1, 'x') + "\nEnd\n", cap, false, true},
      {"one line filling the cap, no End", std::string(cap - 1, 'x'), cap, false, false},
      {"one line a byte over", std::string(cap, 'x') + "\nEnd\n", cap, true, false},
      {"line breaks filling the cap, then End", lines(cap) + "End", cap, false, true},
      {"line breaks filling the cap, no End", lines(cap), cap, false, false},
      {"one line break over", lines(cap + 1) + "End", cap, true, false},
      {"a byte under, then End", lines(cap - 1) + "End", cap - 1, false, true},
      {"the cap filled, then End among spaces", lines(cap) + std::string(3000, ' ') + "End   ", cap, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.file);
    const FarewellText text = ReadFarewell(in);
    EXPECT_EQ(text.message.size(), c.size);
    EXPECT_EQ(text.truncated, c.truncated);
    EXPECT_EQ(text.foundEnd, c.foundEnd);
  }
}

// Whatever is not a regular file gives the default farewell, at once:
// nothing waits for a pipe's writer or reads a device without end.
TEST_F(FarewellFile, WhateverIsNotARegularFileGivesTheDefaultFarewell) {
  for (const testing::OddSideFile& odd : testing::MakeOddSideFiles(dir_)) {
    // RunWithin gives no value when the read has not returned within 10 s, so a reader blocked on
    // a pipe or device fails here instead of hanging the test.
    const auto message =
        testing::RunWithin(std::chrono::seconds(10), [&] { return ReadFarewellFile(odd.path).message; });
    ASSERT_TRUE(message.has_value()) << odd.what << ": the reader did not return within 10 s";
    EXPECT_EQ(*message, kDefaultFarewell) << odd.what;
  }
}

TEST(FarewellText, TheShippedFarewellHasItsEndLine) {
  // Reads the farewell shipped in the source tree's Details folder.
  const FarewellText text = ReadFarewellFile(fs::path(TANVOREL_SOURCE_DIR) / "Details" / "farewellmessage.ini");
  EXPECT_TRUE(text.foundEnd);
  EXPECT_NE(text.message.find("Tanvorel"), std::string::npos);
}

}  // namespace
}  // namespace tanvorel
