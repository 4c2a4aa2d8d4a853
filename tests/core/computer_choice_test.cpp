// The computer players' choice, asked for without playing (the hint uses
// it), is the card they then play.

#include <gtest/gtest.h>

#include "engine/match.h"
#include "table/headless_table.h"

namespace tanvorel {
namespace {

// At each play the hand still holds the card: the choice asked for then
// must name the slot being played.
class ChoiceCheck : public MatchTrace {
 public:
  const Match* match = nullptr;
  int plays = 0;
  int mismatches = 0;
  void OnPlay(int position, int slot, int) override {
    ++plays;
    if (match->ComputerChoice(position) != slot) ++mismatches;
  }
};

TEST(ComputerChoice, IsWhatEachComputerPlayerPlaysOverWholeDemoMatches) {
  for (long long seed : {1LL, 2LL, 3LL}) {
    HeadlessTable table;
    Match match(table);
    ChoiceCheck check;
    check.match = &match;
    match.SetTrace(&check);
    SetUpOptions options;
    options.cataloguePath = std::string(TANVOREL_SOURCE_DIR) + "/Details/CardDetails.ini";
    options.seed = seed;
    ASSERT_FALSE(match.SetUp(options).has_value());
    for (int i = 0; i < 20000 && !match.TableClosed(); ++i) {
      if (!match.State().DemoMode) match.SelectMode(1);  // the human's cards too
      match.AutoPlayTimer_Timer();
    }
    ASSERT_TRUE(match.TableClosed()) << seed;
    EXPECT_GT(check.plays, 100) << seed;
    EXPECT_EQ(check.mismatches, 0) << seed;
  }
}

TEST(ComputerChoice, NothingIsPlayedByAsking) {
  HeadlessTable table;
  Match match(table);
  SetUpOptions options;
  options.cataloguePath = std::string(TANVOREL_SOURCE_DIR) + "/Details/CardDetails.ini";
  options.seed = 5;
  ASSERT_FALSE(match.SetUp(options).has_value());
  const MatchState before = match.State();
  for (int position = 0; position <= 5; ++position) (void)match.ComputerChoice(position);
  EXPECT_EQ(match.State().Hand, before.Hand);
  EXPECT_EQ(match.State().PlayedCards, before.PlayedCards);
  EXPECT_EQ(match.ComputerChoice(0), 0);
  EXPECT_EQ(match.ComputerChoice(5), 0);
  // The bowler plays the last card of the opening hand.
  EXPECT_EQ(match.ComputerChoice(1), 7);
}

}  // namespace
}  // namespace tanvorel
