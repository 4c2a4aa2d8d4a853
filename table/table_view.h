#pragma once
// What ShowCards puts on each card control of the table for a given viewing
// position: the hand face up at the bottom, the left, far and right
// neighbours' hands face down, the played cards in the middle.

#include <array>

#include "art/table_layout.h"
#include "engine/match_state.h"

namespace tanvorel {

// What one face control is asked to show.
struct FaceRequest {
  int card = 0;
  int type = 0;
  double scaling = 1.0;
  int slot = 0;
};
// What one back control is asked to show.
struct BackRequest {
  bool visible = false;
  int code = 0;
  double scale = 0.5;
};
struct TableView {
  std::array<FaceRequest, 10> hand;  // CardGraphic(1..9)
  std::array<BackRequest, 9> left, opposite, right;
  std::array<FaceRequest, 5> played;  // PlayedCard(1..4)
};

// The table drawn from `viewingPosition`: the hand face up at the bottom,
// the left, far and right neighbours' hands face down, the played cards in
// the middle.
TableView ComputeTableView(const MatchState& state, int viewingPosition);

}  // namespace tanvorel
