/*
 * Keeps a child widget of a window shown at one uniform scale and centred, refitting it whenever
 * the window is resized. The constructor installs an event filter on the window, so each Resize
 * event calls Fit. Fit picks the smaller of the width and height ratios and recentres the stage.
 * Only when the scale changed does it reapply the fonts recorded by SetDesignFont and the
 * rectangles recorded by PlaceWidget. Radio buttons get a proxy style whose indicator measures
 * read the scale through ScaleOf, and OpenAtFirstSize sizes the window once, then rechecks after a
 * timer when the frame is known.
 */
#include "art/view/scaled_stage.h"

#include <QApplication>
#include <QProxyStyle>
#include <QRadioButton>
#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>


namespace tanvorel {

// Point size wins over pixel size, and a font with neither positive is returned unchanged. Pixel
// sizes are rounded and kept at least 1: for example, 11 px at s = 0.05 gives 0.55, which becomes
// 1.
QFont ScaledFont(QFont font, double s) {
  if (s == 1.0) return font;
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * s);
  else if (font.pixelSize() > 0)
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * s))));
  return font;
}

namespace {

// The style's own measures that a scaled control must follow too: the round
// indicator of an option button and the gap beside it.
class StageStyle : public QProxyStyle {
 public:
  // Only the indicator width, indicator height and label spacing follow the scale of the widget's
  // stage. For example, a base of 13 at scale 1.5 gives lround(19.5) = 20; all other measures pass
  // through unscaled.
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_RadioButtonLabelSpacing:
        return static_cast<int>(std::lround(base * ScaledStage::ScaleOf(widget)));
      default:
        return base;
    }
  }
};

}  // namespace

// The stage starts at its design size at scale 1, and the real fit waits for the window's first
// Resize event.
ScaledStage::ScaledStage(QWidget* window, int widthTwips, int heightTwips)
    : QWidget(window), window_(window), widthTwips_(widthTwips), heightTwips_(heightTwips) {
  setAccessibleName(window->accessibleName());
  window->installEventFilter(this);
  setGeometry(QRect(QPoint(0, 0), DesignPixels().toSize()));
}

void ScaledStage::PlaceWidget(QWidget* widget, const TwipRect& r) {
  // Reparenting onto the stage makes the stage's edge clip the widget.
  if (widget->parentWidget() != this) widget->setParent(this);
  if (qobject_cast<QRadioButton*>(widget)) {
    // One style is shared by every radio button on this stage and made on first need; parenting it
    // to the stage ties its lifetime to the stage.
    if (!style_) style_ = new StageStyle;  // owned by the stage
    style_->setParent(this);
    widget->setStyle(style_);
  }
  // A linear search keeps one entry per widget, so placing a widget again replaces its rectangle.
  // An entry whose widget has been destroyed turns null and is skipped in Fit.
  auto it = std::find_if(placed_.begin(), placed_.end(), [widget](const auto& p) { return p.first == widget; });
  if (it == placed_.end())
    placed_.emplace_back(widget, r);
  else
    it->second = r;
  widget->setGeometry(PixelRect(r));
}

void ScaledStage::SetDesignFont(QWidget* widget, const QFont& font) {
  auto it = std::find_if(fonts_.begin(), fonts_.end(), [widget](const auto& p) { return p.first == widget; });
  if (it == fonts_.end())
    fonts_.emplace_back(widget, font);
  else
    it->second = font;
  // The font is applied at the current scale immediately, so a widget registered after a resize
  // shows the right size at once.
  widget->setFont(ScaledFont(font, scale_));
}

void ScaledStage::Fit(QSize client) {
  const QSizeF design = DesignPixels();
  // For example, a design of 600x400 in a client of 900x800 gives min(1.5, 2) = 1.5, so the stage
  // is shown at 900x600, placed at (0, 100).
  const double s = std::min(client.width() / design.width(), client.height() / design.height());
  // Rejects zero and negative scales and NaN, leaving the previous layout in place.
  if (!(s > 0)) return;
  const bool changed = s != scale_;
  scale_ = s;
  const QSize shown(static_cast<int>(std::lround(design.width() * s)), static_cast<int>(std::lround(design.height() * s)));
  // Recentring happens even when the scale is unchanged, because the client may have grown only
  // along the axis that does not limit the scale.
  setGeometry(QRect(QPoint((client.width() - shown.width()) / 2, (client.height() - shown.height()) / 2), shown));
  if (!changed) return;
  ApplyFonts();
  for (auto& [widget, r] : placed_)
    if (widget) widget->setGeometry(PixelRect(r));
  emit ScaleChanged(s);
}

void ScaledStage::ApplyFonts() {
  // Controls that keep the application's font take it scaled from here.
  setFont(scale_ == 1.0 ? QFont() : ScaledFont(QApplication::font(), scale_));
  for (auto& [widget, font] : fonts_)
    if (widget) widget->setFont(ScaledFont(font, scale_));
}

// Only Resize events of the watched window are acted on; the base result is returned, so no event
// is swallowed.
bool ScaledStage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Resize)
    Fit(static_cast<QResizeEvent*>(event)->size());
  return QWidget::eventFilter(watched, event);
}

namespace {

// Falls back to the design size at scale 1 when no screen is known. Otherwise the scale comes from
// the screen's available area, the summed frame margins and the design size.
QSize FirstSize(QWidget* window, QSizeF design, QMargins frame) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return design.toSize();
  const QRect available = screen->availableGeometry();
  const double s = FirstScale(available.width(), available.height(), frame.left() + frame.right(),
                              frame.top() + frame.bottom(), design.width(), design.height());
  return QSize(static_cast<int>(std::lround(design.width() * s)), static_cast<int>(std::lround(design.height() * s)));
}

// Centres the window, frame and all, in the available area of its screen.
void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

// Before the native window exists there is no handle, and the frame counts as zero.
QMargins FrameOf(QWidget* window) {
  QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

// The first size is remembered so that CheckFrame can tell whether the user has resized the window
// since.
void ScaledStage::OpenAtFirstSize() {
  firstSize_ = FirstSize(window_, DesignPixels(), FrameOf(window_));
  window_->resize(firstSize_);
  CentreOnScreen(window_);
  // The window manager tells the frame's size only once the window is up:
  // if the frame then makes the window too big, it opens a size smaller.
  QTimer::singleShot(250, this, &ScaledStage::CheckFrame);
}

void ScaledStage::CheckFrame() {
  if (window_->size() != firstSize_ || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;  // the user has chosen a size already
  const QMargins frame = FrameOf(window_);
  // Null margins mean the frame is still unknown, so the size is left as it is.
  if (frame.isNull()) return;
  const QSize better = FirstSize(window_, DesignPixels(), frame);
  // Only shrinks: a width that is not narrower is ignored, so the window never grows here.
  if (better.width() >= firstSize_.width()) return;
  firstSize_ = better;
  window_->resize(better);
  CentreOnScreen(window_);
}

// Walks up from the widget itself to the nearest ScaledStage ancestor; a null widget, or one on no
// stage, gives 1.0.
double ScaledStage::ScaleOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (const auto* stage = qobject_cast<const ScaledStage*>(w)) return stage->Scale();
  return 1.0;
}

}  // namespace tanvorel
