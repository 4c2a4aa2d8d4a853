// The cards the next draws may put in the viewed hand: every card that
// reaches that hand was among them just before, and asking draws nothing.

#include <set>
#include <utility>

#include "table/headless_match.h"
#include "tests/core/match_fixture.h"

namespace tanvorel::testing {
namespace {

// Batting cards are one set of pictures at either batter's seat.
std::pair<int, int> Picture(int type, int number) { return {type == 4 ? 2 : type, number}; }

TEST(ComingCards, EveryCardDealtToTheViewedHandWasForeseen) {
  int checked = 0, dealsSeen = 0;
  for (long long seed = 1; seed <= 40; ++seed) {
    HeadlessTable table;
    Match match(table);
    EventLog log;
    match.SetTrace(&log);
    ASSERT_FALSE(match.SetUp(SeededOptions(seed)));
    for (int presses = 0; !table.closed && presses < kMaxPresses; ++presses) {
      if (!match.State().DemoMode) match.SelectMode(1);
      const std::size_t drawsBefore = log.draws.size();
      const MatchState before = match.State();
      std::set<std::pair<int, int>> foreseen;
      for (const ComingCard& card : match.CardsComingToTheViewedHand()) foreseen.insert(Picture(card.type, card.number));
      ASSERT_EQ(log.draws.size(), drawsBefore) << "looking ahead drew a card";
      match.Command1_Click();
      const MatchState& after = match.State();
      const int viewed = after.CurrentPlayer;
      if (log.draws.size() == drawsBefore || viewed < 1 || viewed > 4) continue;
      ++dealsSeen;
      for (std::size_t slot = 1; slot <= 9; ++slot) {
        const int card = after.Hand[static_cast<std::size_t>(viewed)][slot];
        const bool fresh = viewed != before.CurrentPlayer || card != before.Hand[static_cast<std::size_t>(viewed)][slot];
        if (card == 0 || !fresh) continue;
        ++checked;
        EXPECT_TRUE(foreseen.count(Picture(viewed, card)))
            << "seed " << seed << " press " << presses << ": position " << viewed << " slot " << slot << " card "
            << card << " was not foreseen; draws " << log.draws.size() - drawsBefore << " viewed before "
            << before.CurrentPlayer << " innings " << before.Innings << "->" << after.Innings << " over "
            << before.OverCount << "->" << after.OverCount;
      }
    }
  }
  // Extras, wickets, overs and innings all came by.
  EXPECT_GT(dealsSeen, 400);
  EXPECT_GT(checked, 2000);
}

TEST(ComingCards, UpcomingValuesAreTheNextDrawsAndDrawNothing) {
  Random random;
  random.Seed(99);
  int told = 0;
  random.onDraw = [&told](float) { ++told; };
  const std::vector<float> ahead = random.Upcoming(5);
  ASSERT_EQ(ahead.size(), 5u);
  EXPECT_EQ(told, 0);
  EXPECT_EQ(random.Upcoming(5), ahead);  // asking again changes nothing
  for (float value : ahead) EXPECT_EQ(random.Next(), value);
  EXPECT_EQ(told, 5);
  EXPECT_TRUE(random.Upcoming(0).empty());
}

}  // namespace
}  // namespace tanvorel::testing
