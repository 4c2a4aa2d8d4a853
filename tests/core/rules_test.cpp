// Seating, random numbers, the judging of each card, the computer players
// and the marking of the person to act.

#include <cmath>

#include "tests/core/match_fixture.h"

namespace tanvorel::testing {
namespace {

// Each row of the table is a CurrentPlayer and each column a position 1 to 4. The bowler is at
// position 1, the fielder at 3 and the striker at StrikerPosition(swapped); each helper must name
// the same person as the table.
TEST(Seating, DerivedRulesAgreeWithThePersonAtEachPosition) {
  // [CurrentPlayer][position] -> person, as the players sit around the table->
  const int seating[5][5] = {{}, {0, 2, 3, 4, 1}, {0, 1, 2, 3, 4}, {0, 4, 1, 2, 3}, {0, 3, 4, 1, 2}};
  for (int cp = 1; cp <= 4; ++cp) {
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(PersonAtPosition(cp, p), seating[cp][p]) << cp << "," << p;
    EXPECT_EQ(BowlerPerson(cp), seating[cp][1]);
    EXPECT_EQ(FielderPerson(cp), seating[cp][3]);
    for (bool swapped : {false, true})
      EXPECT_EQ(StrikerPerson(cp, swapped), seating[cp][StrikerPosition(swapped)]) << cp << swapped;
  }
  // With ends swapped the striker is at position 4; row 3 is {0, 4, 1, 2, 3}, so that seat holds
  // person 3.
  EXPECT_EQ(StrikerPerson(3, true), 3);
}

TEST(Rounding, HalvesGoToEven) {
  // Exact halves go to the even neighbour (2.5 gives 2, 40.5 gives 40, -1.5 gives -2), while
  // values just off a half go to the nearer whole number.
  const std::pair<double, double> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                             {2.4999, 2}, {2.5001, 3}, {40.5, 40}, {7582.5, 7582}};
  for (auto [x, expected] : cases) EXPECT_EQ(RoundHalfEven(x), expected) << x;
}

// Two generators with the same seed must give identical draws. All draws lie in [0, 1), so r * 10
// always names one of the ten buckets; the mean and each bucket's count must stay close to
// uniform.
TEST(Random, DrawsAreUniformInUnitIntervalAndRepeatable) {
  Random a, b;
  a.Seed(-43200000);
  b.Seed(-43200000);
  double sum = 0;
  int buckets[10] = {};
  for (int i = 0; i < 100000; ++i) {
    const float r = a.Next();
    ASSERT_EQ(r, b.Next());
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    sum += r;
    ++buckets[static_cast<int>(r * 10)];
  }
  EXPECT_NEAR(sum / 100000, 0.5, 0.01);
  for (int n : buckets) EXPECT_NEAR(n, 10000, 500);
  Random c;
  c.Seed(1);
  Random d;
  d.Seed(2);
  // Different seeds already differ on their first draw.
  EXPECT_NE(c.Next(), d.Next());
}

TEST(Random, CardNumberRule) {
  struct Case {
    float r;
    int count;
    int card;
  };
  // The cases fit rounding r times count plus a half, with halves going to even. For 0.5 x 40 that
  // is 20.5, which gives 20; for 0.25 x 60 it is 15.5, which gives 16; for 0.0 it is 0.5, which
  // gives 0.
  const Case cases[] = {
      {0.0f, 40, 0},            // only an exact 0 gives an empty slot
      {1e-7f, 40, 1},
      {0.025f, 40, 2},          // 1.5000000149: the float is just above 0.025
      {0.5f, 40, 20},           // 20.5 exactly: halves go to even
      {0.0125f, 40, 1},
      {0.99999994f, 40, 40},
      {0.99999994f, 60, 60},
      {0.25f, 60, 16},          // 15.5 exactly -> 16
      {0.275f, 40, 12},
  };
  for (const Case& c : cases) EXPECT_EQ(CardNumberFromDraw(c.r, c.count), c.card) << c.r << " x " << c.count;
  Random rng;
  rng.Seed(99);
  // Seeded draws for 60 cards never come out as 0 or above 60.
  for (int i = 0; i < 20000; ++i) {
    const int card = CardNumberFromDraw(rng.Next(), 60);
    ASSERT_GE(card, 1);
    ASSERT_LE(card, 60);
  }
}

// The clock reads in days, and the seed is the first reading minus the second reading rounded half
// to even, times 86400000. For example 45000.75 gives (0.75 - 1) days, which is -21600000. Noon on
// day 45000 rounds down to give +43200000, and noon on 45001 rounds up to 45002 to give -43200000.
TEST(Random, SeedIsMillisecondsFromNearestMidnight) {
  EXPECT_EQ(SeedFromClock([] { return 45000.25; }), 21600000.0);   // 6 am
  EXPECT_EQ(SeedFromClock([] { return 45000.75; }), -21600000.0);  // 6 pm
  EXPECT_EQ(SeedFromClock([] { return 45000.5; }), 43200000.0);    // noon on an even day
  EXPECT_EQ(SeedFromClock([] { return 45001.5; }), -43200000.0);   // noon on an odd day
  // The clock is read once for each term, the first term first.
  int reads = 0;
  // The second reading 100.5001 rounds to 101, while the first is used as read. Reading the clock
  // once for both terms would give a different result.
  EXPECT_DOUBLE_EQ(SeedFromClock([&] { return ++reads == 1 ? 100.4999 : 100.5001; }), (100.4999 - 101.0) * 86400000.0);
  EXPECT_EQ(reads, 2);
  // LocalNowAsDays reads the real clock, so only loose bounds are checked.
  const double now = LocalNowAsDays();
  EXPECT_GT(now, 46000);  // after 2025
  EXPECT_LT(now, 60000);
}

// --- Delivery resolution -------------------------------------------------

class Delivery : public MatchTest {
 protected:
  void SetUp() override { Fresh(); }
  // Each case starts from a new set-up with message 2.0 showing, empty hands and no played cards,
  // and stage 1 awaiting the bowler.
  void Fresh() {
    Restart();
    ClearMessages();
    S().Hand = {};
    S().PlayedCards = {};
    S().PlayStage = 1;
  }
  // Bowls card 1 of the bowling type with the given record from slot 1.
  void Bowl(CardRecord record) {
    SetRecord(1, 1, record);
    S().Hand[1][1] = 1;
    match->ResolveDelivery(1, 1);
  }
  // After a bowled card: clicks through and bats card 2 from `position`.
  void Bat(CardRecord record, int position = 2) {
    ClickThroughWithoutTurns();
    // SetRecord also copies a type 2 record into type 4, so card 2 is judged by the same record
    // whether it is batted from position 2 or from position 4.
    SetRecord(2, 2, record);
    S().Hand[position][3] = 2;
    match->ResolveDelivery(position, 3);
  }
  // Plays card 3 from slot 4 of the fielder's hand at position 3, after the batting messages are
  // cleared.
  void Field(CardRecord record) {
    ClickThroughWithoutTurns();
    SetRecord(3, 3, record);
    S().Hand[3][4] = 3;
    match->ResolveDelivery(3, 4);
  }
  // The messages of a delivery are cleared without letting the computer move.
  void ClickThroughWithoutTurns() { S().MessageNumber = RoundHalfEven(S().MessageNumber + 0.5); }
};

// At 1.7 a message is pending, so ResolveDelivery changes nothing: no hand, played card, stage,
// notepad write or play.
TEST_F(Delivery, PendingMessageIgnoresTheCard) {
  S().MessageNumber = 1.7f;
  S().Hand[1][2] = 5;
  const MatchState before = S();
  const size_t notes = log->notepad.size();
  match->ResolveDelivery(1, 2);
  EXPECT_EQ(S().Hand, before.Hand);
  EXPECT_EQ(S().PlayedCards, before.PlayedCards);
  EXPECT_EQ(S().PlayStage, 1);
  EXPECT_EQ(log->notepad.size(), notes);
  EXPECT_TRUE(log->plays.empty());
}

// Numbers 1 and 2 draw praise, 3 and 4 no verdict and 5 or more a rebuke. Each case shows message
// 1.5, empties slot 1 and moves to stage 2. Only the message and the stage are reset between
// cases, not the whole set-up.
TEST_F(Delivery, BowlingVerdictByNumber) {
  const std::pair<int, std::string> cases[] = {{1, "Thats some tight bowling."}, {2, "Thats some tight bowling."},
                                               {3, ""}, {4, ""}, {5, "That's poor bowling."},
                                               {7, "That's poor bowling."}, {9, "That's poor bowling."}};
  for (const auto& [number, verdict] : cases) {
    ClearMessages();
    S().PlayStage = 1;
    Bowl({static_cast<std::int16_t>(number), "Black", "x"});
    EXPECT_EQ(S().MessageLine[5],
              verdict + "\rUncle Marlo's cards are either black (for leg side deliveries) or grey (for on side "
                        "deliveries).");
    EXPECT_EQ(Msg(), "1.5");
    EXPECT_EQ(table->playedShown[1], 1);
    EXPECT_EQ(S().Hand[1][1], 0);
    EXPECT_EQ(S().PlayStage, 2);
  }
  EXPECT_EQ(S().MessageLine[8],
            "To score, The New Guy must play a card with a number LESS than Uncle Marlo's card (ie less than 9)\r"
            "If The New Guy can't do this then ...");
  EXPECT_EQ(table->notepadText, S().MessageLine[5]);
}

// With ends swapped the batting turn goes to stage 4, position 4, and both lines name the partner.
TEST_F(Delivery, StrikerNamedFromSwappedEnds) {
  S().EndsSwapped = true;
  Bowl({3, "Grey", ""});
  EXPECT_EQ(S().PlayStage, 4);
  EXPECT_EQ(S().MessageLine[6],
            "The batting cards have a black or grey tab in the corner.\rIt's Venna's turn to play a batting card. ");
  EXPECT_EQ(S().MessageLine[7],
            "If Venna does not play a card with the coloured tab matching the bowling card Venna will be bowled.");
}

// A record numbered 0 is an extra. The slot it came from is refilled at once from one draw, with
// CardNumberFromDraw over a count of 40, so the bowler keeps seven cards. Play then stops at stage
// 0 with "E" pending.
TEST_F(Delivery, ExtraKeepsTheBowlersHandFullAndPassesE) {
  S().Hand[1] = {0, 11, 12, 13, 14, 15, 16, 17};
  SetRecord(1, 17, {0, "No Ball", "No Ball"});
  const size_t draws = log->draws.size();
  match->ResolveDelivery(1, 7);
  EXPECT_EQ(S().MessageLine[8], "Terrible bowling\r\rUncle Marlo bowled a No Ball");
  EXPECT_EQ(Msg(), "12.8");
  EXPECT_EQ(log->draws.size(), draws + 1);
  EXPECT_EQ(S().Hand[1][7], CardNumberFromDraw(log->draws.back(), 40));
  EXPECT_GT(S().Hand[1][7], 0);
  EXPECT_EQ(S().PlayStage, 0);
  EXPECT_TRUE(S().ResultPending);
  EXPECT_EQ(S().PendingResult, "E");
}

// Wrong colour means bowled whatever the number, an equal number means LBW, a higher number is a
// defensive "0", and a lower number is a scoring shot that waits at stage 3 for the fielder.
// Colours are compared exactly, so "black" does not match "Black".
TEST_F(Delivery, BattingRules) {
  struct Case {
    CardRecord bowling, batting;
    std::string message, result;
    int stage;
  };
  const Case cases[] = {
      {{4, "Black", ""}, {2, "Grey", "Blue"}, "4.8", "W", 0},   // wrong colour: bowled, whatever the number
      {{4, "Black", ""}, {9, "Grey", "Blue"}, "4.8", "W", 0},
      {{4, "Black", ""}, {4, "Black", "Blue"}, "4.8", "W", 0},  // same number: LBW
      {{4, "Black", ""}, {6, "Black", "Blue"}, "5.9", "0", 0},  // higher: defensive
      {{4, "Black", ""}, {3, "Black", "Blue"}, "2.6", "", 3},   // lower: a scoring shot, the fielder is awaited
      {{4, "Black", ""}, {0, "black", "Blue"}, "4.8", "W", 0},  // colours compare exactly
  };
  for (const Case& c : cases) {
    Fresh();
    Bowl(c.bowling);
    Bat(c.batting);
    EXPECT_EQ(Msg(), c.message) << c.batting;
    EXPECT_EQ(S().PlayStage, c.stage) << c.batting;
    EXPECT_EQ(S().PendingResult, c.result) << c.batting;
  }
}

TEST_F(Delivery, BowledAndLbwLines) {
  Bowl({4, "Black", ""});
  Bat({2, "Grey", "Blue"});
  EXPECT_EQ(S().MessageLine[9],
            "HOWZAT?\?!!\r\rThe batter failed to play on the same side as the delivery (colours don't match)\rBOWLED");
  Fresh();
  Bowl({4, "Black", ""});
  Bat({4, "Black", "Blue"});
  EXPECT_EQ(S().MessageLine[9],
            "The bowling and batting cards have matching colours, but the numbers are the same:\rLBW");
}

// With ends swapped the striker bats from position 4, and the card is also recorded at position 2.
// The fielder's 1 from the same quadrant cuts the 3 to a difference of 2.
TEST_F(Delivery, ScoringShotFromPositionFourIsFoundAtTwo) {
  S().EndsSwapped = true;
  Bowl({5, "Grey", ""});
  Bat({3, "Grey", "Orange"}, 4);
  EXPECT_EQ(S().PlayedCards[2], 2);
  EXPECT_EQ(S().PlayedCards[4], 2);
  EXPECT_EQ(S().MessageLine[6], "That is a scoring shot, which will potentially go for 3 runs.");
  EXPECT_EQ(S().MessageLine[7],
            "The Orange colour is the quadrant of the field the ball has been hit to.\rDad will try and play a "
            "fielder from this quadrant (a card of the same colour).");
  EXPECT_EQ(S().MessageLine[8],
            "If Dad can play a card with the same number (ie a 3) then it means that the batter hit it straight to "
            "the fielder, and no runs.");
  Field({1, "Orange", ""});
  EXPECT_EQ(S().PendingResult, "2");
}

// Another quadrant is a misfield for the full value. The same quadrant with an equal number is
// caught only when the text is exactly "Catch", otherwise it gives no runs. A lower number gives
// the difference (7 - 3 = 4), and a higher number is a misfield for the batting value. Every case
// empties the fielder's slot 4.
TEST_F(Delivery, FieldingRules) {
  struct Case {
    CardRecord batting, fielding;
    std::string message, result;
  };
  const Case cases[] = {
      {{5, "Black", "Blue"}, {5, "Green", "Catch"}, "3.9", "5"},  // another quadrant: misfield for the full value
      {{5, "Black", "Blue"}, {5, "Blue", "Catch"}, "4.8", "W"},   // caught
      {{5, "Black", "Blue"}, {5, "Blue", "catch"}, "5.9", "0"},   // letter case counts: not a catch
      {{5, "Black", "Blue"}, {5, "Blue", ""}, "5.9", "0"},        // straight to the fielder
      {{7, "Black", "Blue"}, {3, "Blue", ""}, "6.8", "4"},        // runs cut down to the difference
      {{3, "Black", "Blue"}, {6, "Blue", "Catch"}, "7.9", "3"},   // shocking fielding
  };
  for (const Case& c : cases) {
    Fresh();
    Bowl({8, "Black", ""});
    Bat(c.batting);
    Field(c.fielding);
    EXPECT_EQ(Msg(), c.message) << c.fielding;
    EXPECT_EQ(S().PendingResult, c.result) << c.fielding;
    EXPECT_EQ(S().PlayStage, 0);
    EXPECT_EQ(S().Hand[3][4], 0);
  }
  EXPECT_EQ(S().MessageLine[9],
            "Shocking fielding\r\rThe fielding card is a higher number than the batting card\rA MISFIELD\r"
            "The score = the batting card (3)");
}

// A 3 from the batting card's quadrant cuts the 7 to a difference of 4, and both lines show the
// working.
TEST_F(Delivery, RunsCutDownLines) {
  Bowl({8, "Black", ""});
  Bat({7, "Black", "Purple"});
  Field({3, "Purple", ""});
  EXPECT_EQ(S().MessageLine[8],
            "The fielder fielded from the same quadrant of the ground, with a card of lower number. ");
  EXPECT_EQ(S().MessageLine[9], "Score is the difference between the batting and fielding\r7 - 3 = 4");
  EXPECT_EQ(S().PendingResult, "4");
}

// Slot 0 plays card 0 and is judged against its empty record. A batter with no card is bowled, and
// a fielder with no card misfields for the batting card's full 2.
TEST_F(Delivery, CardZeroIsJudgedAgainstTheEmptyRecord) {
  Bowl({5, "Black", ""});
  ClickThroughWithoutTurns();
  match->ResolveDelivery(2, 0);  // a batter with nothing to play
  EXPECT_EQ(table->playedShown[2], 0);
  EXPECT_EQ(S().PendingResult, "W");
  Fresh();
  Bowl({5, "Black", ""});
  Bat({2, "Black", "Green"});
  ClickThroughWithoutTurns();
  match->ResolveDelivery(3, 0);
  EXPECT_EQ(S().PendingResult, "2");  // misfield for the full value
  EXPECT_EQ(Msg(), "3.9");
}

// --- Computer players ----------------------------------------------------

class ComputerPlayers : public Delivery {};

// The bowler plays the highest filled slot: slots 1, 2 and 5 hold cards, so slot 5 with card 25 is
// played.
TEST_F(ComputerPlayers, BowlerBowlsTheLastCardHeld) {
  S().Hand[1] = {0, 21, 22, 0, 0, 25, 0, 0};
  match->ComputerBowls();
  ASSERT_EQ(log->plays.size(), 1u);
  EXPECT_EQ(log->plays[0].slot, 5);
  EXPECT_EQ(log->plays[0].card, 25);
}

// Against a black 6, the inline scores are 13, 9 and 4, so slot 1 is played.
TEST_F(ComputerPlayers, BatterScoresItsCards) {
  SetRecord(1, 1, {6, "Black", ""});
  S().PlayedCards[1] = 1;
  SetRecord(2, 11, {4, "Black", "Blue"});   // 9 + 4 = 13
  SetRecord(2, 12, {7, "Black", "Blue"});   // 9
  SetRecord(2, 13, {5, "Grey", "Blue"});    // 5 - 1 = 4
  S().Hand[2] = {0, 11, 12, 13};
  S().PlayStage = 2;
  match->ComputerBats(2);
  ASSERT_EQ(log->plays.size(), 1u);
  EXPECT_EQ(log->plays[0].slot, 1);
}

// Slots 2 and 3 both score 9, and the lower slot wins. In the second hand every card scores below
// zero, so the batter plays slot 0 and is bowled.
TEST_F(ComputerPlayers, BatterTiesGoToTheLowestSlotAndHopelessHandsPlayNothing) {
  SetRecord(1, 1, {2, "Grey", ""});
  S().PlayedCards[1] = 1;
  SetRecord(2, 11, {5, "Grey", "Blue"});
  SetRecord(2, 12, {6, "Grey", "Blue"});  // both score 9
  S().Hand[2] = {0, 0, 12, 11};
  match->ComputerBats(2);
  EXPECT_EQ(log->plays.back().slot, 2);

  Fresh();
  SetRecord(1, 1, {1, "Grey", ""});
  S().PlayedCards[1] = 1;
  SetRecord(2, 11, {5, "Black", "Blue"});  // another colour, higher: -1
  SetRecord(2, 12, {1, "Black", "Blue"});  // another colour, equal: -6
  S().Hand[2] = {0, 11, 12, 11};
  S().PlayStage = 2;
  match->ComputerBats(2);
  EXPECT_EQ(log->plays.back().slot, 0);
  EXPECT_EQ(S().PendingResult, "W");
}

// The matching catch card in slot 4 scores 59 and beats 49, 42 and the other quadrant's 19, so it
// is played and the batter is out.
TEST_F(ComputerPlayers, FielderPrefersTheCatch) {
  SetRecord(2, 2, {5, "Black", "Orange"});
  S().PlayedCards[2] = S().PlayedCards[4] = 2;
  SetRecord(3, 11, {3, "Orange", ""});       // 39 + 3 = 42
  SetRecord(3, 12, {5, "Orange", ""});       // 49
  SetRecord(3, 13, {5, "Orange", "Catch"});  // 59
  SetRecord(3, 14, {5, "Blue", "Catch"});    // 19
  S().Hand[3] = {0, 11, 12, 14, 13};
  S().PlayStage = 3;
  match->ComputerFields();
  ASSERT_EQ(log->plays.size(), 1u);
  EXPECT_EQ(log->plays[0].slot, 4);
  EXPECT_EQ(S().PendingResult, "W");
}

// Stage 0 moves nobody. Stage 2 in play mode waits for the human's click, and stage 4 is always
// played by the computer.
TEST_F(ComputerPlayers, NextTurnDispatch) {
  S().Hand[1] = {0, 5};
  S().Hand[2] = {0, 20};
  S().Hand[4] = {0, 30};
  S().PlayStage = 0;
  match->NextTurn();
  EXPECT_TRUE(log->plays.empty());

  S().PlayStage = 2;  // the human's batting position, play mode
  match->NextTurn();
  EXPECT_TRUE(log->plays.empty());

  S().EndsSwapped = true;  // the partner's turn is always the computer's
  S().PlayStage = 4;
  SetRecord(1, 1, {9, "Black", ""});
  S().PlayedCards[1] = 1;
  match->NextTurn();
  ASSERT_EQ(log->plays.size(), 1u);
  EXPECT_EQ(log->plays[0].position, 4);

  Fresh();
  // In demo mode the computer also plays for the human's position 2.
  match->SelectMode(1);
  S().PlayStage = 2;
  S().Hand[2] = {0, 20};
  match->NextTurn();
  ASSERT_EQ(log->plays.size(), 1u);
  EXPECT_EQ(log->plays[0].position, 2);
}

// For every CurrentPlayer and stage, only the person at the position the stage awaits is marked,
// and at stage 0 nobody is.
TEST_F(MatchTest, HighlightMarksThePersonAtTheAwaitedPosition) {
  for (int cp = 1; cp <= 4; ++cp)
    for (int stage = 0; stage <= 4; ++stage) {
      S().CurrentPlayer = static_cast<std::int16_t>(cp);
      S().PlayStage = static_cast<std::int16_t>(stage);
      match->HighlightPlayer();
      for (int person = 1; person <= 4; ++person)
        EXPECT_EQ(table->highlighted[person], stage > 0 && person == PersonAtPosition(cp, stage))
            << "cp " << cp << " stage " << stage << " person " << person;
    }
}

}  // namespace
}  // namespace tanvorel::testing
