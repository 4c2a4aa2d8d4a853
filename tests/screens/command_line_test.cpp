// The program's command line: nothing, --help or --version; anything else is
// refused with a one-line message.

#include <gtest/gtest.h>

#include <vector>

#include "screens/command_line.h"

namespace tanvorel {
namespace {

// Prepends "tanvorel" as the program name, so each case lists only the arguments that follow it,
// as main would see them.
CommandLine Read(std::vector<const char*> args) {
  args.insert(args.begin(), "tanvorel");
  return ReadCommandLine(static_cast<int>(args.size()), args.data());
}

// Each case pairs an argument list with the action the parser must choose; every refusal must also
// carry a one-line message that starts with "tanvorel: " and points at --help, while an accepted
// line leaves the refusal empty.
TEST(CommandLineTest, OnlyHelpAndVersionAreAnsweredEverythingElseIsRefused) {
  using Action = CommandLine::Action;
  struct Case {
    std::vector<const char*> args;
    Action action;
  };
  // Only nothing, a lone --help or a lone --version is accepted: case changes (--HELP), the short
  // -h, both options together, a trailing word, an empty argument and a bare file name are all
  // refused.
  const Case cases[] = {
      {{}, Action::Play},
      {{"--help"}, Action::PrintHelp},
      {{"--version"}, Action::PrintVersion},
      // Qt's own options are settings too: the game takes none.
      {{"-platform", "offscreen"}, Action::Refuse},
      {{"-h"}, Action::Refuse},
      {{"--HELP"}, Action::Refuse},
      {{"--help", "--version"}, Action::Refuse},
      {{"--version", "extra"}, Action::Refuse},
      {{""}, Action::Refuse},
      {{"savedgame.tcc"}, Action::Refuse},
  };
  for (const Case& c : cases) {
    // Labels each case by its first argument, or "(none)" for the empty list.
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
    const CommandLine line = Read(c.args);
    EXPECT_EQ(line.action, c.action);
    if (c.action == Action::Refuse) {
      // rfind with position 0 only matches at the start, so this checks that the message begins
      // with the prefix.
      EXPECT_EQ(line.refusal.rfind("tanvorel: ", 0), 0u) << line.refusal;
      EXPECT_NE(line.refusal.find("--help"), std::string::npos) << line.refusal;
      EXPECT_EQ(line.refusal.find('\n'), std::string::npos) << line.refusal;
    } else {
      EXPECT_TRUE(line.refusal.empty());
    }
  }
  // The refusal must quote the unknown argument in single quotes.
  EXPECT_NE(Read({"savedgame.tcc"}).refusal.find("'savedgame.tcc'"), std::string::npos);
  EXPECT_EQ(kRefusedArgumentsStatus, 2);
}

// Given a Details folder and the program folder, help must name the keys and show the Details path
// alone on an indented line, and must not mention the program folder.
TEST(CommandLineTest, HelpNamesTheKeysAndWhereTheSideFilesAre) {
  const std::string found = UsageText("/usr/share/games/tanvorel/Details", "/usr/games");
  for (const char* part : {"Usage: tanvorel [--help | --version]\n", "Space, Enter", "Backspace", "1 to 9",
                           "\n  /usr/share/games/tanvorel/Details\n", "writes nothing"}) {
    EXPECT_NE(found.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(found.find("/usr/games"), std::string::npos);

  // No Details folder anywhere: help says where it looked.
  const std::string missing = UsageText({}, "/opt/tanvorel");
  // With an empty Details path, help must say none was found and name the program folder it
  // searched.
  EXPECT_NE(missing.find("none found"), std::string::npos);
  EXPECT_NE(missing.find("/opt/tanvorel"), std::string::npos);
}

TEST(CommandLineTest, VersionIsOneLine) {
  const std::string version = VersionText();
  EXPECT_EQ(version.rfind("tanvorel (Tanvorel Card Cricket) ", 0), 0u);
  // Without this guard an empty string would give size() - 1 equal to npos, and the next check
  // would pass on nothing.
  ASSERT_FALSE(version.empty());
  EXPECT_EQ(version.find('\n'), version.size() - 1);
}

}  // namespace
}  // namespace tanvorel
