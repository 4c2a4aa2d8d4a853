#pragma once
// Qt side of the twips conversion: the one place where designed twips become
// the pixels of a widget geometry. `s` is the scale the window shows its
// design at (see art/view/scaled_stage.h); at 1 a twip is a fifteenth of a pixel.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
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
// `r`, a picture's place in logical pixels at scale `s` on a device of `dpr`
// pixels a logical pixel, as the picture is drawn there. At scale 1 it is
// exact, as the table has always drawn its pictures (a 77.4-pixel card is its
// 77-pixel drawing stretched a little). At any other scale its corner and
// size are rounded to whole device pixels: the cached drawing, made at that
// rounded size, is then copied as it is rather than resampled, which is
// sharper and several times quicker to paint.
inline QRectF SnappedToPixels(const QRectF& r, double s, double dpr = 1.0) {
  if (s == 1.0 || dpr <= 0) return r;
  auto snap = [dpr](double v) { return std::round(v * dpr) / dpr; };
  return QRectF(snap(r.left()), snap(r.top()), std::max(1.0, std::round(r.width() * dpr)) / dpr,
                std::max(1.0, std::round(r.height() * dpr)) / dpr);
}

// Where a picture designed at `twipW` x `twipH` is drawn, from the top-left
// corner of its control, at scale `s` on a device of `dpr` pixels a logical
// pixel (see SnappedToPixels).
inline QRectF PictureRectF(double twipW, double twipH, double s, double dpr = 1.0) {
  return SnappedToPixels(QRectF(0, 0, TwipsToPixels(twipW, s), TwipsToPixels(twipH, s)), s, dpr);
}
inline QSize ToPixelsSize(double twipW, double twipH, double s = 1.0) {
  return QSize(TwipsToPixelsRounded(twipW, s), TwipsToPixelsRounded(twipH, s));
}

}  // namespace tanvorel
