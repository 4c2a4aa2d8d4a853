// The texts a screen reader is given for what the table shows only as
// pictures: card names, hands of backs, the score, the name marks, the hint.

#include <gtest/gtest.h>

#include "art/card_faces.h"
#include "cards/card_names.h"
#include "engine/match.h"
#include "table/catalogue.h"
#include "table/headless_table.h"
#include "table/spoken_text.h"

namespace tanvorel {
namespace {

// The catalogue is loaded once, by the lambda that initialises the function-local static, and
// shared by every test in this file. A failed load is reported through EXPECT_TRUE instead of
// stopping the run, and a default CardCatalogue is returned in its place.
const CardCatalogue& Shipped() {
  static const CardCatalogue catalogue = [] {
    CatalogueResult result = LoadCatalogueFile(std::string(TANVOREL_SOURCE_DIR) + "/Details/CardDetails.ini");
    EXPECT_TRUE(result.ok());
    return result.ok() ? *result.catalogue : CardCatalogue{};
  }();
  return catalogue;
}

// Type 4 has no row of its own and reads row 2. For example, Named(4, 43) looks up row 2, card 43,
// and passes that record to CardFaceName with type 4.
std::string Named(int type, int card) {
  const int row = type == 4 ? 2 : type;
  return CardFaceName(type, card, Shipped()[static_cast<std::size_t>(row)][static_cast<std::size_t>(card)]);
}

// The expected texts follow the shipped CardDetails.ini and face tables, so a change to either
// shows up here. Extras carry no number and end in "(extra)", and the catching hand is named only
// on fielding cards.
TEST(CardNames, SayTypeValueNameAndColoursAsTheShippedCardsShowThem) {
  struct Case {
    int type, card;
    const char* expected;
  };
  const Case cases[] = {
      {1, 10, "Bowling card: 4, Slower One, black"},
      {1, 19, "Bowling card: 1, In Swinging Yorker, grey"},
      {1, 37, "Bowling card: Wide (extra)"},
      {1, 40, "Bowling card: No Ball (extra)"},
      {2, 7, "Batting card: 2, Off Drive, black tab, blue"},
      {2, 36, "Batting card: 6, Agricultural Shot, grey tab, orange"},
      {4, 43, "Batting card: 3, Square Cut, black tab, purple"},
      {4, 60, "Batting card: 6, Pull, grey tab, green"},
      {3, 1, "Fielding card: 0, Silly Point, blue, catching hand"},
      {3, 2, "Fielding card: 0, Silly Point, blue"},
      {3, 17, "Fielding card: 6, Long Off, blue, catching hand"},
      {3, 58, "Fielding card: 4, Long Leg, green, catching hand"},
  };
  for (const Case& c : cases) EXPECT_EQ(Named(c.type, c.card), c.expected) << c.type << "/" << c.card;
}

TEST(CardNames, EveryCardCarriesItsCatalogueValueAndItsFaceTableName) {
  for (int type = 1; type <= 4; ++type) {
    // Bowling runs to kBowlingFaceCount; types 2 to 4, fielding included, all run to
    // kBattingFaceCount.
    const int count = type == 1 ? kBowlingFaceCount : kBattingFaceCount;
    for (int card = 1; card <= count; ++card) {
      const std::string name = Named(type, card);
      const CardRecord& record = Shipped()[static_cast<std::size_t>(type == 4 ? 2 : type)][static_cast<std::size_t>(card)];
      const std::string_view faceName = type == 1   ? BowlingFaces()[static_cast<std::size_t>(card - 1)].name
                                        : type == 3 ? FieldingFaces()[static_cast<std::size_t>(card - 1)].name
                                                    : BattingFaces()[static_cast<std::size_t>(card - 1)].name;
      const std::string kind = type == 1 ? "Bowling card: " : type == 3 ? "Fielding card: " : "Batting card: ";
      // rfind(kind, 0) returns 0 only when the name starts with kind. The ASSERT ends the whole
      // test at the first bad prefix, since the checks after it slice the text that follows the
      // prefix.
      ASSERT_EQ(name.rfind(kind, 0), 0u) << name;
      EXPECT_NE(name.find(std::string(faceName)), std::string::npos) << name;
      // The number is the text between the prefix and the first comma: "Batting card: 2, Off
      // Drive, ..." gives "2". Bowling cards whose number is 0 are extras, such as "Bowling card:
      // Wide (extra)", and have no number to compare.
      if (type != 1 || record.Number != 0) {
        EXPECT_EQ(name.substr(kind.size(), name.find(',') - kind.size()), std::to_string(record.Number)) << name;
      }
      // This checks both directions: the words appear on a type 3 card whose Feature is "Catch",
      // and on no other card.
      EXPECT_EQ(name.find("catching hand") != std::string::npos, type == 3 && record.Feature == "Catch") << name;
    }
  }
}

TEST(CardNames, NoCardHasNoName) {
  // Each pair is out of range in its type or its card (type 0, 5 or -1; batting card 0 or 61;
  // bowling card 41). The record passed is not empty, so an empty result comes from the range
  // check alone.
  for (auto [type, card] : {std::pair{0, 5}, {2, 0}, {2, 61}, {1, 41}, {5, 1}, {-1, 3}})
    EXPECT_EQ(CardFaceName(type, card, CardRecord{3, "Black", "Blue"}), "") << type << "/" << card;
}

TEST(CardNames, PlayedCardsAndHandsOfBacks) {
  EXPECT_EQ(PlayedCardName("Dad", "Bowling card: Wide (extra)"), "Played by Dad: Bowling card: Wide (extra)");
  // Counts are worded in full: 1 is singular, and 0 reads "no cards".
  EXPECT_EQ(HandOfBacksName("Dad", 7), "Dad: 7 cards");
  EXPECT_EQ(HandOfBacksName("Venna", 1), "Venna: 1 card");
  EXPECT_EQ(HandOfBacksName("Uncle Marlo", 0), "Uncle Marlo: no cards");
}

TEST(SpokenText, ScoreSummaryCountsRunsWicketsAndLegalBallsOfEachSide) {
  MatchState state;
  state.PlayerName[kHuman] = "Ana";
  ScoreSheet sheet;
  // Every ball cell is cleared, and both innings start with a total and wicket count of "0".
  for (int k = 1; k <= kScoreCells; ++k) sheet.SetCaption(SheetLabel::Score, k, "");
  for (int i = 1; i <= 2; ++i) {
    sheet.SetCaption(SheetLabel::ScoreTotal, i, "0");
    sheet.SetCaption(SheetLabel::Wickets, i, "0");
  }
  // Only the human's name is set; the other three names in both sides come from a default
  // MatchState.
  EXPECT_EQ(ScoreSummary(state, sheet), "Venna and Ana: 0 for 0 after 0 overs. Dad and Uncle Marlo: 0 for 0 after 0 overs.");

  // Five overs and three balls of the first innings; an extra writes no mark.
  for (int k = 1; k <= 33; ++k) sheet.SetCaption(SheetLabel::Score, k, k % 4 == 0 ? "W" : "2");
  // Totals and wickets are set directly, not added up from the marks: the summary reads these
  // captions as they stand.
  sheet.SetCaption(SheetLabel::ScoreTotal, 1, "25");
  sheet.SetCaption(SheetLabel::Wickets, 1, "7");
  // One over of the second innings (overs 11 to 20 of the sheet).
  for (int k = 61; k <= 66; ++k) sheet.SetCaption(SheetLabel::Score, k, "*");
  // An Extras caption on over 11 adds no ball, so that innings still counts 6 balls.
  sheet.SetCaption(SheetLabel::Extras, 11, "1");
  sheet.SetCaption(SheetLabel::ScoreTotal, 2, "1");
  // 33 marked cells are 5 overs and 3 balls, spoken "5.3 overs"; 6 balls are one whole over,
  // spoken "1 over".
  EXPECT_EQ(BallsBowled(sheet, 1), 33);
  EXPECT_EQ(BallsBowled(sheet, 2), 6);
  EXPECT_EQ(ScoreSummary(state, sheet), "Venna and Ana: 25 for 7 after 5.3 overs. Dad and Uncle Marlo: 1 for 0 after 1 over.");
  // Innings numbers outside 1 and 2 count no balls.
  EXPECT_EQ(BallsBowled(sheet, 0), 0);
  EXPECT_EQ(BallsBowled(sheet, 3), 0);
}

TEST(SpokenText, ScoreSummaryFollowsAWholeMatch) {
  // At the end of a match each side's balls are those its innings booked.
  HeadlessTable table;
  Match match(table);
  SetUpOptions options;
  options.cataloguePath = std::string(TANVOREL_SOURCE_DIR) + "/Details/CardDetails.ini";
  options.seed = 7;
  // SetUp returns an optional error, so having no value means the match was set up.
  ASSERT_FALSE(match.SetUp(options).has_value());
  // Switching into demo mode on every tick lets the match play itself. The 20000-tick bound makes
  // a hang fail the ASSERT that follows instead of looping forever.
  for (int i = 0; i < 20000 && !match.TableClosed(); ++i) {
    if (!match.State().DemoMode) match.SelectMode(1);
    match.AutoPlayTimer_Timer();
  }
  ASSERT_TRUE(match.TableClosed());
  const std::string summary = ScoreSummary(match.State(), match.Sheet());
  const ScoreSheet& sheet = match.Sheet();
  // Each innings is at most ten overs, so at most 60 balls; the second must have begun for the
  // match to end.
  EXPECT_LE(BallsBowled(sheet, 1), 60);
  EXPECT_LE(BallsBowled(sheet, 2), 60);
  EXPECT_GT(BallsBowled(sheet, 2), 0);
  // No name was given at set-up, so the first side is shown as Venna and The New Guy, and its
  // score is quoted from the sheet's own captions.
  EXPECT_NE(summary.find("Venna and The New Guy: " + sheet.Caption(SheetLabel::ScoreTotal, 1) + " for " +
                         sheet.Caption(SheetLabel::Wickets, 1) + " after "),
            std::string::npos)
      << summary;
}

TEST(SpokenText, NameMarksAndHint) {
  EXPECT_EQ(NameLabelText("Dad", true), "Dad, card awaited");
  EXPECT_EQ(NameLabelText("Dad", false), "Dad");
  // An empty name is spoken as "(no name)", so the line never starts with a bare comma.
  EXPECT_EQ(NameLabelText("", true), "(no name), card awaited");
  EXPECT_EQ(HintText(3, "Batting card: 2, Off Drive, black tab, blue"), "Hint: key 3, Batting card: 2, Off Drive, black tab, blue");
  // Key 0 means no card scores, and the card text is then ignored.
  EXPECT_EQ(HintText(0, ""), "Hint: none of your cards scores here");
}

}  // namespace
}  // namespace tanvorel
