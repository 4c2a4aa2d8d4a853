#pragma once
// Texts for a screen reader that the table shows only as pictures: the score
// of each side, whose card is awaited, and the hint. Plain C++, so that the
// texts can be checked without a screen.

#include <string>

#include "engine/match_state.h"
#include "engine/score_sheet.h"

namespace tanvorel {

// Legal balls booked for a side's innings (1 or 2), read from the score
// sheet: every ball but an extra writes a mark in its over's row.
int BallsBowled(const ScoreSheet& sheet, int innings);

// "Venna and NAME: 25 for 7 after 5 overs. Dad and Uncle Marlo: 0 for 0
// after 0 overs." Overs in cricket's way: 5.3 is five overs and three balls.
std::string ScoreSummary(const MatchState& state, const ScoreSheet& sheet);

// A name label's accessible name: "Dad, card awaited" while marked.
std::string NameLabelText(const std::string& name, bool awaited);

// What the hint says: "Hint: key 3, Batting card: 2, Off Drive, black tab,
// blue"; with no card chosen (`key` 0), that no card scores.
std::string HintText(int key, const std::string& faceName);

}  // namespace tanvorel
