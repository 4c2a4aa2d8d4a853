// Dealing: every card is an independent draw, so numbers may repeat within
// a hand and across hands.

#include <algorithm>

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

std::vector<ComingCard> Match::CardsComingToTheViewedHand() const {
  const int bowlerSlots = kSlotsInHand[kBowlerPosition], batterSlots = kSlotsInHand[2],
            fielderSlots = kSlotsInHand[kFielderPosition];
  // A wicket on the last ball of an over draws the new batter's hand and
  // then the next over's hands in one go.
  const std::vector<float> draws = random_.Upcoming(batterSlots + bowlerSlots + 2 * batterSlots + fielderSlots);
  std::vector<ComingCard> coming;
  auto add = [&](int position, std::size_t draw) {
    const ComingCard card{position, CardNumberFromDraw(draws[draw], state_.CardTypes[static_cast<std::size_t>(position)].Count)};
    if (std::find(coming.begin(), coming.end(), card) == coming.end()) coming.push_back(card);
  };
  // The hand `position` gets from a whole deal whose first draw is `from`:
  // the bowler's draws, the two batters' alternating, then the fielder's,
  // as cmd_Deal_Click takes them.
  auto dealtTo = [&](int position, std::size_t from) {
    std::size_t first = 0, step = 1;
    if (position == 2 || position == 4) {
      first = static_cast<std::size_t>(bowlerSlots + (position == 4 ? 1 : 0));
      step = 2;
    } else if (position == kFielderPosition) {
      first = static_cast<std::size_t>(bowlerSlots + 2 * batterSlots);
    }
    for (int slot = 0; slot < kSlotsInHand[static_cast<std::size_t>(position)]; ++slot)
      add(position, from + first + step * static_cast<std::size_t>(slot));
  };
  const int viewed = state_.CurrentPlayer;
  if (viewed < 1 || viewed > 4) return coming;
  // An extra: the bowler's fresh card is the next draw, or the one after a
  // new batter's hand.
  if (viewed == kBowlerPosition)
    for (std::size_t from : {std::size_t{0}, static_cast<std::size_t>(batterSlots)}) add(kBowlerPosition, from);
  // A wicket: the new batter's hand is the next draws.
  if (viewed == 2 || viewed == 4)
    for (int slot = 0; slot < batterSlots; ++slot) add(viewed, static_cast<std::size_t>(slot));
  // The next over's hands, viewed from the other seat of the same pair; the
  // second innings', viewed from the bowler's seat; the hands dealt after
  // the last over, viewed from the same seat. Each dealt now or after a new
  // batter's hand.
  const int nextOver = viewed + 2 > 4 ? viewed - 2 : viewed + 2;
  for (std::size_t from : {std::size_t{0}, static_cast<std::size_t>(batterSlots)}) {
    dealtTo(nextOver, from);
    if (state_.Innings == 1 && nextOver != kBowlerPosition) dealtTo(kBowlerPosition, from);
    if (state_.OverCount == 19) dealtTo(viewed, from);
  }
  return coming;
}

void Match::ShowCards() { table_->ShowCards(state_.CurrentPlayer); }

}  // namespace tanvorel
