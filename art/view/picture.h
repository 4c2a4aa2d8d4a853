#pragma once
// A picture drawn from vector data, with its own small raster cache, and the
// program's pictures that belong to no card holder (title, score book,
// notepad page, farewell pictures, defaults, icon).

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "art/view/sketch.h"

class QPainter;
class QTransform;

namespace tanvorel {

class Picture;
using PicturePtr = std::shared_ptr<const Picture>;

// One picture, drawn from vector data; immutable once built.
//
// draw() keeps a small raster cache inside the picture, keyed by the device
// pixel size it is drawn at, so repeated draws at the table's sizes are plain
// image copies. Every control that holds the picture shares that cache. The
// cache is for the user-interface thread only.
//
// When a window changes its scale, BeginNewSizes() starts a new round of
// sizes: every picture lets go of the sizes it last drew two rounds ago or
// earlier, so that resizing the window again and again keeps the sizes of
// the current scale and the two before it (going back to the last size is a
// copy), never every size it went through.
class Picture {
 public:
  Picture(QSize size, Sketch sketch);
  // A picture whose recording is made from `recipe` when it is to be drawn,
  // and let go of once the drawing is cached: of the many card faces only
  // those in play are drawn at a time, and their recordings are most of the
  // art's memory.
  Picture(QSize size, std::function<Sketch()> recipe);
  // A picture drawn on `background`, an opaque colour: opaque all over, it
  // is cached without an alpha channel and so copied, not blended, and a
  // control showing it need not have anything painted beneath it.
  Picture(QSize size, Sketch sketch, QColor background);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // Designed pixel size, e.g. 169 x 263 for faces.
  QSize Size() const { return size_; }
  // True for a picture drawn on an opaque colour.
  bool Opaque() const { return background_.isValid(); }

  // Draws the picture stretched to `target`, sharp at the painter's device
  // pixel ratio. Under a rotating or shearing transform, or at very large
  // sizes, the vector data is drawn directly instead of the cache.
  void Draw(QPainter& p, const QRectF& target) const;
  // Draws only `part` of the picture as Draw would draw it at `target`
  // (both in the painter's coordinates). Where the picture is drawn pixel
  // for pixel (whole pixels, no scaling), the part's pixels are copied
  // straight from the cache; otherwise the picture is drawn clipped to it.
  void DrawPart(QPainter& p, const QRectF& target, const QRect& part) const;

  // Renders into the cache ahead of time for drawing at `logical` size on a
  // device of ratio `dpr`, so that the first paint at that size is a copy.
  // Returns true when it had to draw.
  bool Prepare(QSizeF logical, double dpr) const;

  // Draws straight from the vector data, bypassing the cache.
  void DrawVector(QPainter& p, const QRectF& target) const;

  // A fresh image of `pixels` device pixels at device pixel ratio `dpr`.
  QImage Render(QSize pixels, double dpr = 1.0) const;

  // Bytes of the recording held now (0 for a picture made from a recipe
  // while its recording is let go of).
  std::size_t VectorBytes() const { return sketch_.Bytes(); }
  std::size_t CacheBytes() const;
  // Empties the cache. The images are freed on the helper thread that draws
  // ahead: handing back a few large images costs the kernel a millisecond,
  // which a click that deals new cards should not wait for.
  void DropCache() const;
  std::size_t CachedSizes() const { return cache_.size(); }

  // Draws every picture of `wanted` at its logical size on a device of ratio
  // `dpr` into its cache, side by side on the processor's cores, unless it
  // is there already. Call it from the user-interface thread, with pictures
  // that stay alive during the call. Returns how many were drawn.
  static int PrepareAll(const std::vector<std::pair<const Picture*, QSizeF>>& wanted, double dpr);

  // Draws every picture of `wanted` at its logical size on a device of
  // ratio `dpr` ahead of time, on a helper thread and in the order given,
  // in place of whatever was asked before and has not been drawn yet. Each
  // drawing joins its picture's cache on the user-interface thread once it
  // is done (at the next turn of the event loop, or when a paint or
  // PrepareAll needs it first), unless the window has begun a new round of
  // sizes since. A paint that needs a picture the helper has not finished
  // draws it itself, and the helper's copy is thrown away: the helper runs
  // at the lowest priority and is never waited for. User-interface thread
  // only.
  static void DrawAhead(const std::vector<std::pair<PicturePtr, QSizeF>>& wanted, double dpr);
  // Drops every drawing ahead not yet in its cache.
  static void StopDrawingAhead();
  // True while drawings asked of DrawAhead are waiting, under way, or done
  // but not yet in their caches.
  static bool DrawingAhead();
  // Puts the drawings the helper has finished into their caches; returns
  // how many joined.
  static int TakeDrawnAhead();

  // Starts a new round of sizes (see above); returns the bytes let go.
  static std::size_t BeginNewSizes();
  // Lets go of every size not drawn in the current round: for a window
  // that has kept one size for a while. Returns the bytes let go.
  static std::size_t KeepOnlyCurrentSizes();
  // Bytes held by the raster caches of every picture alive.
  static std::size_t AllCacheBytes();

  // Sizes kept in the cache at once; the least recently drawn goes first.
  // A side hand shows one back at nine sizes: the sizes of three rounds of
  // it fit, so that going back to the size before draws nothing.
  static constexpr std::size_t kMaxCachedSizes = 30;
  // Larger draws are not cached (the score book full screen on a 4K
  // screen is just under this).
  static constexpr long long kMaxCachedPixels = 1 << 22;

 private:
  // Lets go of every cached size last drawn before round `oldestKept`;
  // the registry's lock is held. Returns the bytes let go.
  static std::size_t DropSizesBefore(unsigned oldestKept);
  struct Cached {
    QSize pixels;
    QImage image;
    unsigned round = 0;  // the round of sizes it was last drawn in
  };
  const QImage& CachedImage(QSize pixels, double dpr) const;
  // Plays `sketch`, designed at `size`, stretched to `target`.
  static void PlayStretched(QPainter& p, const QRectF& target, const Sketch& sketch, QSize size);
  static QImage RenderSketch(const Sketch& sketch, QSize size, QSize pixels, double dpr, const QColor& background);
  // Keeps a drawing made elsewhere, of the current round, as the most recent size.
  void Keep(QSize pixels, QImage image, unsigned round) const;
  // What drawing ahead does with a picture at `pixels` that is needed now:
  // it is taken off the helper's list, and a drawing of it under way there
  // is thrown away when done. Never waits.
  void ClaimFromHelper(QSize pixels) const;
  friend struct AheadDrawer;
  static QSize DevicePixels(QSizeF logical, double dpr);
  // Where a drawing of `pixels` lands on the device when `target` under
  // `world` covers exactly those pixels, unscaled and on whole pixels;
  // nothing when it is stretched or moved by a fraction.
  static std::optional<QPoint> PixelForPixel(const QTransform& world, const QRectF& target, QSize pixels, double dpr);
  // Draws `source` of `image` at `at`, pixel for pixel.
  static void CopyImage(QPainter& p, QPoint at, const QImage& image, const QRect& source);
  // The recording, made from the recipe first if need be; and letting go of
  // it again. User-interface thread only.
  const Sketch& Recording() const;
  void LetGoOfRecording() const;

  QSize size_;
  QColor background_;  // none: transparent where nothing is drawn
  std::function<Sketch()> recipe_;
  mutable Sketch sketch_;
  mutable bool recorded_ = true;
  mutable std::vector<Cached> cache_;  // most recent first
};

// Pictures that belong to no holder; each is built on first use and kept.
PicturePtr TitlePicture();           // 625 x 228
PicturePtr ScoreBookPicture();       // 990 x 832
PicturePtr NotepadPagePicture();     // 192 x 222
// The title and the notepad page as the table shows them: on its white.
PicturePtr TableTitlePicture();
PicturePtr TableNotepadPagePicture();
PicturePtr FarewellBoxPicture();     // 344 x 270
PicturePtr FarewellBatterPicture();  // 280 x 624
PicturePtr DefaultFacePicture();     // 337 x 526
PicturePtr DefaultBackPicture();     // 114 x 177
PicturePtr IconPicture();            // 256 x 256, the drawing behind ProgramIcon()

// The program's icon, drawn at 16, 32, 48, 64, 128 and 256 pixels.
QIcon ProgramIcon();
inline constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

}  // namespace tanvorel
