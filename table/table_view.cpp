/*
 * Fills a TableView for seat s. Its own nine slots become faces, and each other seat's slots
 * become backs that show only where the slot holds a nonzero card. The side backs use code seat
 * plus 4. A seat outside 1 to 4 gives an empty view.
 */
#include "table/table_view.h"

namespace tanvorel {

TableView ComputeTableView(const MatchState& state, int s) {
  TableView view;
  if (s < 1 || s > 4) return view;
  const int l = LeftOf(s), o = OppositeOf(s), r = RightOf(s);
  auto hand = [&](int position, int slot) { return state.Hand[static_cast<std::size_t>(position)][static_cast<std::size_t>(slot)]; };
  for (int i = 1; i <= 9; ++i) {
    view.hand[static_cast<std::size_t>(i)] = {hand(s, i), s, 1.0, i};
    const double sideScale = SideCardScale(i);
    view.left[static_cast<std::size_t>(i - 1)] = {hand(l, i) != 0, l + 4, sideScale};
    view.opposite[static_cast<std::size_t>(i - 1)] = {hand(o, i) != 0, o, kOppositeCardScale};
    view.right[static_cast<std::size_t>(i - 1)] = {hand(r, i) != 0, r + 4, sideScale};
  }
  for (int k = 1; k <= 4; ++k) view.played[static_cast<std::size_t>(k)] = {state.PlayedCards[static_cast<std::size_t>(k)], k, kPlayedCardScale, 0};
  return view;
}

}  // namespace tanvorel
