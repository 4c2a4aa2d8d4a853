#pragma once
// Reader of the card catalogue, Details/CardDetails.ini.
//
// The file has 166 lines of fixed-column text: a heading, 40 bowling lines,
// two separator lines, 60 batting lines, three separator lines, 60 fielding
// lines. A card line holds the value at column 1, the Colour in columns 5-14
// and the Feature in columns 16-25, each cut to its columns and stripped of
// spaces. Lines end in CR LF, a lone CR or a lone LF. Only the first 166
// lines are read, and only when they lie within kMaxCatalogueBytes.

#include <array>
#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "engine/card_record.h"
#include "engine/catalogue_error.h"
#include "table/side_files.h"

namespace tanvorel {

inline constexpr int kCatalogueLines = 166;

// The most of the file that is read. Its 166 lines must lie within it; what
// follows them is never read, so a huge file costs no time or memory.
inline constexpr std::size_t kMaxCatalogueBytes = 256 * 1024;

struct CatalogueResult {
  std::optional<CardCatalogue> catalogue;
  std::optional<CatalogueError> error;
  bool ok() const { return catalogue.has_value(); }
};

// Parses one card line by the column rule.
CardRecord ParseCardLine(const std::string& line);

// Reads a catalogue from a stream; `name` is the file named in error reports.
// A catalogue whose bowling cards are all numbered 0 is refused: every ball
// would be an extra and the match could never end.
CatalogueResult ReadCatalogue(std::istream& in, const std::string& name);

// Reads the file at `path`, only when it is a regular file and only its
// first kMaxCatalogueBytes; anything else is reported like a missing file.
CatalogueResult LoadCatalogueFile(const std::string& path);

// The catalogue from what ReadSideFile gave for `path`: its failures, or
// the lines that lie whole within the bytes read.
CatalogueResult CatalogueFromFile(const SideFileBytes& file, const std::string& path);

}  // namespace tanvorel
