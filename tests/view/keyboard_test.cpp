// The table by keyboard alone and through the accessibility interface a
// screen reader reads: keys go to the focused control as the keyboard
// sends them, no mouse event is used unless a test says so.

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <algorithm>

#ifdef TANVOREL_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#endif

#include "art/card_faces.h"
#include "art/view/twips_qt.h"
#include "cards/card_names.h"
#include "table/view/fast_forward.h"
#include "table/view/qt_text.h"
#include "table/view/table_accessibility.h"
#include "table/view/table_keyboard.h"
#include "table_fixture.h"

namespace tanvorel::testing {
namespace {

// Every accessible event of the program, as a screen reader's bridge gets
// them. Needs the platform's accessibility switched on, which only the
// private platform interface can do in-process.
struct AccessibleEvents {
  struct Event {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString name;
  };
  static std::vector<Event>& Log() {
    static std::vector<Event> log;
    return log;
  }
  static bool Start() {
#ifdef TANVOREL_QPA_ACCESSIBILITY
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) a->setActive(true);
    QAccessible::installUpdateHandler([](QAccessibleEvent* e) {
      QAccessibleInterface* iface = e->accessibleInterface();
      Log().push_back({e->type(), e->object(), iface ? iface->text(QAccessible::Name) : QString()});
    });
    Log().clear();
    return QAccessible::isActive();
#else
    return false;
#endif
  }
  static void Stop() { QAccessible::installUpdateHandler(nullptr); }
};

class KeyboardTest : public TableTest {
 protected:
  void SetUp() override { accessible = AccessibleEvents::Start(); }
  void TearDown() override {
    AccessibleEvents::Stop();
    TableTest::TearDown();
  }
  // A key as the keyboard sends it: to the control that has the focus.
  void Key(int key) {
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : table.data(), static_cast<Qt::Key>(key));
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  QWidget* Message() const { return table->Notepad1()->MessageElement(); }
  TableKeyboard& Keys() { return *table->Keyboard(); }
  bool CardAwaited() {
    const auto faces = table->VisibleHandFaces();
    return std::any_of(faces.begin(), faces.end(), [](CardFace* f) { return f->Playable(); });
  }
  // Continue by Space until the human's card is awaited.
  void SpaceToHumansCard(int limit = 200) {
    for (int i = 0; i < limit && !CardAwaited() && !table->IsClosed(); ++i) Key(Qt::Key_Space);
  }
  QString Spoken(const QString& text) {
    QString s = text;
    s.replace(QChar('\r'), QChar('\n'));
    return s;
  }

  bool accessible = false;
};

TEST_F(KeyboardTest, AWholeMatchPlayedByKeysAloneReachesTheEndAndSaysEveryMessage) {
  Open("Kay", 4242);
  table->SetPenPause(1);
  QSignalSpy closed(table.data(), &TableWindow::TableClosed);
  EXPECT_EQ(Focus(), Message());
  int turns = 0, presses = 0, namesChecked = 0, unspoken = 0;
  QString lastSpoken;
  for (int step = 0; step < 6000 && !table->IsClosed(); ++step) {
    if (CardAwaited()) {
      // Each card of the hand is named by what it shows.
      const MatchState& s = S();
      for (CardFace* face : table->VisibleHandFaces()) {
        const int type = face->ShownType();
        const CardRecord& record = s.CardDetails[static_cast<std::size_t>(type)][static_cast<std::size_t>(face->ShownCard())];
        ASSERT_EQ(FromQt(face->accessibleName()), CardFaceName(type, face->ShownCard(), record));
        ++namesChecked;
      }
      const float before = S().MessageNumber;
      const int stage = S().PlayStage;
      switch (turns++ % 3) {
        case 0: Key(Qt::Key_1); break;
        case 1:
          Key(Qt::Key_Right);
          Key(Qt::Key_Right);
          ASSERT_TRUE(Keys().MarkerShown());
          Key(Qt::Key_Return);
          break;
        case 2:
          Key(Qt::Key_H);
          Key(Qt::Key_Space);
          break;
      }
      ASSERT_TRUE(S().MessageNumber != before || S().PlayStage != stage) << "no card was played at turn " << turns;
      EXPECT_EQ(Focus(), Message());
    } else {
      Key(step % 2 ? Qt::Key_Space : Qt::Key_Return);
      ++presses;
    }
    QCoreApplication::processEvents();
    if (table->IsClosed()) break;
    // The keyboard rests on the message, whose accessible name is the text.
    ASSERT_EQ(Focus(), Message()) << "step " << step;
    const QString text = Spoken(table->Notepad1()->HelpMessage());
    EXPECT_EQ(Message()->accessibleName().trimmed(), text.trimmed());
    if (accessible) {
      // ... and a screen reader was told: the element holding the text took
      // the focus (what screen readers speak), or, when nothing new was
      // said, the last focus event still carries the text.
      auto& log = AccessibleEvents::Log();
      auto last = std::find_if(log.rbegin(), log.rend(), [&](const AccessibleEvents::Event& e) {
        return e.type == QAccessible::Focus && e.object == Message();
      });
      const bool said = last != log.rend() && last->name == text;
      if (!said && lastSpoken != text) {
        ADD_FAILURE() << "step " << step << ": \"" << text.toStdString() << "\" was not said";
        ++unspoken;
      }
      if (said) lastSpoken = text;
      log.clear();
    }
  }
  EXPECT_TRUE(table.isNull() || table->IsClosed());
  EXPECT_EQ(closed.count(), 1);
  EXPECT_GT(turns, 15);
  EXPECT_GT(presses, 300);
  EXPECT_GT(namesChecked, 100);
  EXPECT_EQ(unspoken, 0);
  if (!accessible) GTEST_SKIP() << "accessibility events not checked: no private platform interface";
}

TEST_F(KeyboardTest, TabReachesEveryControlOnceAndTheFocusIsAlwaysDrawn) {
  Open();
  ASSERT_EQ(Focus(), Message());
  Notepad* notepad = table->Notepad1();
  std::vector<QWidget*> order;
  for (int i = 0; i < 6; ++i) {
    Key(Qt::Key_Tab);
    order.push_back(Focus());
  }
  // The message, Continue, Back, the mode buttons as one stop, the hand.
  ASSERT_EQ(order.size(), 6u);
  EXPECT_EQ(order[0], notepad->ContinueButton());
  EXPECT_EQ(order[1], notepad->BackButton());
  EXPECT_EQ(order[2], table->opt_PlayOrDemo(0));
  EXPECT_TRUE(qobject_cast<CardFace*>(order[3]));
  EXPECT_EQ(order[4], Message());
  EXPECT_EQ(order[5], notepad->ContinueButton());
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Focus(), Message());
  Key(Qt::Key_Backtab);
  EXPECT_TRUE(qobject_cast<CardFace*>(Focus()));

  // In demo mode the speed bar is a stop too, after the mode buttons.
  Key(Qt::Key_D);
  ASSERT_TRUE(S().DemoMode);
  table->opt_PlayOrDemo(1)->setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), table->HScroll1());
  const int speed = table->HScroll1()->value();
  Key(Qt::Key_Right);
  EXPECT_EQ(table->HScroll1()->value(), speed + 1);
  Key(Qt::Key_D);

  // With Continue gone (the player's card awaited) the stops close up.
  SpaceToHumansCard();
  ASSERT_TRUE(CardAwaited());
  Message()->setFocus();
  std::vector<QWidget*> awaited;
  for (int i = 0; i < 4; ++i) {
    Key(Qt::Key_Tab);
    awaited.push_back(Focus());
  }
  EXPECT_EQ(awaited[0], notepad->BackButton());
  EXPECT_EQ(awaited[1], table->opt_PlayOrDemo(0));
  EXPECT_TRUE(qobject_cast<CardFace*>(awaited[2]));
  EXPECT_EQ(awaited[3], Message());

  // The ring is drawn, bold, around whatever has the focus.
  for (QWidget* w : {static_cast<QWidget*>(notepad->BackButton()), Message(), static_cast<QWidget*>(table->opt_PlayOrDemo(0))}) {
    w->setFocus();
    QCoreApplication::processEvents();
    const QImage shot = table->grab().toImage();
    const QRect ring = Keys().Marks()->RingRect(w);
    const QColor top = shot.pixelColor(ring.center().x(), ring.top());
    EXPECT_LT(top.red(), 60) << w->accessibleName().toStdString();
    EXPECT_GT(top.blue(), 150) << w->accessibleName().toStdString();
  }
}

TEST_F(KeyboardTest, SpaceAndEnterPressTheFocusedButtonElseContinueAndBackspaceIsBack) {
  Open();
  Key(Qt::Key_Space);
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.7");
  Key(Qt::Key_Enter);
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.8");
  table->Notepad1()->BackButton()->setFocus();
  Key(Qt::Key_Space);  // Back, not Continue
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.7");
  Key(Qt::Key_Return);  // Back again
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.8");
  table->Notepad1()->ContinueButton()->setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.9");
  Key(Qt::Key_Backspace);
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.8");
  // Continue going away under the keyboard leaves it on the message.
  table->Notepad1()->ContinueButton()->setFocus();
  Key(Qt::Key_Space);
  Key(Qt::Key_Space);
  ASSERT_TRUE(IsWhole(S().MessageNumber) || S().MessageNumber > 1.0f);
  ClickThrough();
  EXPECT_NE(Focus(), table->Notepad1()->BackButton());
}

TEST_F(KeyboardTest, ArrowsMoveTheMarkerInFanOrderShowingDigitsAndEnterPlaysTheMarkedCard) {
  Open();
  SpaceToHumansCard();
  ASSERT_TRUE(CardAwaited());
  EXPECT_FALSE(Keys().MarkerShown());
  const std::vector<CardFace*> fan = table->VisibleHandFaces();
  ASSERT_GE(fan.size(), 3u);
  Key(Qt::Key_Right);  // shows the marker on the first card
  EXPECT_TRUE(Keys().MarkerShown());
  EXPECT_EQ(Focus(), fan[0]);
  for (std::size_t i = 1; i < fan.size(); ++i) {
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), fan[i]);
  }
  Key(Qt::Key_Right);  // stays at the end
  EXPECT_EQ(Focus(), fan.back());
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  CardFace* marked = fan[fan.size() - 3];
  EXPECT_EQ(Keys().MarkedFace(), marked);

  // The digits are drawn on the cards while the marker shows.
  QCoreApplication::processEvents();
  const QImage shot = table->grab().toImage();
  const QRectF first = QRectF(fan[0]->PictureRect()).translated(fan[0]->mapTo(table.data(), QPoint(0, 0)));
  const double badge = std::max(14.0, TwipsToPixels(330));
  const QColor digit = shot.pixelColor(QPointF(first.left() + badge * 0.15 + 2, first.bottom() - badge * 0.65).toPoint());
  EXPECT_LT(digit.lightness(), 80);  // the dark badge under the digit

  const int position = S().CurrentPlayer;
  const int card = marked->ShownCard();
  Key(Qt::Key_Enter);
  EXPECT_EQ(S().PlayedCards[static_cast<std::size_t>(position)], card);
  EXPECT_EQ(Focus(), Message());
  EXPECT_FALSE(Keys().MarkerShown());
}

TEST_F(KeyboardTest, DigitsPlayTheNthCardOfTheFan) {
  Open();
  SpaceToHumansCard();
  const std::vector<CardFace*> fan = table->VisibleHandFaces();
  const int card = fan[1]->ShownCard();
  fan[4]->setFocus();  // the marker elsewhere does not matter
  Key(Qt::Key_2);
  EXPECT_EQ(S().PlayedCards[static_cast<std::size_t>(S().CurrentPlayer)], card);
  // The keyboard is back on the message, where what follows is read.
  EXPECT_EQ(Focus(), Message());
}

TEST_F(KeyboardTest, DSwitchesTheModeAsAClickDoesAndPlusMinusMoveTheSpeed) {
  Open();
  table->HScroll1()->setValue(2);
  Key(Qt::Key_Plus);  // hidden in play mode: nothing
  EXPECT_EQ(table->HScroll1()->value(), 2);
  Key(Qt::Key_D);
  EXPECT_TRUE(S().DemoMode);
  EXPECT_TRUE(table->opt_PlayOrDemo(1)->isChecked());
  EXPECT_TRUE(table->HScroll1()->isVisible());
  EXPECT_EQ(table->AutoPlayTimer()->interval(), 2000);
  Key(Qt::Key_Plus);
  EXPECT_EQ(table->HScroll1()->value(), 3);
  EXPECT_EQ(table->AutoPlayTimer()->interval(), 1000);
  Key(Qt::Key_Minus);
  Key(Qt::Key_Minus);
  EXPECT_EQ(table->HScroll1()->value(), 1);
  EXPECT_EQ(table->AutoPlayTimer()->interval(), 5000);
  Key(Qt::Key_D);
  EXPECT_FALSE(S().DemoMode);
  EXPECT_TRUE(table->opt_PlayOrDemo(0)->isChecked());
  EXPECT_FALSE(table->HScroll1()->isVisible());
}

TEST_F(KeyboardTest, HintMarksTheComputersChoiceSaysItAndPlaysNothing) {
  Open();
  Key(Qt::Key_H);  // messages pending: no hint
  EXPECT_EQ(Keys().HintedFace(), nullptr);
  EXPECT_FALSE(table->Notepad1()->SpokenText().startsWith("Hint"));
  SpaceToHumansCard();
  ASSERT_TRUE(CardAwaited());
  const MatchState before = S();
  Key(Qt::Key_H);
  const int slot = table->CurrentMatch().ComputerChoice(S().CurrentPlayer);
  ASSERT_GT(slot, 0);
  CardFace* hinted = Keys().HintedFace();
  ASSERT_NE(hinted, nullptr);
  EXPECT_EQ(hinted->HandSlot(), slot);
  const std::vector<CardFace*> fan = table->VisibleHandFaces();
  const int key = static_cast<int>(std::find(fan.begin(), fan.end(), hinted) - fan.begin()) + 1;
  EXPECT_EQ(table->Notepad1()->SpokenText(), QString("Hint: key %1, %2").arg(key).arg(hinted->accessibleName()));
  EXPECT_EQ(Message()->accessibleName().trimmed(), table->Notepad1()->SpokenText());
  EXPECT_EQ(Focus(), Message());
  EXPECT_EQ(S().Hand, before.Hand);
  EXPECT_EQ(S().PlayedCards, before.PlayedCards);
  EXPECT_EQ(S().MessageNumber, before.MessageNumber);
  // Enter then plays the hinted card.
  const int card = hinted->ShownCard();
  Key(Qt::Key_Enter);
  EXPECT_EQ(S().PlayedCards[static_cast<std::size_t>(S().CurrentPlayer)], card);
  EXPECT_EQ(Keys().HintedFace(), nullptr);
}

TEST_F(KeyboardTest, FastForwardShowsTheSameMessagesAsPressingContinueAndStopsAtTheHumansCard) {
  // The same seed twice: once by Space, once by F.
  std::vector<std::string> bySpace, byF;
  struct Texts : MatchTrace {
    std::vector<std::string>* out;
    void OnNotepadText(const std::string& t) override { out->push_back(t); }
  } texts;
  texts.out = &bySpace;
  Open("Kay", 99);
  table->CurrentMatch().SetTrace(&texts);
  SpaceToHumansCard();
  ASSERT_TRUE(CardAwaited());
  const float stopAt = S().MessageNumber;
  delete table.data();

  texts.out = &byF;
  Open("Kay", 99);
  table->CurrentMatch().SetTrace(&texts);
  FastForward& ff = Keys().FastForwarder();
  Key(Qt::Key_F);
  EXPECT_TRUE(ff.Running());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ff.Running(); }, 30000));
  EXPECT_TRUE(CardAwaited());
  EXPECT_EQ(S().MessageNumber, stopAt);
  EXPECT_EQ(byF, bySpace);
  table->CurrentMatch().SetTrace(nullptr);
}

TEST_F(KeyboardTest, FastForwardStopsOnAnyKeyOrClickWhichDoNothingElse) {
  Open();
  FastForward& ff = Keys().FastForwarder();
  Key(Qt::Key_F);
  QTest::qWait(250);
  ASSERT_TRUE(ff.Running());
  const float at = S().MessageNumber;
  Key(Qt::Key_Backspace);
  EXPECT_FALSE(ff.Running());
  EXPECT_EQ(S().MessageNumber, at);  // Back was not pressed
  QTest::qWait(250);
  EXPECT_EQ(S().MessageNumber, at);

  Key(Qt::Key_F);
  QTest::qWait(150);
  ASSERT_TRUE(ff.Running());
  QTest::mouseClick(table.data(), Qt::LeftButton, {}, QPoint(5, table->height() - 5));
  EXPECT_FALSE(ff.Running());
}

TEST_F(KeyboardTest, HoldingSpaceRunsOnUntilItIsLetGo) {
  Open();
  FastForward& ff = Keys().FastForwarder();
  QWidget* target = Focus();
  QKeyEvent first(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", false);
  QApplication::sendEvent(target, &first);
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.7");
  EXPECT_FALSE(ff.Running());
  for (int i = 0; i < 3; ++i) {
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(target, &up);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(target, &again);
  }
  EXPECT_TRUE(ff.Running());
  EXPECT_EQ(MessageNumberText(S().MessageNumber), "0.7");  // the repeats press nothing themselves
  QTest::qWait(350);
  EXPECT_TRUE(ff.Running());
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", false);
  QApplication::sendEvent(target, &release);
  EXPECT_FALSE(ff.Running());
  EXPECT_GT(S().MessageNumber, 0.75f);
}

TEST_F(KeyboardTest, FastForwardInDemoModeStopsWhereTheChangeOfInningsBegins) {
  Open();
  table->HScroll1()->setValue(0);  // the demo timer at its slowest
  Key(Qt::Key_D);
  FastForward& ff = Keys().FastForwarder();
  ff.SetPace(1);
  Key(Qt::Key_F);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ff.Running(); }, 60000));
  const int chain = MessageTenths(S().MessageNumber) / 10;
  EXPECT_TRUE(chain == 9 || chain == 10) << MessageNumberText(S().MessageNumber);
  EXPECT_EQ(S().Innings, 2);
}

TEST_F(KeyboardTest, ScreenReaderElements) {
  Open("Kay");
  SpaceToHumansCard();
  // The played cards say who played them.
  const MatchState& s = S();
  CardFace* bowled = table->PlayedCard(1);
  ASSERT_TRUE(bowled->PictureShown());
  const std::string bowler = s.PlayerName[static_cast<std::size_t>(PersonAtPosition(s.CurrentPlayer, 1))];
  EXPECT_EQ(FromQt(bowled->accessibleName()),
            PlayedCardName(bowler, CardFaceName(1, bowled->ShownCard(), s.CardDetails[1][static_cast<std::size_t>(bowled->ShownCard())])));
  // Each hand of backs is one element; the single backs are not in the tree.
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(table.data());
  QStringList names;
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(qobject_cast<CardBack*>(child->object()));
    EXPECT_EQ(root->indexOfChild(child), i);
    if (!child->state().invisible) names << child->text(QAccessible::Name);
  }
  EXPECT_TRUE(names.contains("Venna: 6 cards")) << names.join(" | ").toStdString();
  EXPECT_TRUE(names.contains("Dad: 9 cards")) << names.join(" | ").toStdString();
  EXPECT_TRUE(names.contains("Uncle Marlo: 6 cards")) << names.join(" | ").toStdString();
  // Whose card is awaited.
  EXPECT_TRUE(names.contains("Kay, card awaited")) << names.join(" | ").toStdString();
  EXPECT_TRUE(names.contains("Dad")) << names.join(" | ").toStdString();
  // The score book's summary.
  EXPECT_EQ(table->ScoreBook()->accessibleDescription(),
            "Venna and Kay: 0 for 0 after 0 overs. Dad and Uncle Marlo: 0 for 0 after 0 overs.");
  Key(Qt::Key_S);
  EXPECT_EQ(table->Notepad1()->SpokenText(), table->ScoreBook()->accessibleDescription());
}

}  // namespace
}  // namespace tanvorel::testing
