/*
 * Turns the program's arguments into one of four actions, and builds the texts that --help and
 * --version print. A missing TANVOREL_VERSION stops the build here rather than at the version
 * string. With no arguments the game plays; the help or version answer needs that option alone;
 * any other shape is refused with one line.
 */
#include "screens/command_line.h"

#ifndef TANVOREL_VERSION
#error "TANVOREL_VERSION must be defined by the build"
#endif

namespace tanvorel {

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  // An argc of 0 or 1 means nothing follows the program name, so the default Play action stands.
  if (argc <= 1) return line;
  const std::string first = argv[1];
  if (argc == 2 && first == "--help") {
    line.action = CommandLine::Action::PrintHelp;
    return line;
  }
  if (argc == 2 && first == "--version") {
    line.action = CommandLine::Action::PrintVersion;
    return line;
  }
  // Everything else is refused. For example, "--help extra" has argc 3, so it fails both exact
  // checks and gets the message about words after the option. "-v" gets the unknown-argument
  // message, which quotes only argv[1].
  line.action = CommandLine::Action::Refuse;
  if (first == "--help" || first == "--version") {
    line.refusal = "tanvorel: " + first + " takes nothing after it (try 'tanvorel --help')";
  } else {
    line.refusal = "tanvorel: unknown argument '" + first + "': the game takes no settings (try 'tanvorel --help')";
  }
  return line;
}

std::string UsageText(const std::filesystem::path& detailsFolder, const std::filesystem::path& programFolder) {
  std::string sideFiles;
  // An empty detailsFolder means no Details folder was found, so the text names the places
  // searched instead.
  if (!detailsFolder.empty()) {
    sideFiles = "  " + detailsFolder.string() + "\n";
  } else {
    // Where the program looked, in its order; none of them exists.
    sideFiles = "  none found; looked for a Details folder in " + programFolder.string() + "\n"
                "  and in the data folder of an installed program\n";
  }
  return
      "Usage: tanvorel [--help | --version]\n"
      "\n"
      "Tanvorel Card Cricket: a match of cricket played with cards. You and your\n"
      "partner Venna bat first against Uncle Marlo and Dad, ten overs or ten\n"
      "wickets an innings; then the sides swap and the second side chases the\n"
      "first side's total. The opening splash teaches the rules; the faint\n"
      "button at its right edge skips to the table.\n"
      "\n"
      "At the table:\n"
      "  Space, Enter   Click to Continue: the notepad's next message\n"
      "  Backspace      Back: the previous message\n"
      "  1 to 9         play the cards of your hand from the left\n"
      "                 (or click a card when your hand glows)\n"
      "  Demo Mode      the computer plays your cards too, at the bar's speed\n"
      "\n"
      "Side files (card catalogue, farewell text, splash pictures, videos, music):\n" +
      sideFiles +
      "\n"
      "The game takes no settings and writes nothing on disk.\n"
      "  --help       print this text and exit\n"
      "  --version    print the version and exit\n";
}

// TANVOREL_VERSION is appended to a std::string, so the build must define it as a string literal.
std::string VersionText() { return std::string("tanvorel (Tanvorel Card Cricket) ") + TANVOREL_VERSION + "\n"; }

}  // namespace tanvorel
