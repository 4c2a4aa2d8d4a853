#pragma once
// The notepad on the table: a spiral-bound page with the current instruction
// or commentary written on it, a flashing "Click to Continue" button and a
// "Back" button. What the buttons do is the match's dialogue; this control
// only shows it and reports the presses.

#include <QPushButton>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "art/view/picture.h"

namespace tanvorel {

// Text written on the page: centred, wrapped at the width (inside long words
// too), broken at every carriage return. A text too long for the page is
// written smaller, and scrolls with the wheel if it still does not fit.
class NotepadText : public QWidget {
  Q_OBJECT

 public:
  explicit NotepadText(QWidget* parent = nullptr);
  // The text is laid out when the event loop next turns (or when asked
  // about before that): a step of the match often writes a message and
  // replaces it before anything is painted.
  void SetText(const QString& text);
  QString Text() const { return text_; }
  // The height of the page the text may use, from the top of the control.
  void SetWritableHeight(int pixels);
  double FittedPointSize() {
    Settle();
    return pointSize_;
  }
  bool Scrolls() {
    Settle();
    return overflow_ > 0;
  }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Fit();
  // Lays out a text set since the last layout, and repaints the lines the
  // text before it and the new one cover.
  void Settle();
  QRectF TextArea() const;
  // The part of the control the text's lines cover now.
  QRect InkedBand() const;
  // Lays the text out at `pointSize` and `width`; returns its height.
  double LayOut(double pointSize, double width);

  QString text_;
  QString shown_;  // carriage returns as line breaks, long runs breakable
  std::unique_ptr<QTextLayout> layout_;
  int writableHeight_ = 0;
  double pointSize_ = 9.75;
  int overflow_ = 0;  // pixels the text runs past the page
  int scroll_ = 0;
  bool unsettled_ = false;  // a text set and not laid out yet
  QRect unsettledBand_;     // the lines the text laid out before it covers
};

// A button whose caption wraps to its width, filled with a settable colour.
// It keeps its frame drawn in its last two looks (the flash goes between two
// fills), so that a repaint copies the frame and draws only the caption.
class ColourButton : public QPushButton {
  Q_OBJECT

 public:
  explicit ColourButton(const QString& caption, QWidget* parent = nullptr);
  void SetFill(const QColor& colour);
  QColor Fill() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Everything the frame's look depends on.
  struct Look {
    QColor face;
    bool focused = false;
    QSize size;
    double scale = 1.0;
    double dpr = 1.0;
    bool operator==(const Look&) const = default;
  };
  static QRectF FrameRect(const Look& look);
  static void DrawFrame(QPainter& p, const Look& look);

  QColor fill_;
  std::vector<std::pair<Look, QImage>> drawn_;  // most recent first
};

class Notepad : public QWidget {
  Q_OBJECT

 public:
  explicit Notepad(QWidget* parent = nullptr);

  void SetHelpMessage(const QString& text);
  // Says `text` to a screen reader in place of the page's text, until the
  // next message (the hint, the score).
  void Announce(const QString& text);
  // What a screen reader is given for the message now.
  QString SpokenText() const;
  // The element that holds the keyboard between other controls.
  QWidget* MessageElement() const { return spoken_[current_]; }
  QString HelpMessage() const { return helpMessage_->Text(); }
  void SetContinueVisible(bool visible);
  bool ContinueVisible() const { return !command1_->isHidden(); }

  QPushButton* ContinueButton() const { return command1_; }
  QPushButton* BackButton() const { return cmdPrevious_; }
  ColourButton* FlashingButton() const { return command1_; }
  NotepadText* HelpMessageLabel() const { return helpMessage_; }
  QTimer* FlashTimer() { return &timer1_; }

  // Where the page's picture is drawn, in the notepad's pixels (it runs a
  // little past the control's foot).
  QRectF PageRect() const;
  const Picture* PagePicture() const { return page_.get(); }

  // Lays the controls out for the notepad's size (the page fills it).
  void resizeEvent(QResizeEvent* event) override;

 signals:
  void ContinuePressed();
  void BackPressed();
  // The message element's accessible name was set to `text` (its new
  // message, or an announcement).
  void Spoken(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Flash();
  void Speak();

  PicturePtr page_;
  NotepadText* helpMessage_;
  ColourButton* command1_;
  QPushButton* cmdPrevious_;
  QFont smallFont_;  // the buttons' font at scale 1
  QTimer timer1_;
  QTimer speech_;
  std::array<QWidget*, 2> spoken_{};
  std::size_t current_ = 0;
  QString spokenExtra_;
};

}  // namespace tanvorel
