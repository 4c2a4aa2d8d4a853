// Dealing: every card is an independent draw, so numbers may repeat within
// a hand and across hands.

#include <algorithm>

#include "engine/match.h"

namespace tanvorel {

std::int16_t Match::DealCard(int count) { return CardNumberFromDraw(random_.Next(), count); }

namespace {

struct DealtSlot {
  int position;
  int slot;
};

// The order a whole deal draws in: the bowler's slots, the two batters'
// alternating slot by slot, then the fielder's.
const std::vector<DealtSlot>& DealOrder() {
  static const std::vector<DealtSlot> order = [] {
    std::vector<DealtSlot> o;
    for (int slot = 1; slot <= kSlotsInHand[kBowlerPosition]; ++slot) o.push_back({kBowlerPosition, slot});
    for (int slot = 1; slot <= kSlotsInHand[2]; ++slot) {
      o.push_back({2, slot});
      o.push_back({4, slot});
    }
    for (int slot = 1; slot <= kSlotsInHand[kFielderPosition]; ++slot) o.push_back({kFielderPosition, slot});
    return o;
  }();
  return order;
}

}  // namespace

void Match::cmd_Deal_Click() {
  if (closed_) return;
  for (const DealtSlot& d : DealOrder()) {
    const auto p = static_cast<std::size_t>(d.position);
    state_.Hand[p][static_cast<std::size_t>(d.slot)] = DealCard(state_.CardTypes[p].Count);
  }
  ShowCards();
}

std::vector<ComingCard> Match::CardsComingToTheViewedHand() const {
  const int batterSlots = kSlotsInHand[2];
  // A wicket on the last ball of an over draws the new batter's hand and
  // then the next over's hands in one go.
  const std::vector<float> draws = random_.Upcoming(batterSlots + static_cast<int>(DealOrder().size()));
  std::vector<ComingCard> coming;
  auto add = [&](int position, std::size_t draw) {
    const ComingCard card{position, CardNumberFromDraw(draws[draw], state_.CardTypes[static_cast<std::size_t>(position)].Count)};
    if (std::find(coming.begin(), coming.end(), card) == coming.end()) coming.push_back(card);
  };
  // The hand `position` gets from a whole deal whose first draw is `from`.
  auto dealtTo = [&](int position, std::size_t from) {
    const std::vector<DealtSlot>& order = DealOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i].position == position) add(position, from + i);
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
