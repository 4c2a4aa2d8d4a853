// Figures for the card art library: building the four holders from nothing,
// the memory they hold, and the cost of drawing a face and a back at the
// table's sizes, at device pixel ratio 1 and 2.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "art/view/fonts.h"
#include "cards/view/art_library.h"

namespace {

using namespace tanvorel;
using Clock = std::chrono::steady_clock;

// Returns milliseconds as a double, so times under a millisecond keep their fraction.
double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Uses the steady clock, so changes to the system clock do not affect the wall time of one call.
double TimeMs(const std::function<void()>& f) {
  const auto start = Clock::now();
  f();
  return Millis(Clock::now() - start);
}

// Reads the second field of /proc/self/statm, the resident page count. If the file cannot be read,
// both values stay 0.
long RssKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

// main times this once cold, and again after each ReleaseForClosing.
void BuildAll() {
  ArtLibrary& art = ArtLibrary::Instance();
  art.Bowling();
  art.Batting();
  art.Fielding();
  art.ImageForm();
}

// Takes v by value, so sorting leaves the caller's vector alone. For seven timings it returns the
// fourth smallest; an empty vector must not be passed.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Microseconds per draw of `picture` at `logical` size onto a window-like
// image at `dpr`: the first draw (rendered from vector data) and the average
// of repeated draws (from the cache).
void DrawCost(const char* what, const PicturePtr& picture, QSizeF logical, double dpr) {
  // The image is sized in device pixels and tagged with dpr, so draws given in logical coordinates
  // land at dpr times the resolution.
  QImage target(QSize(800, 600) * dpr, QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(dpr);
  target.fill(Qt::white);
  QPainter p(&target);
  // Dropping the cache first makes the timed first draw render from vector data.
  picture->DropCache();
  const double first = TimeMs([&] { picture->Draw(p, QRectF(QPointF(10, 10), logical)); }) * 1000;
  const int repeats = 2000;
  const double cached = TimeMs([&] {
                          // The picture's size stays the same while its x offset cycles through 0
                          // to 6 pixels. The total is divided by repeats and multiplied by 1000 to
                          // give microseconds per draw.
                          for (int i = 0; i < repeats; ++i) picture->Draw(p, QRectF(QPointF(10 + i % 7, 10), logical));
                        }) * 1000 / repeats;
  QPainter* painter = &p;
  // Times DrawVector, which is not the Draw call timed above, averaged over 50 calls.
  const double vector = TimeMs([&] {
                          for (int i = 0; i < 50; ++i) picture->DrawVector(*painter, QRectF(QPointF(10, 10), logical));
                        }) * 1000 / 50;
  std::printf("  %-26s %5.0fx%-4.0f dpr %.0f: first %7.1f us, cached %6.1f us, vector only %7.1f us\n", what,
              logical.width(), logical.height(), dpr, first, cached, vector);
}

}  // namespace

int main(int argc, char** argv) {
  // Defaults to the offscreen platform so the benchmark runs without a display, but leaves a
  // platform that is already chosen alone.
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  InstallFontSubstitutions();
  ArtLibrary& art = ArtLibrary::Instance();

  std::printf("Building the four holders (Bowling, Batting, Fielding, ImageForm) from nothing\n");
  // The resident set is measured only around the first build.
  const long rssBefore = RssKiB();
  const double cold = TimeMs(BuildAll);
  const long rssAfter = RssKiB();
  std::printf("  first build in the process (fonts loading too): %.1f ms\n", cold);
  std::vector<double> warm;
  // Seven rebuilds, each after a release, give the warm figures. Their median is the fourth of the
  // seven.
  for (int i = 0; i < 7; ++i) {
    art.ReleaseForClosing();
    warm.push_back(TimeMs(BuildAll));
  }
  std::printf("  rebuild after release, median of 7:            %.1f ms (min %.1f, max %.1f)   goal < 150 ms\n",
              Median(warm), *std::min_element(warm.begin(), warm.end()), *std::max_element(warm.begin(), warm.end()));

  std::printf("Memory held\n");
  std::size_t total = 0;
  // Pairs each holder with the label printed for it, which includes its face or back count.
  const std::pair<Holder, const char*> holders[] = {
      {Holder::Bowling, "Bowling (40 faces)"}, {Holder::Batting, "Batting (60 faces)"},
      {Holder::Fielding, "Fielding (60 faces)"}, {Holder::ImageForm, "ImageForm (6 backs)"}};
  for (const auto& [h, name] : holders) {
    std::printf("  %-22s %8.1f KiB vector data\n", name, art.Bytes(h) / 1024.0);
    total += art.Bytes(h);
  }
  std::printf("  all four holders       %8.1f KiB estimated; resident set grew %ld KiB on the first build\n",
              total / 1024.0, rssAfter - rssBefore);

  // Raster caches once every face has been drawn at the table's two sizes.
  {
    // The image is never filled and stays at dpr 1; it exists only so that each face can be drawn
    // at the table's two sizes.
    QImage window(QSize(792, 554), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&window);
    // Cards are numbered from 1 to Count().
    for (const FaceHolder* holder : {&art.Bowling(), &art.Batting(), &art.Fielding()})
      for (int n = 1; n <= holder->Count(); ++n) {
        holder->Card(n)->Draw(p, QRectF(0, 0, 88.1, 136));
        holder->Card(n)->Draw(p, QRectF(0, 0, 79.3, 122.4));
      }
    std::size_t caches = 0;
    // Bytes is summed again after the draws, so this total includes whatever the draws added.
    for (const auto& [h, name] : holders) caches += art.Bytes(h);
    std::printf("  with all 160 faces cached at 136 and 122 px high (dpr 1): %.1f KiB\n", caches / 1024.0);
  }

  std::printf("Drawing one picture\n");
  for (double dpr : {1.0, 2.0}) {
    DrawCost("face (fielding 37)", art.Fielding().Card(37), QSizeF(88.1, 136), dpr);
    DrawCost("face (batting 16)", art.Batting().Card(16), QSizeF(88.1, 136), dpr);
    DrawCost("back upright (opposite)", art.ImageForm().Back(BackName::BattingCardBackVert), QSizeF(44.1, 68), dpr);
    DrawCost("back sideways (side)", art.ImageForm().Back(BackName::BowlingCardBackHorz), QSizeF(100, 64.8), dpr);
  }

  std::printf("A table repaint: 13 faces and 27 backs, all cached\n");
  for (double dpr : {1.0, 2.0}) {
    QImage window(QSize(792, 554) * dpr, QImage::Format_ARGB32_Premultiplied);
    window.setDevicePixelRatio(dpr);
    QPainter p(&window);
    auto repaint = [&] {
      // Draws batting cards 1, 7 and so on up to 49, and bowling cards 1, 10, 19 and 28.
      for (int i = 0; i < 9; ++i) art.Batting().Card(1 + i * 6)->Draw(p, QRectF(20 + i * 60, 400, 88.1, 136));
      for (int i = 0; i < 4; ++i) art.Bowling().Card(1 + i * 9)->Draw(p, QRectF(300 + i * 50, 250, 79.3, 122.4));
      for (int i = 0; i < 9; ++i) art.ImageForm().Back(BackName::FieldingCardBackVert)->Draw(p, QRectF(100 + i * 30, 10, 44.1, 68));
      // The sideways backs grow from 0.705 to 0.745 of 136 by 88.1 in steps of 0.005, so each back
      // in the row has a slightly different size.
      for (int i = 0; i < 9; ++i)
        art.ImageForm().Back(BackName::BowlingCardBackHorz)->Draw(p, QRectF(10, 200 + i * 20, (i * 0.005 + 0.705) * 136, (i * 0.005 + 0.705) * 88.1));
      for (int i = 0; i < 9; ++i)
        art.ImageForm().Back(BackName::BattingCardBackHorz)->Draw(p, QRectF(650, 200 + i * 20, (i * 0.005 + 0.705) * 136, (i * 0.005 + 0.705) * 88.1));
    };
    // The first repaint is timed on its own; the next 200 are averaged together.
    const double first = TimeMs(repaint);
    const int repeats = 200;
    const double each = TimeMs([&] { for (int i = 0; i < repeats; ++i) repaint(); }) / repeats;
    std::printf("  dpr %.0f: first repaint %.2f ms (renders into the caches), then %.3f ms a repaint\n", dpr, first, each);
  }
  return 0;
}
