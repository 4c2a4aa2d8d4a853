/*
 * Plays a whole match without a screen. A HeadlessTable stands in for the window, and a
 * CountingTrace sits between the Match and the caller's trace, counting deliveries. After SetUp,
 * the loop calls Command1_Click, first selecting mode 1 whenever DemoMode is off, until the table
 * is closed or maxPresses is reached. The score sheet's totals and wickets then fill the summary.
 */
#include "table/headless_match.h"

#include "engine/match.h"
#include "engine/text_lines.h"
#include "table/headless_table.h"

namespace tanvorel {

namespace {

// Counts the deliveries and passes every event on.
class CountingTrace : public MatchTrace {
 public:
  // A null trace is replaced by the member none_, so next_ is never null.
  explicit CountingTrace(MatchTrace* next) : next_(next ? next : &none_) {}
  void OnRandom(float r) override { next_->OnRandom(r); }
  void OnMessage(float n) override { next_->OnMessage(n); }
  void OnNotepadText(const std::string& t) override { next_->OnNotepadText(t); }
  // Only plays from position 1, the seat SetUp gives the bowling cards, count as deliveries.
  void OnPlay(int position, int slot, int card) override {
    if (position == 1) ++deliveries;
    next_->OnPlay(position, slot, card);
  }
  void OnCaption(SheetLabel l, int i, const std::string& t) override { next_->OnCaption(l, i, t); }
  void OnMode(bool demo) override { next_->OnMode(demo); }
  void OnHighlight(const std::array<bool, 5>& m) override { next_->OnHighlight(m); }
  void OnClose() override { next_->OnClose(); }
  int deliveries = 0;

 private:
  MatchTrace* next_;
  MatchTrace none_;
};

}  // namespace

HeadlessMatchResult PlayHeadlessMatch(const std::string& cataloguePath, long long seed, const std::string& name,
                                      MatchTrace* trace, int maxPresses) {
  HeadlessTable table(name);
  Match match(table);
  CountingTrace counting(trace);
  // The trace is set before SetUp, so draws and events during setup also reach the counter and the
  // caller.
  match.SetTrace(&counting);

  HeadlessMatchResult result;
  SetUpOptions options;
  options.cataloguePath = cataloguePath;
  options.seed = seed;
  // A catalogue error ends the run with no summary.
  if (auto error = match.SetUp(options)) {
    result.error = std::move(error);
    return result;
  }

  MatchSummary summary;
  summary.seed = seed;
  // The loop ends only when the match closes the table; maxPresses bounds it, and reaching the
  // bound marks the run as hung, so 0 gives a hung result at once.
  while (!table.closed) {
    if (summary.presses >= maxPresses) {
      summary.hung = true;
      break;
    }
    if (!match.State().DemoMode) match.SelectMode(1);
    match.Command1_Click();
    ++summary.presses;
  }

  const ScoreSheet& sheet = match.Sheet();
  summary.t1 = sheet.Number(SheetLabel::ScoreTotal, 1);
  summary.w1 = sheet.Number(SheetLabel::Wickets, 1);
  summary.t2 = sheet.Number(SheetLabel::ScoreTotal, 2);
  summary.w2 = sheet.Number(SheetLabel::Wickets, 2);
  // Only totals decide the winner: 120 for 3 against 120 for 9 is a Draw.
  summary.winner = summary.t1 > summary.t2 ? Winner::BattedFirst
                   : summary.t1 < summary.t2 ? Winner::BattedSecond
                                             : Winner::Draw;
  summary.resultText = OneLine(match.State().MessageLine[7]);
  summary.deliveries = counting.deliveries;
  result.summary = summary;
  return result;
}

}  // namespace tanvorel
