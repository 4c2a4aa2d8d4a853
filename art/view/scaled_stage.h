#pragma once
// A window's designed area shown at one scale. Every control placed on the
// stage keeps its designed rectangle in twips, shown at twips / 15 x s
// pixels, and its designed font, shown at its size x s. The stage stands
// centred in its window at s = min(client width / designed width, client
// height / designed height); the window's white background fills the
// margins, and whatever a control draws beyond the designed area is cut off
// at the stage's edge as it would be at the window's edge.

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "art/view/twips_qt.h"

namespace tanvorel {

class ScaledStage : public QWidget {
  Q_OBJECT

 public:
  // Makes the stage for `window`, designed at `widthTwips` x `heightTwips`.
  // The stage follows the window's size from then on.
  ScaledStage(QWidget* window, int widthTwips, int heightTwips);

  // Puts `widget` on the stage at its designed rectangle; placing it again
  // moves it.
  template <typename W>
  W* Place(W* widget, const TwipRect& r) {
    PlaceWidget(widget, r);
    return widget;
  }
  void PlaceWidget(QWidget* widget, const TwipRect& r);
  // The font `widget` shows at scale 1; the stage sizes it with the scale.
  void SetDesignFont(QWidget* widget, const QFont& font);

  double Scale() const { return scale_; }
  // The designed client size in pixels at scale 1.
  QSizeF DesignPixels() const { return {TwipsToPixels(widthTwips_), TwipsToPixels(heightTwips_)}; }
  QRect PixelRect(const TwipRect& r) const { return ToPixels(r, scale_); }
  QPointF PixelPoint(double twipX, double twipY) const { return ToPixelsF(twipX, twipY, scale_); }

  // Lays the stage out for a window client area of `client` pixels.
  void Fit(QSize client);
  // Sizes the window for its first showing (the first-size rule, from the
  // screen it is on) and centres it there. Call it before the window is
  // first shown or from its first show event.
  void OpenAtFirstSize();

  // The scale of the stage `widget` stands on, 1 off any stage.
  static double ScaleOf(const QWidget* widget);

 signals:
  void ScaleChanged(double s);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyFonts();
  void CheckFrame();

  QWidget* window_;
  int widthTwips_;
  int heightTwips_;
  double scale_ = 1.0;
  std::vector<std::pair<QPointer<QWidget>, TwipRect>> placed_;
  std::vector<std::pair<QPointer<QWidget>, QFont>> fonts_;
  QSize firstSize_;
  QStyle* style_ = nullptr;  // for controls whose style measures follow the scale
};

// `font` as shown at scale `s`: its point (or pixel) size times s. At s = 1
// the font itself.
QFont ScaledFont(QFont font, double s);

}  // namespace tanvorel
