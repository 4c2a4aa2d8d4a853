// The notepad's script and dialogue, the table's set-up, card clicks and
// demo mode.

#include "notepad/script.h"
#include "tests/core/match_fixture.h"

namespace tanvorel::testing {
namespace {

// Checks what SetUp leaves with the fixture's default name and seed 12345: the human is
// CurrentPlayer 2, the bowler is awaited at stage 1, and message 0.6 is showing. The two hands at
// 168 and 169 come from that seed and the shipped catalogue, so changing either one changes them.
TEST_F(MatchTest, StateRightAfterSetUp) {
  EXPECT_EQ(S().CurrentPlayer, 2);
  EXPECT_EQ(S().PlayStage, 1);
  EXPECT_FALSE(S().DemoMode);
  EXPECT_EQ(table->modeChecked, 0);
  EXPECT_FALSE(table->demoControlsVisible);
  EXPECT_FALSE(table->timerRunning);
  EXPECT_EQ(Msg(), "0.6");
  // Right after set-up the previous message is the current one, 0.6, not some earlier number.
  EXPECT_EQ(match->PreviousMessage(), 0.6f);
  EXPECT_EQ(S().LineBreak, "\r");
  EXPECT_EQ(S().Innings, 1);
  EXPECT_EQ(S().BallInOver, 1);
  EXPECT_EQ(S().OverCount, 0);
  // Each of the 120 score cells and 20 extras and over-total cells starts empty, while the total
  // and wickets captions of both innings start at "0".
  for (int k = 1; k <= 120; ++k) EXPECT_EQ(Caption(SheetLabel::Score, k), "");
  for (int m = 1; m <= 20; ++m) {
    EXPECT_EQ(Caption(SheetLabel::Extras, m), "");
    EXPECT_EQ(Caption(SheetLabel::OverTotal, m), "");
  }
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(Caption(SheetLabel::ScoreTotal, i), "0");
    EXPECT_EQ(Caption(SheetLabel::Wickets, i), "0");
  }
  // Index 0 of each hand row is 0 and the slots in use are 1 to 9: the human holds six cards with
  // three empty slots, and position 3 holds all nine.
  EXPECT_EQ(S().Hand[2], (std::array<std::int16_t, 10>{0, 7, 19, 47, 29, 15, 52, 0, 0, 0}));
  EXPECT_EQ(S().Hand[3], (std::array<std::int16_t, 10>{0, 8, 8, 17, 21, 26, 27, 50, 58, 60}));
  EXPECT_EQ(table->lastViewingPosition, 2);
  // Label 0 is left empty; label 2 and the home team carry the name passed to Restart.
  EXPECT_EQ(table->nameLabels, (std::array<std::string, 5>{"", "Uncle Marlo", "The New Guy", "Dad", "Venna"}));
  EXPECT_EQ(table->homeTeamName, "The New Guy");
  EXPECT_EQ(table->namePrompt, "Please enter your name");
  // With CurrentPlayer 2 and PlayStage 1, the awaited person is PersonAtPosition(2, 1), which is
  // person 1, so only that entry is marked.
  EXPECT_EQ(table->highlighted, (std::array<bool, 5>{false, true, false, false, false}));
  EXPECT_EQ(table->preloaded, (std::array<bool, 5>{false, true, true, true, false}));
  EXPECT_TRUE(log->plays.empty());  // the bowler's first choice waits for the tutorial
  EXPECT_TRUE(log->draws.empty());
  // Three lines of rights, joined by the line break, none after the last.
  const std::string& notice = table->copyright;
  // Two separators and none at the end mean three lines joined by LineBreak.
  EXPECT_EQ(std::count(notice.begin(), notice.end(), '\r'), 2);
  EXPECT_NE(notice.back(), '\r');
}

// Neither an empty name nor one padded with spaces is trimmed or replaced. Restart drops the old
// match before building the new table, so each name gets a fresh set-up.
TEST_F(MatchTest, NamesAreKeptAsTyped) {
  for (const std::string& name : {std::string(), std::string("  Ann  ")}) {
    Restart(name);
    EXPECT_EQ(S().PlayerName[2], name);
    EXPECT_EQ(table->nameLabels[2], name);
    EXPECT_EQ(table->homeTeamName, name);
    // Two Continue presses reach the batting message that names the human three times.
    match->Command1_Click();
    match->Command1_Click();
    EXPECT_EQ(table->notepadText, name + " and Venna (sitting opposite " + name + ") are batting, with " + name +
                                      " facing first");
  }
}

// Builds its own table and match instead of the fixture's, so the bad catalogue path is the only
// difference. SetUp returns the error instead of going on: the name prompt is never set and the
// message number stays at 0.
TEST_F(MatchTest, MissingCatalogueStopsTheSetUp) {
  HeadlessTable t;
  Match m(t);
  SetUpOptions options;
  options.cataloguePath = "/nowhere/Details/CardDetails.ini";
  options.seed = 1;
  const auto error = m.SetUp(options);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->kind, CatalogueErrorKind::CannotOpen);
  EXPECT_TRUE(t.namePrompt.empty());  // nothing after the catalogue ran
  EXPECT_EQ(m.State().MessageNumber, 0.0f);
}

// Each Continue adds a tenth: 0.6, 0.7, 0.8, 0.9. The fourth press reaches 1.0, a whole number, so
// the bowler plays in that same click and the notepad moves on to 1.5.
TEST_F(MatchTest, TutorialAndContinue) {
  EXPECT_EQ(table->notepadText, "I shall now show you how to play Tanvorel.\r\rThis notepad displays instructions.");
  match->Command1_Click();
  EXPECT_EQ(table->notepadText,
            "Uncle Marlo won the toss, and has decided that Uncle Marlo and Dad will bowl and field first.");
  match->Command1_Click();
  match->Command1_Click();
  EXPECT_EQ(table->notepadText, "Uncle Marlo will start the game by playing a bowling card");
  EXPECT_TRUE(table->continueVisible);
  ASSERT_TRUE(log->plays.empty());
  match->Command1_Click();  // 0.9 -> 1.0: the chain ends and the bowler bowls in the same click
  ASSERT_EQ(log->plays.size(), 1u);
  // The prompt written when the chain reached 1.0 has one later notepad write after it in the log,
  // so it is second from the end.
  EXPECT_EQ(log->notepad[log->notepad.size() - 2], "Now it's time to select a card to play");
  EXPECT_EQ(Msg(), "1.5");
  EXPECT_TRUE(table->continueVisible);
}

// Continue from 7.9 reaches 8.0, and the pending "2" goes to the first score cell. PlayStage 0 is
// set so that only that booking can start the next ball, and the bowler at position 1 then plays.
TEST_F(MatchTest, ContinueAtWholeNumberBooksThePendingResultFirst) {
  S().MessageNumber = 7.9f;
  S().ResultPending = true;
  S().PendingResult = "2";
  S().PlayStage = 0;
  match->Command1_Click();
  EXPECT_EQ(Caption(SheetLabel::Score, 1), "2");
  ASSERT_EQ(log->plays.size(), 1u);  // NextTurn after the booking: the next ball
  EXPECT_EQ(log->plays[0].position, 1);
}

TEST_F(MatchTest, BackAlternatesBetweenTheLastTwoMessages) {
  // From 2.6 two presses reach 2.8. Back then swaps between 2.8 and 2.7 instead of walking further
  // back.
  match->cmd_Previous_Click();  // right after the first message: the same again
  EXPECT_EQ(Msg(), "0.6");
  match->MessageFromDatabase(2.6f);
  match->Command1_Click();
  match->Command1_Click();
  EXPECT_EQ(Msg(), "2.8");
  match->cmd_Previous_Click();
  EXPECT_EQ(Msg(), "2.7");
  match->cmd_Previous_Click();
  EXPECT_EQ(Msg(), "2.8");
  // From a whole number Back shows the chain's last message again.
  S().PlayStage = 0;  // nobody moves when the chain ends
  match->Command1_Click();
  match->Command1_Click();
  // At a whole number Continue is hidden, and Back both shows 2.9 again and brings Continue back.
  EXPECT_EQ(Msg(), "3.0");
  EXPECT_FALSE(table->continueVisible);
  match->cmd_Previous_Click();
  EXPECT_EQ(Msg(), "2.9");
  EXPECT_TRUE(table->continueVisible);
}

// A fractional message becomes its own previous message (7.9 gives 7.9), while a whole one keeps
// the last fractional one (8.0 still gives 7.9). MessageNumber 3.0 is written directly, so that
// value is never shown.
TEST_F(MatchTest, PreviousMessageRules) {
  S().MessageNumber = 3.0f;
  match->MessageFromDatabase(7.9f);
  EXPECT_EQ(match->PreviousMessage(), 7.9f);
  match->MessageFromDatabase(8.0f);
  EXPECT_EQ(match->PreviousMessage(), 7.9f);
  EXPECT_EQ(table->notepadText, "Now it's time to select a card to play");
  EXPECT_FALSE(table->continueVisible);
}

// ShowMessage changes only the text: the number stays at 2.7, so Continue still steps to 2.8.
TEST_F(MatchTest, ShowMessageReplacesOnlyTheText) {
  match->MessageFromDatabase(2.7f);
  match->ShowMessage("hello");
  EXPECT_EQ(table->notepadText, "hello");
  EXPECT_EQ(Msg(), "2.7");
  match->Command1_Click();
  EXPECT_EQ(Msg(), "2.8");
}

TEST_F(MatchTest, ScriptEntries) {
  S().MessageLine = {"", "", "", "", "", "L5", "L6", "L7", "L8", "L9"};
  const std::pair<float, std::string> cases[] = {
      {1.5f, "L5"}, {1.9f, "L9"}, {2.6f, "L6"}, {3.9f, "L9"}, {4.8f, "L9"},
      {4.9f, "When a batter is dismissed, all the batters cards are discarded.\rA new set of six cards is dealt for the next batter"},
      {5.9f, "L9"}, {6.8f, "L8"}, {7.9f, "L9"}, {8.7f, "L7"}, {9.8f, "L8"}, {10.9f, "L9"}, {11.6f, "L6"},
      {11.8f, "L8"}, {12.8f, "L8"}, {12.9f, "L9"},
      {3.1f, "3.1"}, {0.3f, "0.3"}, {13.5f, "13.5"},   // outside the script: the number itself
  };
  for (const auto& [number, text] : cases) {
    match->MessageFromDatabase(number);
    EXPECT_EQ(table->notepadText, text) << number;
    EXPECT_TRUE(table->continueVisible) << number;
  }
  EXPECT_FALSE(table->closed);
  // 11.9 closes the table instead of showing text, and it closes it once.
  match->MessageFromDatabase(11.9f);
  EXPECT_TRUE(table->closed);
  EXPECT_TRUE(match->TableClosed());
  EXPECT_EQ(log->closes, 1);
  // Nothing reaches the gone table.
  match->Command1_Click();
  match->CardFaceClicked(2, 1);
  EXPECT_EQ(log->closes, 1);
}

TEST_F(MatchTest, MessageNumbersStepExactly) {
  float n = 0.6f;
  // Each step rounds (n + 0.1) times ten half to even in double and divides back, so four steps
  // from 0.6 give exactly 1.0f. A plain float sum could miss the whole number that IsWhole looks
  // for.
  for (int i = 0; i < 4; ++i) n = static_cast<float>(RoundHalfEven((n + 0.1f) * 10.0) / 10.0);
  EXPECT_TRUE(IsWhole(n));
  EXPECT_EQ(n, 1.0f);
  EXPECT_EQ(MessageNumberText(8.0f), "8.0");
  EXPECT_EQ(MessageNumberText(11.6f), "11.6");
  // 12.9 gives 129 tenths, not 128, whatever small error the float carries.
  EXPECT_EQ(MessageTenths(12.9f), 129);
}

TEST_F(MatchTest, NamedMessagesAreInTheScript) {
  // Every message the match asks for by name is a key the notepad finds
  // again exactly, and has its own text in the script, not its digits.
  S().MessageLine = {"", "", "", "", "", "L5", "L6", "L7", "L8", "L9"};
  using namespace message;
  for (ScriptMessage m : {kTutorial, kBowlingCard, kScoringShot, kMisfieldOtherQuadrant, kDismissal, kNewBatter,
                          kNoRuns, kRunsCutDown, kMisfieldOrStrikeChange, kEndOfOver, kAllOut, kTenOversDone,
                          kResult, kExtra}) {
    EXPECT_EQ(MessageTenths(m.Number()), m.tenths);
    match->MessageFromDatabase(m);
    EXPECT_EQ(MessageTenths(S().MessageNumber), m.tenths);
    // Text equal to the number's own digits is what an entry outside the script shows, so this
    // proves each named message has script text.
    EXPECT_NE(table->notepadText, MessageNumberText(m.Number())) << m.tenths;
    EXPECT_FALSE(table->notepadText.empty()) << m.tenths;
  }
  EXPECT_FALSE(table->closed);
  // The named close message shuts the table just as 11.9 does.
  match->MessageFromDatabase(kCloseTable);
  EXPECT_TRUE(table->closed);
}

TEST_F(MatchTest, CardClicks) {
  // A message is pending: the reminder, nothing played.
  EXPECT_EQ(match->CardFaceClicked(2, 1), CardClick::ShowedReminder);
  EXPECT_EQ(table->notepadText, "Remember, you must click here to clear any messages first");
  EXPECT_EQ(Msg(), "0.6");
  // The first ClickThrough runs to 1.0, where the bowler bowls; the second clears the bowling
  // messages and leaves stage 2, the human's batting turn.
  ClickThrough();  // the bowler bowls; then the human's batting card is awaited
  ClickThrough();
  ASSERT_EQ(S().PlayStage, 2);
  // Position 4 is not the awaited position at stage 2, so its click is ignored.
  EXPECT_EQ(match->CardFaceClicked(4, 1), CardClick::Ignored);
  bool hidden = false;
  // The callback runs only on a play. Slot 3 of the human's opening hand is card 47, and the slot
  // is emptied.
  EXPECT_EQ(match->CardFaceClicked(2, 3, [&] { hidden = true; }), CardClick::Played);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(log->plays.back().position, 2);
  EXPECT_EQ(log->plays.back().slot, 3);
  EXPECT_EQ(log->plays.back().card, 47);
  EXPECT_EQ(S().Hand[2][3], 0);
  // A second quick click on the same card finds a message pending.
  EXPECT_EQ(match->CardFaceClicked(2, 3), CardClick::ShowedReminder);
  EXPECT_EQ(log->plays.size(), 2u);
}

TEST_F(MatchTest, DemoModeControls) {
  // Speeds 0 to 7 map to intervals from 10000 down to 10; anything outside that range has no
  // interval.
  const std::pair<int, int> speeds[] = {{0, 10000}, {1, 5000}, {2, 2000}, {3, 1000},
                                        {4, 500},   {5, 200},  {6, 100},  {7, 10}};
  for (auto [speed, interval] : speeds) EXPECT_EQ(Match::AutoPlayInterval(speed), interval);
  EXPECT_FALSE(Match::AutoPlayInterval(8).has_value());
  EXPECT_FALSE(Match::AutoPlayInterval(-1).has_value());

  table->demoSpeed = 7;
  // Selecting demo mode starts the timer at the current speed's interval and shows the demo
  // controls, and each tick then does what Continue does: 0.6 becomes 0.7.
  match->SelectMode(1);
  EXPECT_TRUE(S().DemoMode);
  EXPECT_TRUE(table->timerRunning);
  EXPECT_EQ(table->timerInterval, 10);
  EXPECT_TRUE(table->demoControlsVisible);
  EXPECT_EQ(table->modeChecked, 1);
  match->AutoPlayTimer_Timer();
  EXPECT_EQ(Msg(), "0.7");

  table->demoSpeed = 99;  // a value outside the table keeps the interval
  match->HScroll1_Change();
  EXPECT_EQ(table->timerInterval, 10);

  // Play mode stops the timer, and a tick that arrives afterwards leaves the message at 0.7.
  match->SelectMode(0);
  EXPECT_FALSE(S().DemoMode);
  EXPECT_FALSE(table->timerRunning);
  EXPECT_FALSE(table->demoControlsVisible);
  match->AutoPlayTimer_Timer();  // a late tick in play mode does nothing
  EXPECT_EQ(Msg(), "0.7");
  match->SelectMode(0);
  // The first false comes from SetUp, because the log is attached before it runs. Selecting play
  // mode a second time is reported again rather than skipped.
  EXPECT_EQ(log->modes, (std::vector<bool>{false, true, false, false}));
}

// Ticks run through the tutorial until two plays have happened. The second play comes from the
// human's position 2, made by the computer.
TEST_F(MatchTest, DemoTimerPlaysTheHumansCards) {
  match->SelectMode(1);
  for (int i = 0; i < 40 && log->plays.size() < 2; ++i) match->AutoPlayTimer_Timer();
  ASSERT_GE(log->plays.size(), 2u);
  EXPECT_EQ(log->plays[1].position, 2);  // the human's position, played by the computer
}

}  // namespace
}  // namespace tanvorel::testing
