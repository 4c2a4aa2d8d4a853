#include "notepad/view/notepad_widget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "art/view/scaled_stage.h"
#include "art/view/twips_qt.h"

namespace tanvorel {

namespace {

// Controls of the notepad, in twips from its top-left corner.
constexpr TwipRect kPageRect{0, 0, 2895, 3375};
constexpr TwipRect kHelpMessageRect{90, 360, 2025, 2895};
constexpr TwipRect kContinueRect{900, 2700, 1200, 480};
constexpr TwipRect kBackRect{90, 2700, 765, 495};

const QColor kDesignColour(0, 192, 0);
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);

constexpr double kDesignPointSize = 9.75;
constexpr double kSmallestPointSize = 7.0;

QTextOption WrapOption() {
  QTextOption option(Qt::AlignHCenter);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return option;
}

}  // namespace

NotepadText::NotepadText(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  SetText(" ");
}

namespace {

// Text to lay out: carriage returns become line breaks, and a long run with
// no space in it (a very long name, say) gets a break opportunity every few
// letters, so that it wraps at the page's edge and lays out quickly.
QString Breakable(const QString& text) {
  constexpr int kRun = 12;
  QString out;
  out.reserve(text.size() + text.size() / kRun);
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  int run = 0;
  qsizetype from = 0;
  for (qsizetype to = graphemes.toNextBoundary(); to != -1; to = graphemes.toNextBoundary()) {
    QString piece = text.mid(from, to - from);
    from = to;
    const QChar first = piece.at(0);
    if (first == QChar('\r') || first == QChar('\n')) {
      out += QChar::LineSeparator;
      run = 0;
      continue;
    }
    if (first.isSpace()) {
      run = 0;
    } else if (++run > kRun) {
      out += QChar(0x200B);  // zero-width space: a place to break, nothing to see
      run = 1;
    }
    out += piece;
  }
  return out;
}

}  // namespace

void NotepadText::SetText(const QString& text) {
  if (text == text_ && (layout_ || unsettled_)) return;
  text_ = text;
  shown_ = Breakable(text);
  scroll_ = 0;
  if (unsettled_) return;  // the layout asked for already will lay this one out
  // Only the lines the old text and the new one cover are repainted: most
  // messages take a few lines of the page, and the buttons below stay as
  // they are.
  unsettled_ = true;
  unsettledBand_ = InkedBand();
  // Posted at the usual priority, it comes before the window's repaint,
  // which waits at a lower one.
  QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

bool NotepadText::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) Settle();
  return QWidget::event(event);
}

void NotepadText::Settle() {
  if (!unsettled_) return;
  unsettled_ = false;
  Fit();
  update(unsettledBand_ | InkedBand());
}

QRect NotepadText::InkedBand() const {
  if (!layout_ || layout_->lineCount() == 0) return {};
  if (overflow_ > 0) return rect();  // scrolled text, and the arrows at the edge
  const QTextLine first = layout_->lineAt(0);
  const QTextLine last = layout_->lineAt(layout_->lineCount() - 1);
  // Half a line more above and below, for accents and tails that reach
  // past their line.
  const double margin = first.height() / 2;
  const double top = first.y() - scroll_ - margin;
  const double bottom = last.y() + last.height() - scroll_ + margin;
  return QRectF(0, top, width(), bottom - top).toAlignedRect() & TextArea().toAlignedRect();
}

void NotepadText::SetWritableHeight(int pixels) {
  writableHeight_ = pixels;
  unsettled_ = false;
  Fit();
  update();
}

void NotepadText::resizeEvent(QResizeEvent*) {
  unsettled_ = false;  // the whole control is repainted
  Fit();
}

QRectF NotepadText::TextArea() const {
  const int h = writableHeight_ > 0 ? std::min(writableHeight_, height()) : height();
  return QRectF(0, 0, width(), h);
}

double NotepadText::LayOut(double pointSize, double width) {
  QFont f("Comic Sans MS");
  f.setPointSizeF(pointSize);
  layout_ = std::make_unique<QTextLayout>(shown_, ScaledFont(f, ScaledStage::ScaleOf(this)), this);
  layout_->setTextOption(WrapOption());
  layout_->setCacheEnabled(true);
  double y = 0;
  layout_->beginLayout();
  for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout_->endLayout();
  return y;
}

void NotepadText::Fit() {
  const QRectF area = TextArea();
  if (area.width() <= 0) return;
  double needed = LayOut(pointSize_ = kDesignPointSize, area.width());
  // Too long for the page: smaller, a step at a time down to the smallest
  // size (the last step shorter when the steps pass it), or straight there
  // when it is far too long.
  if (needed > area.height() && needed > 3 * area.height()) needed = LayOut(pointSize_ = kSmallestPointSize, area.width());
  while (needed > area.height() && pointSize_ > kSmallestPointSize)
    needed = LayOut(pointSize_ = std::max(kSmallestPointSize, pointSize_ - 0.5), area.width());
  overflow_ = std::max(0, static_cast<int>(std::ceil(needed - area.height())));
  scroll_ = std::clamp(scroll_, 0, overflow_);
}

void NotepadText::paintEvent(QPaintEvent*) {
  Settle();  // painted at once (a grab), before the event loop turned
  if (!layout_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QRectF area = TextArea();
  p.setClipRect(area);
  p.setPen(QColor(20, 24, 60));
  layout_->draw(&p, QPointF(0, -scroll_));
  if (overflow_ > 0) {
    // More to read: a small arrow at the edge that still hides text.
    const double s = ScaledStage::ScaleOf(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0, 170));
    const double cx = area.width() - 7 * s;
    if (scroll_ < overflow_) {
      const double y = area.bottom() - 3 * s;
      p.drawPolygon(QPolygonF({QPointF(cx - 5 * s, y - 6 * s), QPointF(cx + 5 * s, y - 6 * s), QPointF(cx, y)}));
    }
    if (scroll_ > 0)
      p.drawPolygon(QPolygonF({QPointF(cx - 5 * s, 7 * s), QPointF(cx + 5 * s, 7 * s), QPointF(cx, 1 * s)}));
  }
}

void NotepadText::wheelEvent(QWheelEvent* event) {
  Settle();
  if (overflow_ <= 0) {
    event->ignore();
    return;
  }
  // Degrees, 15 a notch: a pixel a degree at scale 1.
  const int step = static_cast<int>(std::lround(event->angleDelta().y() / 8 * ScaledStage::ScaleOf(this)));
  scroll_ = std::clamp(scroll_ - step, 0, overflow_);
  update();
  event->accept();
}

ColourButton::ColourButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void ColourButton::SetFill(const QColor& colour) {
  if (colour == fill_) return;
  fill_ = colour;
  update();
}

void ColourButton::paintEvent(QPaintEvent*) {
  QColor face = fill_.isValid() ? fill_ : palette().button().color();
  if (isDown()) face = face.darker(115);
  const Look look{face, hasFocus(), size(), ScaledStage::ScaleOf(this), devicePixelRatioF()};
  auto it = std::find_if(drawn_.begin(), drawn_.end(), [&](const auto& d) { return d.first == look; });
  if (it == drawn_.end()) {
    QImage image(size() * look.dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.dpr);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    DrawFrame(onImage, look);
    onImage.end();
    if (drawn_.size() >= 2) drawn_.pop_back();
    drawn_.insert(drawn_.begin(), {look, std::move(image)});
  } else if (it != drawn_.begin()) {
    std::rotate(drawn_.begin(), it, it + 1);
  }
  QPainter p(this);
  p.drawImage(QPointF(0, 0), drawn_.front().second);
  // The caption is drawn here, not kept: on the window's own pixels the
  // text is smoothed as the desktop asks (by colour channel on some).
  const double s = look.scale;
  p.setPen(Qt::black);
  p.setFont(font());
  QTextOption option(Qt::AlignCenter);
  option.setWrapMode(QTextOption::WordWrap);
  p.drawText(FrameRect(look).adjusted(2 * s, 1 * s, -2 * s, -1 * s), text(), option);
}

QRectF ColourButton::FrameRect(const Look& look) {
  const double s = look.scale;
  return QRectF(QPointF(0, 0), QSizeF(look.size)).adjusted(0.5 * s, 0.5 * s, -0.5 * s, -0.5 * s);
}

void ColourButton::DrawFrame(QPainter& p, const Look& look) {
  p.setRenderHint(QPainter::Antialiasing);
  const double s = look.scale;
  const QRectF r = FrameRect(look);
  p.setPen(QPen(QColor(60, 60, 60), s));
  p.setBrush(look.face);
  p.drawRoundedRect(r, 3 * s, 3 * s);
  if (look.focused) {
    p.setPen(QPen(QColor(0, 0, 0, 140), s, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2 * s, 2 * s, -2 * s, -2 * s), 2 * s, 2 * s);
  }
}

namespace {

// An element a screen reader speaks, over the message: it draws nothing (the
// keyboard marker rings it), so taking or losing the focus repaints nothing,
// where a plain control would repaint the whole page under it.
class SpokenElement : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
};

}  // namespace

Notepad::Notepad(QWidget* parent)
    : QWidget(parent),
      page_(TableNotepadPagePicture()),
      helpMessage_(new NotepadText(this)),
      command1_(new ColourButton("Click to Continue", this)),
      cmdPrevious_(new QPushButton("Back", this)) {
  setAccessibleName("Notepad");
  // The page, on the table's white, covers the whole control: the window
  // paints nothing beneath it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The message is where the keyboard rests, on one of two elements over the
  // page named by its text. Screen readers speak the element that takes the
  // focus, so a new message goes to the other one and the focus follows it.
  // (Qt 6.4 sends a name change without the new name, which screen readers
  // cannot speak.)
  helpMessage_->setAccessibleName("Notepad page");
  for (QWidget*& element : spoken_) {
    element = new SpokenElement(this);
    element->setAttribute(Qt::WA_TransparentForMouseEvents);
    element->setAttribute(Qt::WA_NoSystemBackground);
    element->setFocusPolicy(Qt::TabFocus);
    element->setAccessibleName(" ");
  }
  speech_.setSingleShot(true);
  speech_.setInterval(0);
  connect(&speech_, &QTimer::timeout, this, &Notepad::Speak);
  command1_->setAccessibleName("Click to Continue");
  cmdPrevious_->setAccessibleName("Back");
  smallFont_ = font();
  smallFont_.setPointSizeF(8);
  command1_->setFont(smallFont_);
  cmdPrevious_->setFont(smallFont_);
  command1_->SetFill(kDesignColour);
  command1_->setCursor(Qt::PointingHandCursor);
  // Tab order: the message, Continue, Back.
  setTabOrder(command1_, cmdPrevious_);
  connect(command1_, &QPushButton::clicked, this, &Notepad::ContinuePressed);
  connect(cmdPrevious_, &QPushButton::clicked, this, &Notepad::BackPressed);
  timer1_.setInterval(2000);
  // A coarse timer may fire up to 5 % early or late; the flash keeps its beat.
  timer1_.setTimerType(Qt::PreciseTimer);
  connect(&timer1_, &QTimer::timeout, this, &Notepad::Flash);
  timer1_.start();
  resize(TwipsToPixelsRounded(kPageRect.width), TwipsToPixelsRounded(kPageRect.height));
}

void Notepad::resizeEvent(QResizeEvent*) {
  const double s = ScaledStage::ScaleOf(this);
  for (QPushButton* button : {static_cast<QPushButton*>(command1_), cmdPrevious_})
    button->setFont(ScaledFont(smallFont_, s));
  helpMessage_->setGeometry(ToPixels(kHelpMessageRect, s));
  for (QWidget* element : spoken_) element->setGeometry(helpMessage_->geometry());
  command1_->setGeometry(ToPixels(kContinueRect, s));
  cmdPrevious_->setGeometry(ToPixels(kBackRect, s));
  // The text keeps clear of the buttons below it.
  helpMessage_->SetWritableHeight(TwipsToPixelsRounded(kContinueRect.top - kHelpMessageRect.top, s) -
                                  static_cast<int>(std::lround(2 * s)));
}

void Notepad::SetHelpMessage(const QString& text) {
  helpMessage_->SetText(text);
  spokenExtra_.clear();
  // Spoken once the current event is done: a text replaced within the same
  // step (Continue writes a standing line, then the next message) is never
  // on the page, and is not read out either.
  speech_.start();
}

void Notepad::Announce(const QString& text) {
  spokenExtra_ = text;
  speech_.stop();
  Speak();
}

QString Notepad::SpokenText() const {
  if (!spokenExtra_.isEmpty()) return spokenExtra_;
  QString spoken = helpMessage_->Text();
  spoken.replace(QChar('\r'), QChar('\n'));
  return spoken;
}

void Notepad::Speak() {
  const QString text = SpokenText();
  QWidget* now = spoken_[current_];
  if (now->hasFocus()) {
    // The other element takes the text and the focus: it is spoken, also
    // when the text is the same as before (a second reminder, say).
    current_ = 1 - current_;
    spoken_[current_]->setAccessibleName(text);
    spoken_[current_]->setFocus(Qt::OtherFocusReason);
  } else {
    // The keyboard is elsewhere: the message waits to be read when it comes back.
    for (QWidget* element : spoken_) element->setAccessibleName(text);
  }
  emit Spoken(text);
}

void Notepad::SetContinueVisible(bool visible) {
  // Continue going away under the keyboard: the keyboard goes back to the
  // message rather than on to Back.
  if (!visible && command1_->hasFocus()) MessageElement()->setFocus(Qt::OtherFocusReason);
  command1_->setVisible(visible);
}

QRectF Notepad::PageRect() const {
  const double s = ScaledStage::ScaleOf(this);
  return SnappedToPixels(ToPixelsRectF(kPageRect, s), s, devicePixelRatioF());
}

void Notepad::Flash() { command1_->SetFill(command1_->Fill() == kGreen ? kYellow : kGreen); }

void Notepad::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The page keeps its designed size at the table's scale; the control, a
  // little shorter, cuts off its foot. The control is opaque (nothing is
  // painted beneath it), so where the page, snapped to whole pixels, leaves
  // an edge of it bare, the table's white is painted first.
  const QRectF page = PageRect();
  if (!page.contains(QRectF(rect()))) p.fillRect(rect(), Qt::white);
  page_->Draw(p, page);
}

}  // namespace tanvorel
