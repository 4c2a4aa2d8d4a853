/*
 * Builds the texts a screen reader gives for what the table shows as pictures. Ball counts come
 * from counting the filled score cells of an innings, and the side summaries combine them with the
 * sheet's totals and wickets.
 */
#include "table/spoken_text.h"

namespace tanvorel {

namespace {

constexpr int kOversPerInnings = 10;

// Six balls make an over: 33 balls give "5.3 overs", 6 give "1 over" and 0 give "0 overs".
std::string Overs(int balls) {
  const std::string whole = std::to_string(balls / 6);
  if (balls % 6 != 0) return whole + "." + std::to_string(balls % 6) + " overs";
  return whole + (balls == 6 ? " over" : " overs");
}

std::string Side(const std::string& names, const ScoreSheet& sheet, int innings) {
  return names + ": " + std::to_string(sheet.Number(SheetLabel::ScoreTotal, innings)) + " for " +
         std::to_string(sheet.Number(SheetLabel::Wickets, innings)) + " after " + Overs(BallsBowled(sheet, innings));
}

}  // namespace

int BallsBowled(const ScoreSheet& sheet, int innings) {
  if (innings < 1 || innings > 2) return 0;
  // Each innings spans 60 cells, so innings 1 starts at cell 1 and innings 2 at cell 61.
  const int first = (innings - 1) * kOversPerInnings * 6 + 1;
  int balls = 0;
  for (int cell = first; cell < first + kOversPerInnings * 6; ++cell)
    if (!sheet.Caption(SheetLabel::Score, cell).empty()) ++balls;
  return balls;
}

std::string ScoreSummary(const MatchState& state, const ScoreSheet& sheet) {
  const std::string& human = state.PlayerName[kHuman];
  // An empty human name reads as "you".
  return Side("Venna and " + (human.empty() ? std::string("you") : human), sheet, 1) + ". " +
         Side("Dad and Uncle Marlo", sheet, 2) + ".";
}

std::string NameLabelText(const std::string& name, bool awaited) {
  const std::string shown = name.empty() ? std::string("(no name)") : name;
  return awaited ? shown + ", card awaited" : shown;
}

std::string HintText(int key, const std::string& faceName) {
  if (key <= 0 || faceName.empty()) return "Hint: none of your cards scores here";
  return "Hint: key " + std::to_string(key) + ", " + faceName;
}

}  // namespace tanvorel
