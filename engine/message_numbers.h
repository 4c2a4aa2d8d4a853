#pragma once
// The numbers of the notepad's scripted messages, by name.
//
// A message number n.d is chain n, step d. Each situation the notepad talks
// about has a chain of its own. The match writes the chain's commentary into
// MessageLine and asks for the chain's first message; Continue then steps on
// by 0.1 until the whole number n + 1 ends the chain and play goes on. In the
// commentary chains step d shows MessageLine(d), so a chain starts at the
// step of the first line its caller wrote.
//
// These are the only places the numbers are written. The match asks for
// them by name, and the script that gives every step its text
// (notepad/script.cpp) is built from the same names.

namespace tanvorel {

// A message of the script, kept in tenths (chain n, step d is 10n + d), so
// that it can be compared exactly and used as a key.
struct ScriptMessage {
  int tenths = 0;

  constexpr int Chain() const { return tenths / 10; }
  constexpr int Step() const { return tenths % 10; }
  // The number as MessageNumber holds it: 1.5f for chain 1, step 5.
  constexpr float Number() const { return static_cast<float>(tenths) / 10.0f; }
  // The message `steps` presses of Continue further on.
  constexpr ScriptMessage After(int steps) const { return {tenths + steps}; }

  friend constexpr bool operator==(ScriptMessage, ScriptMessage) = default;
};

namespace message {

// 0.6 to 0.9: the opening tutorial, fixed texts. Set-up asks for it.
inline constexpr ScriptMessage kTutorial{6};
// 1.5 to 1.9: lines 5 to 9 on the bowling card just played.
inline constexpr ScriptMessage kBowlingCard{15};
// 2.6 to 2.9: lines 6 to 9 on a scoring shot; the fielder plays next.
inline constexpr ScriptMessage kScoringShot{26};
// 3.9: line 9, a misfield by a fielder from another quadrant.
inline constexpr ScriptMessage kMisfieldOtherQuadrant{39};
// 4.8: line 9 (the only line written for a dismissal): bowled, LBW or
// caught; then 4.9, a fixed text on the new batter's cards.
inline constexpr ScriptMessage kDismissal{48};
inline constexpr ScriptMessage kNewBatter = kDismissal.After(1);
// 5.9: line 9, no runs: a defensive shot or a ball hit straight to a fielder.
inline constexpr ScriptMessage kNoRuns{59};
// 6.8 to 6.9: lines 8 and 9, runs cut down by the fielder.
inline constexpr ScriptMessage kRunsCutDown{68};
// 7.9: line 9, shocking fielding; ball recording asks for it too, for the
// change of strike after an odd number of runs.
inline constexpr ScriptMessage kMisfieldOrStrikeChange{79};
// 8.7 to 8.9: lines 7 to 9, the end of an over.
inline constexpr ScriptMessage kEndOfOver{87};
// 9.8 to 9.9: lines 8 and 9, the first innings all out.
inline constexpr ScriptMessage kAllOut{98};
// 10.8 to 10.9: lines 8 and 9, the first innings' ten overs done.
inline constexpr ScriptMessage kTenOversDone{108};
// 11.6 to 11.8: lines 6 to 8, the result; 11.9 closes the table.
inline constexpr ScriptMessage kResult{116};
inline constexpr ScriptMessage kCloseTable{119};
// 12.8 to 12.9: lines 8 and 9, an extra (a bowling card numbered 0).
inline constexpr ScriptMessage kExtra{128};

}  // namespace message

}  // namespace tanvorel
