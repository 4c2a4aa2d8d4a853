#pragma once
// What a screen reader says for a card on the table: the card's type, its
// value, the name printed across its top band and its colours, as plain
// text, so that it can be checked without a screen.

#include <string>

#include "engine/card_record.h"

namespace tanvorel {

// "Batting card: 2, Off Drive, black tab, blue",
// "Fielding card: 6, Long Off, blue, catching hand",
// "Bowling card: 4, Slower One, black", "Bowling card: Wide (extra)".
// The value and colours come from the catalogue entry `record` (what the
// rules use), the name from the face table. Empty for no card (number or
// type 0, or a number the type does not have).
std::string CardFaceName(int cardType, int cardNumber, const CardRecord& record);

// "Played by Dad: Bowling card: 4, Slower One, black".
std::string PlayedCardName(const std::string& player, const std::string& faceName);

// One hand of face-down cards: "Dad: 7 cards", "Dad: 1 card", "Dad: no cards".
std::string HandOfBacksName(const std::string& player, int cards);

}  // namespace tanvorel
