// tanvorel-sim: plays matches of Tanvorel Card Cricket without a screen.
//
//   tanvorel-sim [--seed N] [--matches M] [--name TEXT] [--catalogue FILE]
//                [--transcript FILE|-] [--print-catalogue]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/match_state.h"
#include "engine/transcript.h"
#include "table/catalogue.h"
#include "table/headless_match.h"
#include "table/side_files.h"

using namespace tanvorel;

namespace {

// Everything goes to stderr; 64 is the sysexits code for a usage error.
int Usage(const std::string& problem) {
  std::cerr << "tanvorel-sim: " << problem << "\n"
            << "usage: tanvorel-sim [--seed N] [--matches M] [--name TEXT] [--catalogue FILE]\n"
            << "                    [--transcript FILE|-] [--print-catalogue]\n";
  return 64;
}

// Rejects empty text, trailing characters such as "12x", and out-of-range values (strtoll sets
// ERANGE); errno is cleared first because strtoll only sets it on failure. `value` is written even
// when the text is rejected.
bool ParseInteger(const std::string& text, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoll(text.c_str(), &end, 10);
  return errno == 0 && end != nullptr && *end == '\0';
}

int PrintCatalogue(const CardCatalogue& catalogue) {
  // Indexed by card type 1 to 4, with slot 0 unused; type 4 has as many cards as batting.
  const int counts[] = {0, kBowlingCards, kBattingCards, kFieldingCards, kBattingCards};
  for (int type = 1; type <= 4; ++type)
    for (int card = 1; card <= counts[type]; ++card) {
      const CardRecord& r = catalogue[static_cast<std::size_t>(type)][static_cast<std::size_t>(card)];
      // Writes one JSON object per line, with the catalogue indexed [type][card] from 1.
      std::cout << "{\"type\":" << type << ",\"card\":" << card << ",\"Number\":" << r.Number
                << ",\"Colour\":" << JsonString(r.Colour) << ",\"Feature\":" << JsonString(r.Feature) << "}\n";
    }
  return 0;
}

const char* WinnerText(Winner w) {
  switch (w) {
    case Winner::BattedFirst: return "home win";
    case Winner::BattedSecond: return "away win";
    case Winner::Draw: return "draw";
  }
  // Reached only for a value outside the three named winners.
  return "";
}

// What the command line asks for.
struct Options {
  long long seed = 1;
  long long matches = 1;
  std::string name = kDefaultPlayerName;
  std::string catalogue = SideFile(ProgramFolder(), "CardDetails.ini").string();
  std::string transcriptPath;
  bool printCatalogue = false;
};

// Reads the command line into `options`. Returns the exit status when the
// program should end at once (a usage error, or --help), else nothing.
std::optional<int> ParseArguments(int argc, char** argv, Options& options) {
  // Arguments are read in order, so a repeated option keeps its last value.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Consumes the following argument by advancing `i`, so a value is never read as an option; it
    // fails when the option is the last argument.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--seed") {
      // Any whole number is taken, zero and negatives included.
      if (!value(text) || !ParseInteger(text, options.seed)) return Usage("--seed needs a whole number");
    } else if (arg == "--matches") {
      // At least one match is needed, since Statistics::Print divides by the match count.
      if (!value(text) || !ParseInteger(text, options.matches) || options.matches < 1)
        return Usage("--matches needs a number from 1");
    } else if (arg == "--name") {
      if (!value(options.name)) return Usage("--name needs a text");
    } else if (arg == "--catalogue") {
      if (!value(options.catalogue)) return Usage("--catalogue needs a file");
    } else if (arg == "--transcript") {
      if (!value(options.transcriptPath)) return Usage("--transcript needs a file or -");
    } else if (arg == "--print-catalogue") {
      options.printCatalogue = true;
    } else if (arg == "--help" || arg == "-h") {
      // Help prints the usage to stderr but exits with 0.
      Usage("plays Tanvorel Card Cricket matches headless");
      return 0;
    } else {
      return Usage("unknown argument " + arg);
    }
  }
  return std::nullopt;
}

int PrintCatalogueFile(const std::string& path) {
  const CatalogueResult loaded = LoadCatalogueFile(path);
  if (!loaded.ok()) {
    std::cerr << loaded.error->Report() << "\n";
    // A catalogue that fails to load exits with 2, the same status as a failed match.
    return 2;
  }
  return PrintCatalogue(*loaded.catalogue);
}

// Sums over the matches played, for the closing line.
struct Statistics {
  // Kept as doubles so the means need no casts; a result that is neither winner is counted as a
  // draw.
  double sumT1 = 0, sumT2 = 0, sumDeliveries = 0;
  long long homeWins = 0, awayWins = 0, draws = 0;

  void Add(const MatchSummary& s) {
    sumT1 += s.t1;
    sumT2 += s.t2;
    sumDeliveries += s.deliveries;
    (s.winner == Winner::BattedFirst ? homeWins : s.winner == Winner::BattedSecond ? awayWins : draws)++;
  }
  void Print(long long matches, double seconds) const {
    const double n = static_cast<double>(matches);
    std::printf(
        "matches %lld: mean totals %.1f (batting first) v %.1f (batting second); wins batting first %.1f%%, "
        "batting second %.1f%%, draws %.1f%%; mean balls %.1f; %.0f matches/s\n",
        matches, sumT1 / n, sumT2 / n, 100.0 * homeWins / n, 100.0 * awayWins / n, 100.0 * draws / n,
        sumDeliveries / n, seconds > 0 ? n / seconds : 0.0);
  }
};

// Plays the matches asked for, each with its own seed, writing every event
// to `transcriptOut` when there is one and a line per match otherwise.
int PlayMatches(const Options& options, std::ostream* transcriptOut) {
  Statistics statistics;
  const auto start = std::chrono::steady_clock::now();
  for (long long k = 1; k <= options.matches; ++k) {
    // Seeds are consecutive, so --seed 10 --matches 3 plays 10, 11 and 12; any single match can be
    // replayed with its seed and --matches 1.
    const long long matchSeed = options.seed + k - 1;
    std::optional<TranscriptWriter> writer;
    if (transcriptOut) {
      // A fresh writer is built for each match over the same stream, so the matches follow one
      // another in one transcript.
      writer.emplace(*transcriptOut);
      writer->BeginMatch(matchSeed, options.name);
    }
    const HeadlessMatchResult result =
        PlayHeadlessMatch(options.catalogue, matchSeed, options.name, writer ? &*writer : nullptr);
    if (result.error) {
      std::cerr << result.error->Report() << "\n";
      // Stops the whole run; lines already printed for earlier matches stay.
      return 2;
    }
    const MatchSummary& s = *result.summary;
    // The match is closed in the transcript before the hang check, so a hung match still ends
    // there.
    if (writer) writer->EndMatch(s.t1, s.w1, s.t2, s.w2);
    if (s.hung) {
      std::cerr << "tanvorel-sim: seed " << matchSeed << " did not finish after " << s.presses
                << " presses of Continue\n";
      return 3;
    }
    statistics.Add(s);
    // Per-match lines and the closing statistics are left out whenever a transcript is written, so
    // a transcript sent to stdout with "-" is not mixed with them.
    if (!transcriptOut)
      std::printf("seed %lld: %d/%d v %d/%d, %s: %s\n", matchSeed, s.t1, s.w1, s.t2, s.w2, WinnerText(s.winner),
                  s.resultText.c_str());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!transcriptOut) statistics.Print(options.matches, seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (const std::optional<int> status = ParseArguments(argc, argv, options)) return *status;
  // --print-catalogue ends the run after printing; of the other options only --catalogue is used.
  if (options.printCatalogue) return PrintCatalogueFile(options.catalogue);

  std::ofstream transcriptFile;
  std::ostream* transcriptOut = nullptr;
  if (options.transcriptPath == "-") {
    transcriptOut = &std::cout;
  } else if (!options.transcriptPath.empty()) {
    // Binary mode keeps line endings unchanged where the platform would translate them, and trunc
    // replaces any earlier file.
    transcriptFile.open(options.transcriptPath, std::ios::binary | std::ios::trunc);
    if (!transcriptFile) {
      std::cerr << "tanvorel-sim: cannot write the transcript to " << options.transcriptPath << "\n";
      return 1;
    }
    transcriptOut = &transcriptFile;
  }
  // Unsynced C++ streams buffer on their own; printf output and a transcript on std::cout are
  // never both written in one run.
  std::ios::sync_with_stdio(false);
  return PlayMatches(options, transcriptOut);
}
