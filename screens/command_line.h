#pragma once
// The program's command line. The game takes no settings: only --help and
// --version are answered, before any window or display is needed; anything
// else is refused.

#include <filesystem>
#include <string>

namespace tanvorel {

struct CommandLine {
  enum class Action { Play, PrintHelp, PrintVersion, Refuse };
  Action action = Action::Play;
  // For Refuse: the one-line message for stderr, without the line end.
  std::string refusal;
};

inline constexpr int kRefusedArgumentsStatus = 2;

// Reads argv. Exactly one of "--help" or "--version", or nothing at all.
CommandLine ReadCommandLine(int argc, const char* const* argv);

// What --help prints: what the game is, its keys, and where its side files
// are (`detailsFolder`, or where they were looked for when it is empty).
std::string UsageText(const std::filesystem::path& detailsFolder, const std::filesystem::path& programFolder);

// What --version prints, with its line end.
std::string VersionText();

}  // namespace tanvorel
