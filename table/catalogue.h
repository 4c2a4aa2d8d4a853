#pragma once
// Reader of the card catalogue, Details/CardDetails.ini.
//
// The file has 166 lines of fixed-column text: a heading, 40 bowling lines,
// two separator lines, 60 batting lines, three separator lines, 60 fielding
// lines. A card line holds the value at column 1, the Colour in columns 5-14
// and the Feature in columns 16-25, each cut to its columns and stripped of
// spaces. Lines end in CR LF, a lone CR or a lone LF. Only the first 166
// lines are read.

#include <array>
#include <istream>
#include <optional>
#include <string>

#include "engine/card_record.h"
#include "engine/catalogue_error.h"

namespace tanvorel {

inline constexpr int kCatalogueLines = 166;

struct CatalogueResult {
  std::optional<CardCatalogue> catalogue;
  std::optional<CatalogueError> error;
  bool ok() const { return catalogue.has_value(); }
};

// Parses one card line by the column rule.
CardRecord ParseCardLine(const std::string& line);

// Reads a catalogue from a stream; `name` is the file named in error reports.
CatalogueResult ReadCatalogue(std::istream& in, const std::string& name);

// Opens and reads the file at `path`.
CatalogueResult LoadCatalogueFile(const std::string& path);

}  // namespace tanvorel
