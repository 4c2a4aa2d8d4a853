// Dealing: every card is an independent draw, so numbers may repeat within
// a hand and across hands.

#include "engine/match.h"

namespace tanvorel {

std::int16_t Match::DealCard(int count) { return CardNumberFromDraw(random_.Next(), count); }

void Match::cmd_Deal_Click() {
  if (closed_) return;
  auto deal = [this](int position, int slot) {
    const auto p = static_cast<std::size_t>(position);
    state_.Hand[p][static_cast<std::size_t>(slot)] = DealCard(state_.CardTypes[p].Count);
  };
  for (int slot = 1; slot <= kSlotsInHand[kBowlerPosition]; ++slot) deal(kBowlerPosition, slot);
  // The two batters' draws alternate, slot by slot.
  for (int slot = 1; slot <= kSlotsInHand[2]; ++slot) {
    deal(2, slot);
    deal(4, slot);
  }
  for (int slot = 1; slot <= kSlotsInHand[kFielderPosition]; ++slot) deal(kFielderPosition, slot);
  ShowCards();
}

void Match::ShowCards() { table_->ShowCards(state_.CurrentPlayer); }

}  // namespace tanvorel
