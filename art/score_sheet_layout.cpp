/*
 * Gives the rectangle, in twips on the table window, of each score-book label: every ball's score,
 * each over's extras and subtotal, and each innings' total and wickets. It also converts a twip
 * point into a pixel of the score-book picture. The labels come from fixed tables of top-left
 * corners. The lookups take 1-based numbers, turn them into 0-based indexes and read with
 * std::array::at, so a number out of range throws std::out_of_range instead of reading past a
 * table. Ball, extras and subtotal labels get kCellSize on both sides; the two innings boxes get
 * kTotalWidth by kTotalHeight. SheetLabelRect picks one of these lookups by label kind.
 */
#include "art/score_sheet_layout.h"

namespace tanvorel {

// The corners follow no fixed step along a row or down a column, so each ball, extras and subtotal
// corner has to be edited on its own. The five lookups below read their positions only from these
// tables.
const std::array<OverCells, 20> kOverCells = {{
    {{{{7455, 855}, {7470, 1005}, {7470, 1185}, {7470, 1350}, {7470, 1470}, {7485, 1635}}}, {7470, 1950}, {7455, 2220}},
    {{{{7635, 840}, {7665, 990}, {7665, 1155}, {7650, 1290}, {7650, 1455}, {7665, 1620}}}, {7620, 1920}, {7605, 2190}},
    {{{{7815, 825}, {7830, 990}, {7815, 1155}, {7800, 1290}, {7800, 1455}, {7815, 1605}}}, {7785, 1920}, {7770, 2175}},
    {{{{7965, 825}, {7965, 990}, {7965, 1125}, {7950, 1275}, {7965, 1440}, {7950, 1590}}}, {7965, 1845}, {7905, 2160}},
    {{{{8130, 810}, {8100, 975}, {8115, 1125}, {8100, 1275}, {8100, 1425}, {8085, 1560}}}, {8115, 1830}, {8025, 2130}},
    {{{{8265, 795}, {8265, 960}, {8250, 1095}, {8235, 1275}, {8265, 1410}, {8250, 1530}}}, {8250, 1845}, {8220, 2115}},
    {{{{8445, 795}, {8430, 945}, {8415, 1065}, {8415, 1215}, {8400, 1365}, {8385, 1545}}}, {8385, 1800}, {8340, 2115}},
    {{{{8610, 765}, {8565, 915}, {8535, 1065}, {8505, 1185}, {8505, 1335}, {8520, 1485}}}, {8505, 1785}, {8490, 2040}},
    {{{{8730, 765}, {8715, 900}, {8655, 1035}, {8685, 1215}, {8655, 1320}, {8655, 1500}}}, {8670, 1800}, {8625, 2055}},
    {{{{8880, 750}, {8850, 885}, {8820, 1035}, {8820, 1185}, {8835, 1305}, {8820, 1485}}}, {8805, 1755}, {8760, 2040}},
    {{{{9930, 885}, {9870, 1020}, {9900, 1170}, {9870, 1305}, {9825, 1440}, {9825, 1605}}}, {9810, 1890}, {9735, 2175}},
    {{{{10050, 900}, {10020, 1065}, {10035, 1215}, {10005, 1350}, {9975, 1500}, {9975, 1620}}}, {9930, 1935}, {9900, 2190}},
    {{{{10200, 945}, {10170, 1095}, {10170, 1275}, {10155, 1395}, {10110, 1515}, {10110, 1695}}}, {10050, 1995}, {10035, 2250}},
    {{{{10335, 990}, {10320, 1140}, {10320, 1305}, {10275, 1425}, {10260, 1575}, {10245, 1710}}}, {10185, 2040}, {10155, 2295}},
    {{{{10515, 1050}, {10485, 1215}, {10455, 1365}, {10410, 1500}, {10410, 1605}, {10365, 1755}}}, {10335, 2100}, {10290, 2370}},
    {{{{10650, 1110}, {10635, 1260}, {10590, 1395}, {10545, 1530}, {10530, 1665}, {10515, 1845}}}, {10455, 2160}, {10455, 2415}},
    {{{{10785, 1125}, {10755, 1290}, {10695, 1425}, {10680, 1575}, {10665, 1695}, {10695, 1860}}}, {10620, 2205}, {10575, 2460}},
    {{{{10935, 1155}, {10875, 1305}, {10830, 1470}, {10830, 1590}, {10815, 1725}, {10815, 1920}}}, {10770, 2265}, {10725, 2520}},
    {{{{11070, 1200}, {11025, 1350}, {11010, 1530}, {10965, 1665}, {10950, 1800}, {10935, 1950}}}, {10905, 2295}, {10860, 2580}},
    {{{{11220, 1275}, {11175, 1440}, {11175, 1590}, {11130, 1755}, {11115, 1905}, {11100, 2070}}}, {11055, 2355}, {10995, 2625}},
}};

// Element 0 is innings 1 and element 1 is innings 2; both this table and the next are sized by
// Total.
const std::array<TwipPoint, 2> kScoreTotalCells = {{{8160, 2880}, {10320, 3255}}};
const std::array<TwipPoint, 2> kWicketsCells = {{{8535, 2820}, {10635, 3390}}};

namespace {
// Keeps the corner and makes a square kCellSize wide, which is 255 twips or 17 pixels at 15 twips
// a pixel.
TwipRect Square(TwipPoint p) { return {p.x, p.y, kCellSize, kCellSize}; }
TwipRect Total(TwipPoint p) { return {p.x, p.y, kTotalWidth, kTotalHeight}; }
}  // namespace

// Example: index 14 gives (13)/6 = 2 and (13)%6 = 1, so over 3, ball 2. Index 0 gives -1 % 6 = -1,
// and index 121 gives over element 20. The size_t cast or the bound then makes at() throw in both
// cases.
TwipRect ScoreCellRect(int index) {
  const auto& over = kOverCells.at(static_cast<std::size_t>((index - 1) / 6));
  return Square(over.balls.at(static_cast<std::size_t>((index - 1) % 6)));
}
// Over 0 becomes size_t(-1) and makes at() throw, as does over 21; the same holds for innings 0 or
// 3 in the two total lookups.
TwipRect ExtrasCellRect(int over) { return Square(kOverCells.at(static_cast<std::size_t>(over - 1)).extras); }
TwipRect OverTotalCellRect(int over) { return Square(kOverCells.at(static_cast<std::size_t>(over - 1)).subtotal); }
TwipRect ScoreTotalCellRect(int innings) { return Total(kScoreTotalCells.at(static_cast<std::size_t>(innings - 1))); }
TwipRect WicketsCellRect(int innings) { return Total(kWicketsCells.at(static_cast<std::size_t>(innings - 1))); }

// What index means depends on label: a ball number for Score, an over for Extras and OverTotal, an
// innings for the two totals.
TwipRect SheetLabelRect(SheetLabel label, int index) {
  switch (label) {
    case SheetLabel::Score: return ScoreCellRect(index);
    case SheetLabel::Extras: return ExtrasCellRect(index);
    case SheetLabel::OverTotal: return OverTotalCellRect(index);
    case SheetLabel::ScoreTotal: return ScoreTotalCellRect(index);
    case SheetLabel::Wickets: return WicketsCellRect(index);
  }
  // Reached only for a value outside the enumerators handled above; it returns an all-zero
  // rectangle.
  return {};
}

// A linear map with no rounding: subtract the book's corner, then scale by pixels per twip on each
// axis. Example: twipX 7455 gives 240 × 990 / 4710 ≈ 50.45, and twipY 855 gives 840 × 832 / 4185 ≈
// 167.0.
PicturePoint ScoreBookPicturePoint(double twipX, double twipY) {
  return {(twipX - kScoreBookRect.left) * kScoreBookPixelWidth / kScoreBookRect.width,
          (twipY - kScoreBookRect.top) * kScoreBookPixelHeight / kScoreBookRect.height};
}

}  // namespace tanvorel
