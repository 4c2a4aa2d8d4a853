#pragma once
// The numbered script of everything the notepad says in a match. The
// numbers, their chains and what each chain is for are named in
// engine/message_numbers.h; this gives every step its text.

#include <string>

#include "engine/match_state.h"
#include "engine/message_numbers.h"

namespace tanvorel {

inline constexpr const char* kPromptToPlay = "Now it's time to select a card to play";

enum class ScriptAction {
  ShowText,    // show `text`
  CloseTable,  // the last message: the table window closes
};

struct ScriptEntry {
  ScriptAction action = ScriptAction::ShowText;
  std::string text;
};

// What the notepad shows for a fractional message number (in tenths, 15 for
// 1.5). A number outside the script shows its own digits.
ScriptEntry ScriptFor(int tenths, const MatchState& state);

}  // namespace tanvorel
