/*
 * Keeps vector-drawn pictures, each with its own raster cache, and builds the card holders and the
 * stand-alone pictures on demand. Each Picture adds itself to a process-wide registry when built
 * and removes itself when destroyed. This lets the static BeginNewSizes and AllCacheBytes reach
 * every live picture's cache under the registry mutex. draw() turns the painter's transform and
 * device ratio into a device pixel size, then either copies a cached image of that size or plays
 * the sketch directly. ArtLibrary builds each of its four holders whole on first request and drops
 * it on Release.
 */
#include "cards/art_library.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_set>

#include "art/art_sizes.h"
#include "art/card_faces.h"
#include "art/painters.h"

namespace tanvorel {

// ---------------------------------------------------------------- Picture

namespace {

// Every picture alive, so that a new round of sizes reaches all their caches.
struct Registry {
  std::mutex mutex;
  std::unordered_set<const Picture*> pictures;
  unsigned round = 1;
};
Registry& Pictures() {
  static Registry* registry = new Registry;  // never destroyed: pictures may outlive static destruction
  return *registry;
}

}  // namespace

Picture::Picture(QSize size, Sketch sketch) : size_(size), sketch_(std::move(sketch)) {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  // Registration lasts the picture's whole life, so BeginNewSizes and AllCacheBytes never touch a
  // destroyed picture's cache; the destructor below undoes it under the same mutex.
  r.pictures.insert(this);
}

Picture::~Picture() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  r.pictures.erase(this);
}

std::size_t Picture::BeginNewSizes() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  // Entries stamped with the round now ending survive, and older ones go. Example: sizes are drawn
  // in round 1, a rescale starts round 2, new sizes are drawn, and a second rescale starts round
  // 3. Only the round-1 entries are erased.
  const unsigned previous = r.round++;
  std::size_t freed = 0;
  for (const Picture* picture : r.pictures) {
    auto& cache = picture->cache_;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->round < previous) {
        freed += static_cast<std::size_t>(it->image.sizeInBytes());
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  }
  return freed;
}

std::size_t Picture::AllCacheBytes() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  std::size_t total = 0;
  for (const Picture* picture : r.pictures) total += picture->cacheBytes();
  return total;
}

void Picture::drawVector(QPainter& p, const QRectF& target) const {
  if (target.isEmpty() || size_.isEmpty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(target.topLeft());
  // Maps design pixels onto the target: a 169 x 263 face drawn into a 338 x 526 target scales by 2
  // on each axis.
  p.scale(target.width() / size_.width(), target.height() / size_.height());
  // The clip is in design coordinates and intersects any clip the caller set, so the sketch cannot
  // paint outside its own box.
  p.setClipRect(QRectF(QPointF(0, 0), QSizeF(size_)), Qt::IntersectClip);
  sketch_.play(p);
  p.restore();
}

QImage Picture::render(QSize pixels, double dpr) const {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  QPainter p(&image);
  // Draws in logical units so the painter, scaled by the image's ratio, fills every device pixel:
  // 338 x 526 pixels at ratio 2 is a 169 x 263 logical rect.
  drawVector(p, QRectF(0, 0, pixels.width() / dpr, pixels.height() / dpr));
  return image;
}

const QImage& Picture::cached(QSize pixels, double dpr) const {
  const unsigned round = Pictures().round;
  auto hit = std::find_if(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.pixels == pixels; });
  // A hit already at the front only needs its round restamped, sparing the move and reinsertion
  // below.
  if (hit == cache_.begin() && hit != cache_.end()) {
    hit->round = round;
    return hit->image;
  }
  Cached entry;
  // A hit further back is moved to the front. A miss is rendered, and when the cache is already
  // full the back entry, the least recently drawn, is dropped first.
  if (hit != cache_.end()) {
    entry = std::move(*hit);
    cache_.erase(hit);
  } else {
    entry = {pixels, render(pixels, dpr)};
    if (cache_.size() >= kMaxCachedSizes) cache_.pop_back();
  }
  entry.round = round;
  cache_.insert(cache_.begin(), std::move(entry));
  return cache_.front().image;
}

// Rounds each axis to the nearest pixel, halves away from zero, and never goes below 1: 169 x 263
// logical at ratio 1.5 gives 254 x 395.
QSize Picture::DevicePixels(QSizeF logical, double dpr) {
  return {std::max(1, static_cast<int>(std::lround(logical.width() * dpr))),
          std::max(1, static_cast<int>(std::lround(logical.height() * dpr)))};
}

bool Picture::prepare(QSizeF logical, double dpr) const {
  const QSize pixels = DevicePixels(logical, dpr);
  // The product is taken in long long so it cannot overflow int. Anything over kMaxCachedPixels
  // (4,194,304) is not cached and is left for draw() to play directly.
  if (static_cast<long long>(pixels.width()) * pixels.height() > kMaxCachedPixels) return false;
  const bool had = std::any_of(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.pixels == pixels; });
  cached(pixels, dpr);
  return !had;
}

void Picture::draw(QPainter& p, const QRectF& target) const {
  if (target.isEmpty() || size_.isEmpty()) return;
  const QTransform& world = p.worldTransform();
  // TxRotate, TxShear and TxProject rank above TxScale, and an image copy cannot follow them, so
  // the vector data is played instead.
  if (world.type() > QTransform::TxScale) return drawVector(p, target);
  const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  // Measures the target after the world transform, so a painter scaled by 2 asks for an image
  // twice as large and the copy below lands one image pixel per device pixel.
  const QSize pixels = DevicePixels(world.mapRect(target).size(), dpr);
  if (static_cast<long long>(pixels.width()) * pixels.height() > kMaxCachedPixels) return drawVector(p, target);
  p.drawImage(target, cached(pixels, dpr));
}

std::size_t Picture::cacheBytes() const {
  std::size_t total = 0;
  for (const Cached& c : cache_) total += static_cast<std::size_t>(c.image.sizeInBytes());
  return total;
}

// ---------------------------------------------------------------- holders

PicturePtr FaceHolder::Card(int number) const {
  if (number < 1 || number > count()) return nullptr;
  return cards_[static_cast<std::size_t>(number - 1)];
}

std::size_t FaceHolder::bytes() const {
  // An estimate covering the holder, its reserved pointer slots and, for each card, the Picture
  // object, its vector data and its raster cache.
  std::size_t total = sizeof(*this) + cards_.capacity() * sizeof(PicturePtr);
  for (const PicturePtr& card : cards_) total += sizeof(Picture) + card->vectorBytes() + card->cacheBytes();
  return total;
}

PicturePtr BackHolder::Back(BackName name) const {
  const auto i = static_cast<std::size_t>(name);
  // Indexes by the enum's underlying value; any value outside the six names gives nullptr.
  return i < backs_.size() ? backs_[i] : nullptr;
}

std::size_t BackHolder::bytes() const {
  std::size_t total = sizeof(*this);
  for (const PicturePtr& back : backs_) total += sizeof(Picture) + back->vectorBytes() + back->cacheBytes();
  return total;
}

namespace {

std::unique_ptr<FaceHolder> BuildFaces(int count, Sketch (*sketch)(int)) {
  std::vector<PicturePtr> cards;
  cards.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) cards.push_back(std::make_shared<const Picture>(kFaceSize, sketch(n)));
  return std::make_unique<FaceHolder>(std::move(cards));
}

std::unique_ptr<BackHolder> BuildBacks() {
  auto back = [](BackKind kind, bool sideways) {
    return std::make_shared<const Picture>(sideways ? kBackSidewaysSize : kBackUprightSize,
                                           BackSketch(kind, sideways));
  };
  // In BackName order.
  return std::make_unique<BackHolder>(std::array<PicturePtr, kBackCount>{
      back(BackKind::Bowling, false), back(BackKind::Batting, false), back(BackKind::Fielding, false),
      back(BackKind::Bowling, true), back(BackKind::Batting, true), back(BackKind::Fielding, true)});
}

}  // namespace

// ---------------------------------------------------------------- library

ArtLibrary& ArtLibrary::instance() {
  static ArtLibrary library;
  return library;
}

const FaceHolder& ArtLibrary::Bowling() {
  // Builds the whole holder on the first request or the first after Release. The reference
  // returned dies at the next Release, but PicturePtr copies taken from it stay valid.
  if (!bowling_) bowling_ = BuildFaces(kBowlingFaceCount, BowlingFaceSketch);
  return *bowling_;
}

const FaceHolder& ArtLibrary::Batting() {
  if (!batting_) batting_ = BuildFaces(kBattingFaceCount, BattingFaceSketch);
  return *batting_;
}

const FaceHolder& ArtLibrary::Fielding() {
  if (!fielding_) fielding_ = BuildFaces(kFieldingFaceCount, FieldingFaceSketch);
  return *fielding_;
}

const BackHolder& ArtLibrary::ImageForm() {
  if (!imageForm_) imageForm_ = BuildBacks();
  return *imageForm_;
}

bool ArtLibrary::isLoaded(Holder holder) const {
  switch (holder) {
    case Holder::Bowling: return bowling_ != nullptr;
    case Holder::Batting: return batting_ != nullptr;
    case Holder::Fielding: return fielding_ != nullptr;
    case Holder::ImageForm: return imageForm_ != nullptr;
  }
  return false;
}

void ArtLibrary::Release(Holder holder) {
  switch (holder) {
    case Holder::Bowling: bowling_.reset(); break;
    case Holder::Batting: batting_.reset(); break;
    case Holder::Fielding: fielding_.reset(); break;
    case Holder::ImageForm: imageForm_.reset(); break;
  }
}

void ArtLibrary::ReleaseForClosing() {
  for (Holder h : {Holder::Batting, Holder::Bowling, Holder::Fielding, Holder::ImageForm}) Release(h);
}

std::size_t ArtLibrary::bytes(Holder holder) const {
  switch (holder) {
    case Holder::Bowling: return bowling_ ? bowling_->bytes() : 0;
    case Holder::Batting: return batting_ ? batting_->bytes() : 0;
    case Holder::Fielding: return fielding_ ? fielding_->bytes() : 0;
    case Holder::ImageForm: return imageForm_ ? imageForm_->bytes() : 0;
  }
  return 0;
}

// ---------------------------------------------------------------- the other pictures

namespace {

PicturePtr Keep(QSize size, Sketch (*sketch)()) { return std::make_shared<const Picture>(size, sketch()); }

}  // namespace

PicturePtr TitlePicture() {
  // Built on the first call and kept for the rest of the process; every caller shares this one
  // picture and its cache.
  static const PicturePtr picture = Keep(kTitleSize, TitleSketch);
  return picture;
}
PicturePtr ScoreBookPicture() {
  static const PicturePtr picture = Keep(kScoreBookSize, ScoreBookSketch);
  return picture;
}
PicturePtr NotepadPagePicture() {
  static const PicturePtr picture = Keep(kNotepadPageSize, NotepadPageSketch);
  return picture;
}
PicturePtr FarewellBoxPicture() {
  static const PicturePtr picture = Keep(kFarewellBoxSize, FarewellBoxSketch);
  return picture;
}
PicturePtr FarewellBatterPicture() {
  static const PicturePtr picture = Keep(kFarewellBatterSize, FarewellBatterSketch);
  return picture;
}
PicturePtr DefaultFacePicture() {
  static const PicturePtr picture = Keep(kDefaultFaceSize, DefaultFaceSketch);
  return picture;
}
PicturePtr DefaultBackPicture() {
  static const PicturePtr picture = Keep(kDefaultBackSize, DefaultBackSketch);
  return picture;
}
PicturePtr IconPicture() {
  static const PicturePtr picture = Keep(kIconSize, IconSketch);
  return picture;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Each side is rendered at ratio 1 into its own pixmap, so the icon carries six exact sizes.
  for (int side : kIconSizes) icon.addPixmap(QPixmap::fromImage(IconPicture()->render(QSize(side, side))));
  return icon;
}

}  // namespace tanvorel
