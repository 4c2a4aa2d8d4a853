/*
 * Drives seeded matches in a real TableWindow through random clicks, keys, waits, speed changes
 * and closings, as an impatient player might. PlayMatch seeds the generator, clears the event log,
 * attaches a CellCounter trace, answers the name prompt from a zero-delay timer, and then loops:
 * Act, process Qt events, Check the sheet. Act picks a RandomAction by weight or schedules one for
 * a few milliseconds later. When the event budget runs out with the table still open, the match is
 * pushed to its result by Continue presses. A failure is kept together with the last 60 logged
 * events, so the run can be replayed from its seed.
 */
#include "tests/robustness/monkey.h"

#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>

#include "tests/support/sheet_invariants.h"

namespace tanvorel::testing {

namespace {

// Counts the writes of each ball's cell (clearing aside).
class CellCounter : public MatchTrace {
 public:
  // Holds a reference to the Monkey's counts, so it must be detached from the match before that
  // array or this counter goes away.
  explicit CellCounter(std::array<int, 121>& writes) : writes_(writes) {}
  void OnCaption(SheetLabel label, int index, const std::string& text) override {
    // Empty captions are clearing writes and are skipped; indexes outside 1 to 120 are ignored
    // rather than written out of bounds.
    if (label == SheetLabel::Score && !text.empty() && index >= 1 && index <= 120) ++writes_[static_cast<std::size_t>(index)];
  }

 private:
  std::array<int, 121>& writes_;
};

// The names cover a default, empty and all-space text, right-to-left script, emoji, tabs and line
// breaks, control bytes with an escape sequence, and a bidi override.
const char* const kNames[] = {
    "The New Guy", "", "   ", "Ann", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D",  // Hebrew
    "\xF0\x9F\x8F\x8F\xF0\x9F\x8E\x89 Bat", "tab\there\r\nnewline", "\x01\x02\x1b[31m", "\xE2\x80\xAE" "evil",
};

}  // namespace

void Monkey::Log(std::string event) {
  // The count also drives Act: when it reaches closeAt_, the window is closed.
  ++eventCount_;
  events_.push_back(std::move(event));
}

bool Monkey::Check(MonkeyReport& report, const char* when) {
  if (!table_) return true;
  const Match& match = table_->CurrentMatch();
  // Returning true skips the check without counting it in report.checks.
  if (match.BookingBall()) return true;  // in the middle of writing a ball: checked when it is done
  ++report.checks;
  auto problems = SheetProblems(match.Sheet());
  for (int k = 1; k <= 120; ++k)
    if (cellWrites_[static_cast<std::size_t>(k)] > 1) problems.push_back("cell " + std::to_string(k) + " written twice");
  if (problems.empty()) return true;
  // Only the first problem is kept, prefixed with the stage at which it was seen.
  failure_.push_back(std::string(when) + ": " + problems.front());
  return false;
}

void Monkey::RandomAction(int kind) {
  // table_ can be null once the window is gone, and late timers still call into here.
  if (!table_ || table_->IsClosed()) return;
  TableWindow* t = table_;
  switch (kind) {
    case 0: {  // Continue, by the button (only while shown) or straight through the notepad
      if (t->Notepad1()->ContinueVisible()) {
        Log("click Continue");
        QTest::mouseClick(t->Notepad1()->ContinueButton(), Qt::LeftButton);
      } else {
        Log("Space (Continue hidden)");
        QTest::keyClick(t, Qt::Key_Space);
      }
      break;
    }
    case 1: {  // a card of the hand, awaited or not
      const auto faces = t->VisibleHandFaces();
      if (faces.empty()) break;
      CardFace* face = faces[static_cast<std::size_t>(Pick(static_cast<int>(faces.size())))];
      Log("click card slot " + std::to_string(face->HandSlot()));
      QTest::mouseClick(face, Qt::LeftButton, {}, face->PictureRect().center().toPoint());
      // Checking table_ again guards against the window having gone during the first click.
      if (Chance(0.3) && table_) {
        Log("click it again");
        QTest::mouseClick(face, Qt::LeftButton, {}, face->PictureRect().center().toPoint());
      }
      break;
    }
    case 2:
      Log("click Back");
      QTest::mouseClick(t->Notepad1()->BackButton(), Qt::LeftButton);
      break;
    case 3: {
      const int mode = Pick(2);
      Log(mode ? "click Demo Mode" : "click Play Mode");
      QRadioButton* button = t->opt_PlayOrDemo(mode);
      // The click lands near the left edge at half height, not at the centre of the button.
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
      break;
    }
    case 4: {
      if (t->HScroll1()->isHidden()) break;
      const int speed = Pick(8);
      Log("speed " + std::to_string(speed));
      t->HScroll1()->setValue(speed);
      break;
    }
    case 5: {
      static const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_1,
                                     Qt::Key_2,     Qt::Key_3,      Qt::Key_5,     Qt::Key_9};
      const Qt::Key key = keys[Pick(9)];
      Log("key " + QKeySequence(key).toString().toStdString());
      QTest::keyClick(t, key);
      break;
    }
    case 6: {
      const int ms = Pick(12);
      Log("wait " + std::to_string(ms) + " ms");
      QTest::qWait(ms);
      break;
    }
    case 7:
      Log("close the window");
      t->close();
      break;
  }
}

void Monkey::ScheduleDuringPause() {
  // An action that fires a little later: often inside the pen's pause or a
  // chain of messages the next Continue starts.
  const int delay = Pick(12);
  // The delayed close (kind 7) is chosen only in a match marked closeLater_, and then at a 5
  // percent chance; otherwise a kind from 0 to 5 is picked.
  const int kind = closeLater_ && Chance(0.05) ? 7 : Pick(6);
  Log("later (" + std::to_string(delay) + " ms): action " + std::to_string(kind));
  // With table_ as the context object, Qt drops the pending call if the window is destroyed first.
  QTimer::singleShot(delay, table_, [this, kind] { RandomAction(kind); });
}

void Monkey::Act() {
  if (eventCount_ == closeAt_) return RandomAction(7);
  // Out of 1000: 42% Continue, 18% a card, 5% Back, 3% mode, 2% speed, 10% a key, 8% a wait, and
  // the remaining 12% a delayed action.
  const int roll = Pick(1000);
  if (roll < 420) return RandomAction(0);
  if (roll < 600) return RandomAction(1);
  if (roll < 650) return RandomAction(2);
  if (roll < 680) return RandomAction(3);
  if (roll < 700) return RandomAction(4);
  if (roll < 800) return RandomAction(5);
  if (roll < 880) return RandomAction(6);
  return ScheduleDuringPause();
}

void Monkey::PlayMatch(std::uint32_t seed, MonkeyReport& report) {
  rng_.seed(seed);
  events_.clear();
  failure_.clear();
  cellWrites_.fill(0);
  ++report.matches;

  auto* table = new TableWindow;
  table_ = table;
  table->SetPenPause(1 + Pick(3));
  CellCounter counter(cellWrites_);
  table->CurrentMatch().SetTrace(&counter);

  // The name prompt: a name of any kind, Cancel, or the window closed under it.
  const int answer = Pick(12);
  QString name = QString::fromUtf8(kNames[Pick(static_cast<int>(std::size(kNames)))]);
  // Answer 0 replaces the picked name with 10000 W's.
  if (answer == 0) name = QString(10000, QChar('W'));
  Log("name prompt answer " + std::to_string(answer));
  // The zero-delay timer runs once the name dialog's own event loop is running. Answer 1, or no
  // modal dialog, closes the window; answer 2 cancels; any other answer enters the name.
  QTimer::singleShot(0, table, [table, answer, name] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (answer == 1 || !dialog) {
      table->close();
    } else if (answer == 2) {
      dialog->reject();
    } else {
      dialog->setTextValue(name);
      dialog->accept();
    }
  });
  SetUpOptions options;
  options.cataloguePath = catalogue_;
  options.seed = seed;
  // A non-empty result from OpenAndSetUp marks a failure to load.
  if (table->OpenAndSetUp(options)) failure_.push_back("catalogue failed to load");

  // One match in five is closed by the player at some moment: directly, or
  // by an action that lands inside a pause or a chain of messages.
  closeAt_ = -1;
  closeLater_ = false;
  if (Chance(0.2)) {
    // Half of the closing matches close at a set event within the next 2500; the other half may
    // close through a delayed action.
    if (Chance(0.5)) closeAt_ = eventCount_ + Pick(2500);
    else closeLater_ = true;
  }
  const int budget = 400 + Pick(3000);
  bool reachedResult = false;
  for (int i = 0; i < budget && table_ && !table_->IsClosed(); ++i) {
    Act();
    QApplication::processEvents();
    Check(report, "after a random event");
    // A result seen during the random phase still counts if the player closes the table
    // afterwards.
    if (table_ && table_->CurrentMatch().ResultDeclared()) reachedResult = true;
  }
  if (table_ && !table_->IsClosed()) {
    // Left to run, the match reaches its result and closes.
    Log("left to run");
    // Each press forces demo mode until the result is declared, and up to 20000 presses are made.
    for (int i = 0; i < 20000 && table_ && !table_->IsClosed(); ++i) {
      Match& m = table_->CurrentMatch();
      if (!m.ResultDeclared() && !m.State().DemoMode) m.SelectMode(1);
      m.Command1_Click();
      QApplication::processEvents();
      Check(report, "left to run");
    }
    if (table_ && !table_->IsClosed()) failure_.push_back("the match did not reach its result");
    else ++report.matchesToResult;
  } else if (reachedResult) {
    ++report.matchesToResult;
  } else {
    ++report.matchesClosedEarly;
  }
  QTest::qWait(15);  // late timers, if any, fire against the closed table
  Check(report, "after closing");
  report.events += eventCount_;
  eventCount_ = 0;
  // The trace is detached before the window is deleted, because counter goes out of scope at the
  // end of this function.
  if (table_) {
    table_->CurrentMatch().SetTrace(nullptr);
    delete table_.data();
  }

  if (!failure_.empty()) {
    ++report.failures;
    std::string text = "monkey seed " + std::to_string(seed) + ": " + failure_.front() + "\n  events:";
    // Only the last 60 events go into the report.
    const std::size_t from = events_.size() > 60 ? events_.size() - 60 : 0;
    for (std::size_t i = from; i < events_.size(); ++i) text += "\n    " + events_[i];
    report.failureTexts.push_back(text);
  }
}

}  // namespace tanvorel::testing
