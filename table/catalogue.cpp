#include "table/catalogue.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "engine/text_lines.h"
#include "table/side_files.h"

namespace tanvorel {

namespace {

// Only the first 25 columns of a line carry data; longer lines are skipped
// to their end without being stored, so a huge line costs no memory.
constexpr std::size_t kColumnsKept = 25;

// Up to `width` characters from 1-based column `start`, spaces stripped at both ends.
std::string Field(const std::string& line, std::size_t start, std::size_t width) {
  if (line.size() < start) return {};
  return std::string(TrimSpaces(std::string_view(line).substr(start - 1, width)));
}

bool StartsWithDigit(const std::string& line) { return !line.empty() && line[0] >= '0' && line[0] <= '9'; }

const char* KindText(CatalogueErrorKind kind) {
  switch (kind) {
    case CatalogueErrorKind::CannotOpen: return "the file cannot be opened";
    case CatalogueErrorKind::CannotRead: return "the file cannot be read";
    case CatalogueErrorKind::EndsEarly: return "the file ends too early";
    case CatalogueErrorKind::NotADigit: return "a card line does not begin with a digit";
    case CatalogueErrorKind::TooLarge: return "the file is too large";
    case CatalogueErrorKind::NoLegalBall: return "no bowling card has a number other than 0";
  }
  return "unknown error";
}

}  // namespace

std::string CatalogueError::Report() const {
  std::string text = "The card catalogue could not be loaded.\n\nFile: " + file + "\n";
  if (line > 0) text += "Line: " + std::to_string(line) + "\n";
  text += "Error: ";
  text += KindText(kind);
  if (!detail.empty()) text += " (" + detail + ")";
  return text;
}

CardRecord ParseCardLine(const std::string& line) {
  CardRecord record;
  record.Number = static_cast<std::int16_t>(StartsWithDigit(line) ? line[0] - '0' : 0);
  record.Colour = Field(line, 5, 10);
  record.Feature = Field(line, 16, 10);
  return record;
}

CatalogueResult ReadCatalogue(std::istream& in, const std::string& name) {
  CardCatalogue catalogue{};
  int lineNumber = 0;
  std::string line;
  LineReader reader(in.rdbuf());

  auto fail = [&](CatalogueErrorKind kind, std::string detail) {
    CatalogueResult result;
    result.error = CatalogueError{kind, name, lineNumber, std::move(detail)};
    return result;
  };

  auto readProblem = [&](LineReader::Read read) -> std::optional<CatalogueResult> {
    if (read == LineReader::Read::Line) return std::nullopt;
    if (read == LineReader::Read::Failed) return fail(CatalogueErrorKind::CannotRead, "a read from the disk failed");
    return fail(CatalogueErrorKind::EndsEarly, "expected 166 lines, found " + std::to_string(lineNumber - 1));
  };

  // The sections in file order: lines to discard before, card type, count.
  struct Section {
    int skip;
    int type;
    int count;
    const char* what;
  };
  constexpr Section sections[] = {
      {1, kBowlingType, kBowlingCards, "bowling"},
      {2, kBattingType, kBattingCards, "batting"},
      {3, kFieldingType, kFieldingCards, "fielding"},
  };

  for (const Section& section : sections) {
    for (int i = 0; i < section.skip; ++i) {
      ++lineNumber;
      if (auto problem = readProblem(reader.Next(line, kColumnsKept))) return *problem;
    }
    for (int n = 1; n <= section.count; ++n) {
      ++lineNumber;
      if (auto problem = readProblem(reader.Next(line, kColumnsKept))) return *problem;
      if (!StartsWithDigit(line))
        return fail(CatalogueErrorKind::NotADigit, std::string(section.what) + " card " + std::to_string(n));
      const CardRecord record = ParseCardLine(line);
      catalogue[static_cast<std::size_t>(section.type)][static_cast<std::size_t>(n)] = record;
      if (section.type == kBattingType)
        catalogue[kSecondBattingType][static_cast<std::size_t>(n)] = record;
    }
  }
  // Every ball would be an extra: the over, and so the match, could never end.
  bool legalBall = false;
  for (int n = 1; n <= kBowlingCards; ++n) legalBall = legalBall || catalogue[kBowlingType][static_cast<std::size_t>(n)].Number != 0;
  if (!legalBall) {
    lineNumber = 0;
    return fail(CatalogueErrorKind::NoLegalBall,
                "lines 2 to 41: every bowling card would be an extra, so no over could end");
  }
  CatalogueResult result;
  result.catalogue = std::move(catalogue);
  return result;
}

CatalogueResult CatalogueFromFile(const SideFileBytes& file, const std::string& path) {
  if (!file.ok()) {
    CatalogueResult result;
    result.error = CatalogueError{file.status == SideFileBytes::Status::NotAFile ? CatalogueErrorKind::CannotOpen
                                                                                : CatalogueErrorKind::CannotRead,
                                  path, 0, file.why};
    return result;
  }
  // A line cut by the bound is not a whole line: read only up to the last
  // line ending within it.
  std::string bytes = file.bytes;
  if (file.cut) bytes.resize(bytes.find_last_of("\r\n") + 1);  // npos + 1 is 0: nothing whole
  std::istringstream in(bytes);
  CatalogueResult result = ReadCatalogue(in, path);
  // Cut short by the bound rather than by its own end: too large, not short.
  if (file.cut && result.error && result.error->kind == CatalogueErrorKind::EndsEarly) {
    result.error->kind = CatalogueErrorKind::TooLarge;
    result.error->detail = "its first 166 lines take more than " + std::to_string(kMaxCatalogueBytes) + " bytes";
  }
  return result;
}

CatalogueResult LoadCatalogueFile(const std::string& path) {
  return CatalogueFromFile(ReadSideFile(path, kMaxCatalogueBytes), path);
}

}  // namespace tanvorel
