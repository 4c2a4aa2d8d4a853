/*
 * Fuzz target that hands arbitrary bytes to the catalogue parser as if the file reader had read
 * them from CardDetails.ini, and aborts the process on any broken promise. The parser must return
 * exactly one of a catalogue or an error; an error must carry a line in range and name the file in
 * its report. A parsed catalogue must offer a bowling card that is not an extra, keep row 0 and
 * card 0 of every row empty, mirror row 2 in row 4, and keep every number and text field within
 * the limits checked below.
 */
#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "table/catalogue.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tanvorel::fuzz {

namespace {
void Require(bool promise) {
  if (!promise) std::abort();
}
}  // namespace

int Catalogue(const std::uint8_t* data, std::size_t size) {
  // The bytes as the file reader hands them over: at most its bound.
  SideFileBytes file;
  file.status = SideFileBytes::Status::Read;
  // The reader keeps at most kMaxCatalogueBytes and sets cut when it dropped some, so longer
  // inputs are truncated the same way here.
  file.bytes.assign(reinterpret_cast<const char*>(data), std::min(size, kMaxCatalogueBytes));
  file.cut = size > kMaxCatalogueBytes;
  const CatalogueResult result = CatalogueFromFile(file, "CardDetails.ini");
  // ok() and an error are exclusive: both set, or neither set, aborts.
  Require(result.ok() != result.error.has_value());
  if (result.error) {
    if (result.error->kind == CatalogueErrorKind::NoLegalBall)
      Require(result.error->line == 0);
    else
      Require(result.error->line >= 1 && result.error->line <= kCatalogueLines);
    Require(result.error->Report().find("CardDetails.ini") != std::string::npos);
    return 0;
  }
  const CardCatalogue& cat = *result.catalogue;
  // A match can end: some bowling card is not an extra.
  bool legalBall = false;
  for (int n = 1; n <= kBowlingCards; ++n) legalBall = legalBall || cat[1][static_cast<std::size_t>(n)].Number != 0;
  Require(legalBall);
  for (int n = 0; n <= kMaxCardNumber; ++n) {
    // Row 0 is never filled, and row 4 must be an exact copy of row 2, for every card number from
    // 0 to kMaxCardNumber.
    Require(cat[0][static_cast<std::size_t>(n)] == CardRecord{});
    Require(cat[2][static_cast<std::size_t>(n)] == cat[4][static_cast<std::size_t>(n)]);
  }
  for (int type = 1; type <= 4; ++type) {
    // Card 0 of each row stays empty. Each record's number is 0 to 9, and its texts are at most 10
    // bytes with no space at either end.
    Require(cat[static_cast<std::size_t>(type)][0] == CardRecord{});
    for (const CardRecord& r : cat[static_cast<std::size_t>(type)]) {
      Require(r.Number >= 0 && r.Number <= 9);
      Require(r.Colour.size() <= 10 && r.Feature.size() <= 10);
      Require(r.Colour.empty() || (r.Colour.front() != ' ' && r.Colour.back() != ' '));
      Require(r.Feature.empty() || (r.Feature.front() != ' ' && r.Feature.back() != ' '));
    }
  }
  return 0;
}

}  // namespace tanvorel::fuzz
