#include "art/view/picture.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "art/view/art_sizes.h"
#include "art/view/painters.h"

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
  r.pictures.insert(this);
}

Picture::Picture(QSize size, std::function<Sketch()> recipe)
    : size_(size), recipe_(std::move(recipe)), recorded_(false) {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  r.pictures.insert(this);
}

const Sketch& Picture::Recording() const {
  if (!recorded_) {
    sketch_ = recipe_();
    recorded_ = true;
  }
  return sketch_;
}

void Picture::LetGoOfRecording() const {
  if (!recipe_ || !recorded_) return;
  sketch_ = Sketch();
  recorded_ = false;
}

Picture::~Picture() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  r.pictures.erase(this);
}

std::size_t Picture::BeginNewSizes() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  const unsigned previous = r.round++;
  std::size_t freed = 0;
  for (const Picture* picture : r.pictures) {
    auto& cache = picture->cache_;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->round + 1 < previous) {
        freed += static_cast<std::size_t>(it->image.sizeInBytes());
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  }
  return freed;
}

std::size_t Picture::KeepOnlyCurrentSizes() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  std::size_t freed = 0;
  for (const Picture* picture : r.pictures) {
    auto& cache = picture->cache_;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->round < r.round) {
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
  for (const Picture* picture : r.pictures) total += picture->CacheBytes();
  return total;
}

void Picture::DrawVector(QPainter& p, const QRectF& target) const {
  if (target.isEmpty() || size_.isEmpty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(target.topLeft());
  p.scale(target.width() / size_.width(), target.height() / size_.height());
  p.setClipRect(QRectF(QPointF(0, 0), QSizeF(size_)), Qt::IntersectClip);
  Recording().Play(p);
  p.restore();
}

QImage Picture::Render(QSize pixels, double dpr) const {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  // Drawn through a second image over the same pixels: an image keeps the
  // paint engine it was drawn with (its rasterizer, stroker and clip
  // buffers, tens of kilobytes) for as long as it lives, and every cached
  // picture would hold one. This one goes with the canvas.
  QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
  canvas.setDevicePixelRatio(dpr);
  QPainter p(&canvas);
  DrawVector(p, QRectF(0, 0, pixels.width() / dpr, pixels.height() / dpr));
  p.end();
  return image;
}

const QImage& Picture::CachedImage(QSize pixels, double dpr) const {
  const unsigned round = Pictures().round;
  auto hit = std::find_if(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.pixels == pixels; });
  if (hit == cache_.begin() && hit != cache_.end()) {
    hit->round = round;
    return hit->image;
  }
  Cached entry;
  if (hit != cache_.end()) {
    entry = std::move(*hit);
    cache_.erase(hit);
  } else {
    entry = {pixels, Render(pixels, dpr)};
    LetGoOfRecording();
    if (cache_.size() >= kMaxCachedSizes) cache_.pop_back();
  }
  entry.round = round;
  cache_.insert(cache_.begin(), std::move(entry));
  return cache_.front().image;
}

QSize Picture::DevicePixels(QSizeF logical, double dpr) {
  return {std::max(1, static_cast<int>(std::lround(logical.width() * dpr))),
          std::max(1, static_cast<int>(std::lround(logical.height() * dpr)))};
}

int Picture::PrepareAll(const std::vector<std::pair<const Picture*, QSizeF>>& wanted, double dpr) {
  struct Job {
    const Picture* picture;
    QSize pixels;
    QImage image;
  };
  std::vector<Job> jobs;
  for (const auto& [picture, logical] : wanted) {
    if (!picture || logical.isEmpty() || picture->size_.isEmpty()) continue;
    const QSize pixels = DevicePixels(logical, dpr);
    if (static_cast<long long>(pixels.width()) * pixels.height() > kMaxCachedPixels) continue;
    const auto& cache = picture->cache_;
    const bool have = std::any_of(cache.begin(), cache.end(), [&](const Cached& c) { return c.pixels == pixels; });
    const bool queued = std::any_of(jobs.begin(), jobs.end(),
                                    [&](const Job& j) { return j.picture == picture && j.pixels == pixels; });
    if (have) picture->CachedImage(pixels, dpr);  // kept in this round
    else if (!queued) jobs.push_back({picture, pixels, {}});
  }
  if (jobs.empty()) return 0;
  // The largest first, so that the cores finish together.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
    return 1LL * a.pixels.width() * a.pixels.height() > 1LL * b.pixels.width() * b.pixels.height();
  });
  // Recordings are made here, before the threads play them.
  for (const Job& job : jobs) job.picture->Recording();
  // Playing a recording only reads it, and painting on an image needs no
  // window system: the drawings can be made on several threads at once.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) jobs[i].image = jobs[i].picture->Render(jobs[i].pixels, dpr);
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> helpers;
  for (unsigned k = 1; k < std::min<std::size_t>(cores, jobs.size()) && k < 4; ++k) helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();
  const unsigned round = Pictures().round;
  for (Job& job : jobs) {
    job.picture->LetGoOfRecording();
    auto& cache = job.picture->cache_;
    if (cache.size() >= kMaxCachedSizes) cache.pop_back();
    cache.insert(cache.begin(), Cached{job.pixels, std::move(job.image), round});
  }
  return static_cast<int>(jobs.size());
}

bool Picture::Prepare(QSizeF logical, double dpr) const {
  const QSize pixels = DevicePixels(logical, dpr);
  if (static_cast<long long>(pixels.width()) * pixels.height() > kMaxCachedPixels) return false;
  const bool had = std::any_of(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.pixels == pixels; });
  CachedImage(pixels, dpr);
  return !had;
}

void Picture::Draw(QPainter& p, const QRectF& target) const {
  if (target.isEmpty() || size_.isEmpty()) return;
  const QTransform& world = p.worldTransform();
  const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const QSize pixels = DevicePixels(world.mapRect(target).size(), dpr);
  if (world.type() > QTransform::TxScale ||
      static_cast<long long>(pixels.width()) * pixels.height() > kMaxCachedPixels) {
    DrawVector(p, target);
    LetGoOfRecording();
    return;
  }
  p.drawImage(target, CachedImage(pixels, dpr));
}

std::size_t Picture::CacheBytes() const {
  std::size_t total = 0;
  for (const Cached& c : cache_) total += static_cast<std::size_t>(c.image.sizeInBytes());
  return total;
}

// ---------------------------------------------------------------- holders

// ---------------------------------------------------------------- the other pictures

namespace {

PicturePtr Keep(QSize size, Sketch (*sketch)()) { return std::make_shared<const Picture>(size, sketch()); }

}  // namespace

PicturePtr TitlePicture() {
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
  for (int side : kIconSizes) icon.addPixmap(QPixmap::fromImage(IconPicture()->Render(QSize(side, side))));
  return icon;
}

}  // namespace tanvorel
