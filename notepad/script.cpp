#include "notepad/script.h"

namespace tanvorel {

namespace {

using namespace message;

// The commentary chains. From its first message on, each step d of a chain
// shows MessageLine(d), the lines its caller has just written.
constexpr ScriptMessage kCommentaryChains[] = {
    kBowlingCard, kScoringShot, kMisfieldOtherQuadrant, kNoRuns, kRunsCutDown, kMisfieldOrStrikeChange,
    kEndOfOver,   kAllOut,      kTenOversDone,          kResult, kExtra,
};

// The line a commentary step shows, or 0 when the number is not one.
int CommentaryLine(int tenths) {
  const ScriptMessage shown{tenths};
  for (const ScriptMessage first : kCommentaryChains)
    if (shown.Chain() == first.Chain() && shown.Step() >= first.Step()) return shown.Step();
  return 0;
}

}  // namespace

ScriptEntry ScriptFor(int tenths, const MatchState& state) {
  const std::string& LB = state.LineBreak;
  const auto& name = state.PlayerName;
  switch (tenths) {
    case kTutorial.tenths:
      return {ScriptAction::ShowText,
              "I shall now show you how to play Tanvorel." + LB + LB + "This notepad displays instructions."};
    case kTutorial.After(1).tenths:
      return {ScriptAction::ShowText, name[1] + " won the toss, and has decided that " + name[1] + " and " + name[3] +
                                          " will bowl and field first."};
    case kTutorial.After(2).tenths:
      return {ScriptAction::ShowText, name[2] + " and Venna (sitting opposite " + name[2] + ") are batting, with " +
                                          name[2] + " facing first"};
    case kTutorial.After(3).tenths:
      return {ScriptAction::ShowText, name[1] + " will start the game by playing a bowling card"};
    case kDismissal.tenths:
      // The only line written for a dismissal is line 9.
      return {ScriptAction::ShowText, state.MessageLine[9]};
    case kNewBatter.tenths:
      return {ScriptAction::ShowText, "When a batter is dismissed, all the batters cards are discarded." + LB +
                                          "A new set of six cards is dealt for the next batter"};
    case kCloseTable.tenths:
      return {ScriptAction::CloseTable, {}};
    default:
      break;
  }
  if (const int line = CommentaryLine(tenths); line > 0)
    return {ScriptAction::ShowText, state.MessageLine[static_cast<std::size_t>(line)]};
  return {ScriptAction::ShowText, MessageNumberText(ScriptMessage{tenths}.Number())};
}

}  // namespace tanvorel
