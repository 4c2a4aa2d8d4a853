/*
 * Drives the table from the keyboard and draws the marks that go with it. TableKeyboard handles
 * the keys the window passes on and keeps the marked and hinted hand slots. It moves focus through
 * its own ordered list of stops and plays cards through the table's click handler, then asks
 * KeyboardMarks to Refresh after each change. KeyboardMarks is an overlay the size of the table
 * that clicks pass through; it paints the focus ring, the digit badges and the hint tag. It
 * repaints only the union of the region it last painted and the region the marks take now. Detach
 * stops the following of focus changes and the fast-forward.
 */
#include "table/view/table_keyboard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>

#include "art/view/twips_qt.h"
#include "table/spoken_text.h"
#include "table/view/fast_forward.h"
#include "table/view/qt_text.h"
#include "table/view/table_window.h"

namespace tanvorel {

namespace {

// Sizes of the marks, in twips, so that they grow with the table.
constexpr double kRingTwips = 45;      // the focus ring's line
constexpr double kRingGapTwips = 45;   // between a control and its ring
constexpr double kDigitTwips = 330;    // the round badge holding a card's digit

const QColor kRingColour(0, 70, 200);
const QColor kHintColour(0, 150, 60);

}  // namespace

// --- The marks drawn over the table --------------------------------------

KeyboardMarks::KeyboardMarks(TableWindow& table, TableKeyboard& keyboard)
    : QWidget(&table), table_(table), keyboard_(keyboard) {
  // Clicks pass through the overlay and it paints no background, so the table shows beneath it. It
  // never takes focus, so it cannot move the ring it draws.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName("Keyboard marker");
  setGeometry(table.rect());
  // The overlay watches the table's events so that it can follow the table's size.
  table.installEventFilter(this);
  raise();
}

bool KeyboardMarks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &table_ && event->type() == QEvent::Resize) {
    setGeometry(table_.rect());
    // After a resize the whole overlay is repainted, and the old region's pixels no longer apply
    // at the new scale.
    painted_ = QRegion();
    update();
  }
  // Returns false so that the table still receives every event.
  return false;
}

// The line is at least two pixels wide, however small the table is scaled.
double KeyboardMarks::LineWidth() const { return std::max(2.0, TwipsToPixels(kRingTwips, table_.Scale())); }

QRect KeyboardMarks::RingRect(const QWidget* widget) const {
  QRect r = widget->rect();
  // For a card face the ring fits the card picture rather than the whole widget.
  if (auto* face = qobject_cast<const CardFace*>(widget)) r = face->PictureRect().toAlignedRect();
  r.moveTopLeft(widget->mapTo(&table_, r.topLeft()));
  // The gap adds half the pen width because the pen is centred on the outline. For example, a gap
  // of 3.2 px with a 2 px line rounds to 4.
  const int gap = static_cast<int>(std::lround(TwipsToPixels(kRingGapTwips, table_.Scale()) + LineWidth() / 2));
  return r.adjusted(-gap, -gap, gap, gap);
}

QRegion KeyboardMarks::MarksRegion() const {
  QRegion region;
  // The padding covers the stroke and its antialiased edge beyond the ring's rectangle.
  const int pad = static_cast<int>(std::ceil(LineWidth())) + 2;
  QWidget* focus = QApplication::focusWidget();
  if (focus && focus != &table_ && focus->window() == &table_ && focus->isVisible())
    region += RingRect(focus).adjusted(-pad, -pad, pad, pad);
  if (keyboard_.MarkerShown())
    for (CardFace* face : table_.VisibleHandFaces()) region += RingRect(face).adjusted(-pad, -pad, pad, pad);
  // Extra room above the ring holds the Hint tag drawn over its top edge.
  if (CardFace* hinted = keyboard_.HintedFace()) region += RingRect(hinted).adjusted(-pad, -3 * pad, pad, pad);
  return region;
}

void KeyboardMarks::Refresh() {
  const QRegion now = MarksRegion();
  if (now == painted_) return;  // nothing moved: the marks on screen stand
  // Updating the union clears marks that moved away as well as drawing the new ones.
  update(now.united(painted_));
}

void KeyboardMarks::paintEvent(QPaintEvent*) {
  // The region is recorded while painting, so Refresh compares against what is actually on screen.
  painted_ = MarksRegion();
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double line = LineWidth();
  auto ring = [&](const QRect& r, const QColor& colour) {
    // A bold line with a thin white edge inside, so that it shows on any
    // colour beneath.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawRoundedRect(QRectF(r), line * 2, line * 2);
    p.setPen(QPen(Qt::white, std::max(1.0, line / 3)));
    // The white edge is inset by one line width, so it lies inside the coloured stroke.
    p.drawRoundedRect(QRectF(r).adjusted(line, line, -line, -line), line, line);
  };

  if (CardFace* hinted = keyboard_.HintedFace()) {
    const QRect r = RingRect(hinted);
    ring(r, kHintColour);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(9, static_cast<int>(TwipsToPixels(180, table_.Scale()))));
    p.setFont(f);
    // The tag sits just above the ring, as wide as "Hint" plus four line widths.
    const QRectF tag(r.left(), r.top() - f.pixelSize() - line * 2, QFontMetricsF(f).horizontalAdvance("Hint") + line * 4,
                     f.pixelSize() + line * 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kHintColour);
    p.drawRoundedRect(tag, line, line);
    p.setPen(Qt::white);
    p.drawText(tag, Qt::AlignCenter, "Hint");
  }

  QWidget* focus = QApplication::focusWidget();
  // These are the same conditions as in MarksRegion, so what is painted stays inside the region
  // tracked for it.
  if (focus && focus != &table_ && focus->window() == &table_ && focus->isVisible()) ring(RingRect(focus), kRingColour);

  if (keyboard_.MarkerShown()) {
    const std::vector<CardFace*> faces = table_.VisibleHandFaces();
    const double size = std::max(14.0, TwipsToPixels(kDigitTwips, table_.Scale()));
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(static_cast<int>(size * 0.7));
    p.setFont(f);
    // At most nine badges are drawn, one for each digit key from 1 to 9.
    for (std::size_t i = 0; i < faces.size() && i < 9; ++i) {
      // In the lower left corner: the part of each card that the next card
      // of the fan leaves in view, away from the printed value.
      const QRectF card = QRectF(faces[i]->PictureRect()).translated(faces[i]->mapTo(&table_, QPoint(0, 0)));
      // With size 14, for example, the badge is a 14 px circle whose left edge is 2.1 px inside
      // the card and whose top is 16.1 px above the card's bottom.
      const QRectF badge(card.left() + size * 0.15, card.bottom() - size * 1.15, size, size);
      // The marked card's badge takes the ring colour, and the others stay dark.
      const bool marked = faces[i] == keyboard_.MarkedFace();
      p.setPen(QPen(Qt::white, std::max(1.0, line / 2)));
      p.setBrush(marked ? kRingColour : QColor(30, 30, 30));
      p.drawEllipse(badge);
      p.setPen(Qt::white);
      p.drawText(badge, Qt::AlignCenter, QString::number(static_cast<int>(i) + 1));
    }
  }
}

// --- Keys and focus --------------------------------------------------------

TableKeyboard::TableKeyboard(TableWindow& table) : QObject(&table), table_(table) {
  fastForward_ = new FastForward(table);
  marks_ = new KeyboardMarks(table, *this);
  // Tab focus only, so a mouse click on a card does not move the focus onto it.
  for (int slot = 1; slot <= 9; ++slot) table.CardGraphic(slot)->setFocusPolicy(Qt::TabFocus);
  table.HScroll1()->setFocusPolicy(Qt::TabFocus);
  // Right is faster, as the bar reads (a scroll bar inverts its keys).
  table.HScroll1()->setInvertedControls(false);
  for (int i = 0; i < 2; ++i) table.opt_PlayOrDemo(i)->setFocusPolicy(Qt::TabFocus);
  // Every focus change in the application arrives here. A focused card becomes the marked slot,
  // and the marks are refreshed. The connection is kept so that Detach can break it.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this] {
    if (CardFace* face = FocusedFace()) markedSlot_ = face->HandSlot();
    marks_->Refresh();
  });
}

TableKeyboard::~TableKeyboard() = default;

void TableKeyboard::Detach() {
  disconnect(focusWatch_);
  fastForward_->Stop();
}

CardFace* TableKeyboard::FaceForSlot(int slot) const {
  if (slot < 1 || slot > 9) return nullptr;
  CardFace* face = table_.CardGraphic(slot);
  // A slot showing no picture counts as having no face.
  return face->PictureShown() ? face : nullptr;
}

CardFace* TableKeyboard::FocusedFace() const {
  QWidget* focus = QApplication::focusWidget();
  for (int slot = 1; slot <= 9; ++slot)
    if (table_.CardGraphic(slot) == focus) return table_.CardGraphic(slot);
  return nullptr;
}

bool TableKeyboard::MarkerShown() const { return FocusedFace() != nullptr || HintedFace() != nullptr; }

CardFace* TableKeyboard::MarkedFace() const {
  // When the marked slot holds no shown card, the first visible card of the hand stands in.
  if (CardFace* face = FaceForSlot(markedSlot_)) return face;
  const std::vector<CardFace*> faces = table_.VisibleHandFaces();
  return faces.empty() ? nullptr : faces.front();
}

// The hint shows only while a card is awaited, even though hintSlot_ may still be set.
CardFace* TableKeyboard::HintedFace() const { return CardAwaited() ? FaceForSlot(hintSlot_) : nullptr; }

bool TableKeyboard::CardAwaited() const {
  for (CardFace* face : table_.VisibleHandFaces())
    if (face->Playable()) return true;
  return false;
}

std::vector<QWidget*> TableKeyboard::Stops() const {
  std::vector<QWidget*> stops;
  Notepad* notepad = table_.Notepad1();
  stops.push_back(notepad->MessageElement());
  if (notepad->ContinueVisible()) stops.push_back(notepad->ContinueButton());
  stops.push_back(notepad->BackButton());
  // The two mode buttons are one stop, the one selected, as a radio group is.
  stops.push_back(table_.opt_PlayOrDemo(table_.opt_PlayOrDemo(1)->isChecked() ? 1 : 0));
  if (!table_.HScroll1()->isHidden()) stops.push_back(table_.HScroll1());
  // The whole hand is one stop, the marked card, and it comes last.
  if (CardFace* face = MarkedFace()) stops.push_back(face);
  return stops;
}

bool TableKeyboard::FocusNext(bool next) {
  const std::vector<QWidget*> stops = Stops();
  QWidget* focus = QApplication::focusWidget();
  int at = -1;
  if (CardFace* face = FocusedFace()) {
    // A card going from the hand (played, or a new deal) under the
    // keyboard: back to the message, where the next text is read.
    if (!face->PictureShown()) {
      RestOnMessage();
      return true;
    }
    // A focused card counts as the last stop, so Tab wraps round to the message and Shift+Tab goes
    // to the stop before the hand.
    at = static_cast<int>(stops.size()) - 1;
  } else if (focus == table_.opt_PlayOrDemo(0) || focus == table_.opt_PlayOrDemo(1)) {
    // The mode buttons are one stop, whichever of them has the focus.
    for (std::size_t i = 0; i < stops.size(); ++i)
      if (stops[i] == table_.opt_PlayOrDemo(0) || stops[i] == table_.opt_PlayOrDemo(1)) at = static_cast<int>(i);
  } else {
    const auto found = std::find(stops.begin(), stops.end(), focus);
    if (found != stops.end()) at = static_cast<int>(found - stops.begin());
  }
  const int n = static_cast<int>(stops.size());
  // Focus outside the list starts at the first or last stop. Otherwise focus steps by one and
  // wraps; adding n-1 in place of subtracting keeps the modulus from going negative. For example,
  // n=5, at=0 and going back gives 4.
  const int to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
  stops[static_cast<std::size_t>(to)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void TableKeyboard::RestOnMessage() {
  table_.Notepad1()->MessageElement()->setFocus(Qt::OtherFocusReason);
  marks_->Refresh();
}

void TableKeyboard::HandChanged() {
  // Once no card is awaited the hint is dropped, so it cannot mark a card in a later hand.
  if (!CardAwaited()) hintSlot_ = 0;
  marks_->Refresh();
}

void TableKeyboard::MoveMarker(int step) {
  const std::vector<CardFace*> faces = table_.VisibleHandFaces();
  if (faces.empty()) return;
  CardFace* marked = MarkedFace();
  auto at = std::find(faces.begin(), faces.end(), marked);
  // A marked face missing from the visible hand starts the marker at index 0.
  int index = at == faces.end() ? 0 : static_cast<int>(at - faces.begin());
  // The first arrow shows the marker where it was; the next ones move it.
  if (FocusedFace()) index = std::clamp(index + step, 0, static_cast<int>(faces.size()) - 1);
  markedSlot_ = faces[static_cast<std::size_t>(index)]->HandSlot();
  faces[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
  marks_->Refresh();
}

void TableKeyboard::PlayMarked() { PlayFace(MarkedFace()); }

void TableKeyboard::PlayFace(CardFace* face) {
  if (!face) return;
  // Playing goes through the same path as a mouse click on the card.
  table_.OnFaceClicked(face);
  // Played: the keyboard goes back to the message, where what follows is read.
  if (!face->PictureShown()) RestOnMessage();
  // Any play clears the hint, whether it was followed or not.
  hintSlot_ = 0;
  marks_->Refresh();
}

void TableKeyboard::ShowHint() {
  if (!CardAwaited()) return;
  const MatchState& s = table_.CurrentMatch().State();
  // The hint is the card the computer would choose for the current player, given as a hand slot.
  const int slot = table_.CurrentMatch().ComputerChoice(s.CurrentPlayer);
  CardFace* face = FaceForSlot(slot);
  const std::vector<CardFace*> faces = table_.VisibleHandFaces();
  const auto at = std::find(faces.begin(), faces.end(), face);
  // key is the card's 1-based place among the visible cards. It is 0 when the slot shows no card,
  // and HintText receives that 0.
  const int key = face && at != faces.end() ? static_cast<int>(at - faces.begin()) + 1 : 0;
  hintSlot_ = key > 0 ? slot : 0;
  // A valid hint also moves the marker onto the hinted card.
  if (hintSlot_) markedSlot_ = slot;
  // Said on the notepad's message, where the keyboard rests for it.
  table_.Notepad1()->Announce(ToQt(HintText(key, face ? FromQt(face->accessibleName()) : std::string())));
  // Focus moves only if it is not already on the message, so its text is read where the keyboard
  // rests.
  if (QApplication::focusWidget() != table_.Notepad1()->MessageElement()) RestOnMessage();
  marks_->Refresh();
}

void TableKeyboard::SpeakScore() {
  table_.Notepad1()->Announce(ToQt(ScoreSummary(table_.CurrentMatch().State(), table_.CurrentMatch().Sheet())));
  if (QApplication::focusWidget() != table_.Notepad1()->MessageElement()) RestOnMessage();
}

bool TableKeyboard::KeyPressed(QKeyEvent* event) {
  if (table_.IsClosed()) return false;
  // Shift and the keypad flag are ignored, so + and = work on both the main row and the keypad.
  // Any other modifier passes the key on.
  const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (mods != Qt::NoModifier) return false;
  QWidget* focus = QApplication::focusWidget();
  const bool focusInTable = focus && focus->window() == &table_;
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      if (event->key() == Qt::Key_Space && event->isAutoRepeat()) {
        fastForward_->Start(true);  // Space held down
        return true;
      }
      // Other held-down repeats are swallowed, so holding Enter does not play or continue over and
      // over.
      if (event->isAutoRepeat()) return true;
      // A focused button takes Space and Enter as a button does.
      if (auto* button = qobject_cast<QAbstractButton*>(focus); button && focusInTable && button->isVisible()) {
        button->click();
        return true;
      }
      // Continue takes priority over playing a card.
      if (table_.Notepad1()->ContinueVisible()) {
        // From the hand, back to the message first, so that the next one is read.
        if (FocusedFace()) RestOnMessage();
        table_.PressContinue();
      } else if (CardAwaited()) {
        // When no marker shows, the first press only shows it and focuses the marked card, and a
        // second press plays it.
        if (MarkerShown())
          PlayMarked();
        else
          MoveMarker(0);
      }
      return true;
    }
    case Qt::Key_Backspace:
      if (FocusedFace()) RestOnMessage();
      table_.PressBack();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      // The mode buttons and the speed bar use the arrows themselves.
      if (qobject_cast<QRadioButton*>(focus) || qobject_cast<QScrollBar*>(focus)) return false;
      MoveMarker(event->key() == Qt::Key_Left ? -1 : 1);
      return true;
    // Clicking the other mode's button switches modes: demo mode clicks button 0, and play mode
    // clicks button 1.
    case Qt::Key_D: table_.opt_PlayOrDemo(table_.CurrentMatch().State().DemoMode ? 0 : 1)->click(); return true;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
    case Qt::Key_Underscore: {
      QScrollBar* bar = table_.HScroll1();
      // The key is used up even when the speed bar is hidden.
      if (bar->isHidden()) return true;
      const bool faster = event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal;
      bar->triggerAction(faster ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
      return true;
    }
    case Qt::Key_F: fastForward_->Start(false); return true;
    case Qt::Key_H: ShowHint(); return true;
    case Qt::Key_S: SpeakScore(); return true;
    default: break;
  }
  // A digit beyond the hand's size is used up without playing: for example, 3 with two visible
  // cards does nothing.
  if (event->key() >= Qt::Key_1 && event->key() <= Qt::Key_9) {
    const std::vector<CardFace*> faces = table_.VisibleHandFaces();
    const auto n = static_cast<std::size_t>(event->key() - Qt::Key_0);
    if (n <= faces.size()) PlayFace(faces[n - 1]);
    return true;
  }
  return false;
}

}  // namespace tanvorel
