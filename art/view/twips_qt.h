#pragma once
// Qt side of the twips conversion: the one place where designed twips become
// the pixels of a widget geometry. `s` is the scale the window shows its
// design at (see art/view/scaled_stage.h); at 1 a twip is a fifteenth of a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "art/twips.h"

namespace tanvorel {

inline double TwipsToPixels(double twips, double s) { return TwipsToPixels(twips) * s; }
inline int TwipsToPixelsRounded(double twips, double s = 1.0) {
  return static_cast<int>(std::lround(TwipsToPixels(twips, s)));
}

inline QRect ToPixels(const TwipRect& r, double s = 1.0) {
  const int left = TwipsToPixelsRounded(r.left, s);
  const int top = TwipsToPixelsRounded(r.top, s);
  // Round the far edges, not the sizes, so neighbouring controls meet exactly.
  return QRect(QPoint(left, top),
               QPoint(TwipsToPixelsRounded(r.left + r.width, s) - 1, TwipsToPixelsRounded(r.top + r.height, s) - 1));
}

inline QRectF ToPixelsRectF(const TwipRect& r, double s = 1.0) {
  return QRectF(TwipsToPixels(r.left, s), TwipsToPixels(r.top, s), TwipsToPixels(r.width, s),
                TwipsToPixels(r.height, s));
}
inline QPointF ToPixelsF(double twipX, double twipY, double s = 1.0) {
  return {TwipsToPixels(twipX, s), TwipsToPixels(twipY, s)};
}
inline QSize ToPixelsSize(double twipW, double twipH, double s = 1.0) {
  return QSize(TwipsToPixelsRounded(twipW, s), TwipsToPixelsRounded(twipH, s));
}

}  // namespace tanvorel
