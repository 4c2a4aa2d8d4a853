#pragma once
// The whole table by keyboard: a bold marker over the hand (Left and Right
// move it, Enter or Space play the marked card, each card shows the digit
// that plays it), one Tab stop per control, Space and Enter for Continue or
// the focused button, Backspace for Back, D for the mode, + and - for the
// speed, F for fast-forward, H for the hint, S for the score.

#include <QObject>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <vector>

class QKeyEvent;

namespace tanvorel {

class CardFace;
class FastForward;
class TableWindow;

// Drawn over the whole table, taking no input: the focus ring, the digits on
// the hand while the marker shows, and the hint's mark.
class KeyboardMarks : public QWidget {
 public:
  KeyboardMarks(TableWindow& table, class TableKeyboard& keyboard);
  // Repaints what changed since the last paint.
  void Refresh();
  // Where the focus ring of `widget` lies, in this widget's pixels.
  QRect RingRect(const QWidget* widget) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QRegion MarksRegion() const;
  double LineWidth() const;

  TableWindow& table_;
  TableKeyboard& keyboard_;
  QRegion painted_;
};

class TableKeyboard : public QObject {
  Q_OBJECT

 public:
  explicit TableKeyboard(TableWindow& table);
  ~TableKeyboard() override;

  // A key that reached the table window (the focused control did not take
  // it); true when it was used.
  bool KeyPressed(QKeyEvent* event);
  // Tab and Shift+Tab: the next control in the table's order.
  bool FocusNext(bool next);
  // The hand or what may be played changed.
  void HandChanged();
  // The keyboard back on the notepad's message.
  void RestOnMessage();
  // The table is going: its focus changes are no longer followed.
  void Detach();

  // The Tab stops, in order: the message, Continue, Back, the mode buttons,
  // the speed bar, the hand (those that can be reached now).
  std::vector<QWidget*> Stops() const;
  bool MarkerShown() const;
  CardFace* MarkedFace() const;
  CardFace* HintedFace() const;
  FastForward& FastForwarder() { return *fastForward_; }
  KeyboardMarks* Marks() const { return marks_; }

 private:
  void MoveMarker(int step);
  void PlayMarked();
  void PlayFace(CardFace* face);
  void ShowHint();
  void SpeakScore();
  bool CardAwaited() const;
  CardFace* FaceForSlot(int slot) const;
  CardFace* FocusedFace() const;

  TableWindow& table_;
  KeyboardMarks* marks_ = nullptr;
  FastForward* fastForward_ = nullptr;
  QMetaObject::Connection focusWatch_;
  int markedSlot_ = 0;  // hand slot under the marker
  int hintSlot_ = 0;    // hand slot the hint marks, 0 for none
};

}  // namespace tanvorel
