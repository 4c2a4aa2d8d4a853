#pragma once
// Screen geometry is designed in twips: 1440 to the inch, 15 to a pixel at
// 96 dots per inch. Every conversion to pixels goes through this header (and
// its Qt companion twips_qt.h), never by hand.

namespace tanvorel {

inline constexpr double kTwipsPerPixel = 15.0;

constexpr double TwipsToPixels(double twips) { return twips / kTwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

// The scale a window first opens at: the largest multiple of 0.25, at least
// 1, at which its client area (designed at `designW` x `designH` pixels) times
// the scale, plus its frame (`frameW` x `frameH` pixels), fits in 90 % of the
// screen's available area (`availW` x `availH`).
inline double FirstScale(double availW, double availH, double frameW, double frameH, double designW,
                         double designH) {
  auto fits = [&](double s) {
    return designW * s + frameW <= 0.9 * availW && designH * s + frameH <= 0.9 * availH;
  };
  double s = 1.0;
  while (s < 64 && fits(s + 0.25)) s += 0.25;
  return s;
}

// A rectangle as designed: Left, Top, Width, Height in twips.
struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

}  // namespace tanvorel
