#include "art/view/picture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <optional>
#include <cmath>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <unordered_set>
#include <utility>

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

Picture::Picture(QSize size, Sketch sketch, QColor background) : Picture(size, std::move(sketch)) {
  background_ = background;
  if (background_.isValid()) background_.setAlpha(255);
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

std::size_t Picture::DropSizesBefore(unsigned oldestKept) {
  std::size_t freed = 0;
  for (const Picture* picture : Pictures().pictures) {
    auto& cache = picture->cache_;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->round < oldestKept) {
        freed += static_cast<std::size_t>(it->image.sizeInBytes());
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  }
  return freed;
}

std::size_t Picture::BeginNewSizes() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  const unsigned previous = r.round++;
  return DropSizesBefore(previous > 0 ? previous - 1 : 0);
}

std::size_t Picture::KeepOnlyCurrentSizes() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  return DropSizesBefore(r.round);
}

std::size_t Picture::AllCacheBytes() {
  Registry& r = Pictures();
  std::lock_guard lock(r.mutex);
  std::size_t total = 0;
  for (const Picture* picture : r.pictures) total += picture->CacheBytes();
  return total;
}

void Picture::PlayStretched(QPainter& p, const QRectF& target, const Sketch& sketch, QSize size) {
  if (target.isEmpty() || size.isEmpty()) return;
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.translate(target.topLeft());
  p.scale(target.width() / size.width(), target.height() / size.height());
  p.setClipRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::IntersectClip);
  sketch.Play(p);
  p.restore();
}

void Picture::DrawVector(QPainter& p, const QRectF& target) const {
  if (target.isEmpty() || size_.isEmpty()) return;
  if (background_.isValid()) p.fillRect(target, background_);
  PlayStretched(p, target, Recording(), size_);
}

QImage Picture::RenderSketch(const Sketch& sketch, QSize size, QSize pixels, double dpr, const QColor& background) {
  QImage image(pixels, background.isValid() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  image.fill(background.isValid() ? background : QColor(Qt::transparent));
  image.setDevicePixelRatio(dpr);
  // Drawn through a second image over the same pixels: an image keeps the
  // paint engine it was drawn with (its rasterizer, stroker and clip
  // buffers, tens of kilobytes) for as long as it lives, and every cached
  // picture would hold one. This one goes with the canvas.
  QImage canvas(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
  canvas.setDevicePixelRatio(dpr);
  QPainter p(&canvas);
  PlayStretched(p, QRectF(0, 0, pixels.width() / dpr, pixels.height() / dpr), sketch, size);
  p.end();
  return image;
}

QImage Picture::Render(QSize pixels, double dpr) const {
  return RenderSketch(Recording(), size_, pixels, dpr, background_);
}

const QImage& Picture::CachedImage(QSize pixels, double dpr) const {
  const unsigned round = Pictures().round;
  auto hit = std::find_if(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.pixels == pixels; });
  if (hit == cache_.begin() && hit != cache_.end()) {
    hit->round = round;
    return hit->image;
  }
  if (hit == cache_.end()) {
    // Perhaps the helper drawing ahead has it, or is drawing it now.
    ClaimFromHelper(pixels);
    TakeDrawnAhead();
    hit = std::find_if(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.pixels == pixels; });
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
  // What the helper has drawn is taken; what it is drawing now is drawn here
  // too (see ClaimFromHelper).
  for (const auto& [picture, logical] : wanted)
    if (picture && !logical.isEmpty()) picture->ClaimFromHelper(DevicePixels(logical, dpr));
  TakeDrawnAhead();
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
  const QImage& image = CachedImage(pixels, dpr);
  if (const auto at = PixelForPixel(world, target, pixels, dpr)) {
    CopyImage(p, *at, image, image.rect());
    return;
  }
  p.drawImage(target, image);
}

void Picture::DrawPart(QPainter& p, const QRectF& target, const QRect& part) const {
  if (target.isEmpty() || size_.isEmpty() || part.isEmpty()) return;
  const QTransform& world = p.worldTransform();
  const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const QSize pixels = DevicePixels(world.mapRect(target).size(), dpr);
  const auto at = PixelForPixel(world, target, pixels, dpr);
  if (!at || static_cast<long long>(pixels.width()) * pixels.height() > kMaxCachedPixels) {
    p.save();
    p.setClipRect(part, Qt::IntersectClip);
    Draw(p, target);
    p.restore();
    return;
  }
  const QPoint corner = target.topLeft().toPoint();
  CopyImage(p, part.topLeft(), CachedImage(pixels, dpr), part.translated(-corner));
}

std::optional<QPoint> Picture::PixelForPixel(const QTransform& world, const QRectF& target, QSize pixels, double dpr) {
  const QPoint corner = target.topLeft().toPoint();
  if (world.type() > QTransform::TxTranslate || dpr != 1.0 || target.size() != QSizeF(pixels) ||
      target.topLeft() != QPointF(corner) || world.dx() != std::round(world.dx()) || world.dy() != std::round(world.dy()))
    return std::nullopt;
  return corner;
}

void Picture::CopyImage(QPainter& p, QPoint at, const QImage& image, const QRect& source) {
  // Smoothing has nothing to do in a copy pixel for pixel, but while it is
  // asked for, the painter takes its general path for every image, which
  // it shares out to helper threads and waits for: slower, and a wait.
  const bool smooth = p.testRenderHint(QPainter::SmoothPixmapTransform);
  if (smooth) p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // The same holds for a ragged area to paint (the parts of a control that
  // others leave showing): it is copied one plain rectangle at a time.
  const QRegion area = !p.hasClipping() && p.paintEngine() ? p.paintEngine()->systemClip() : QRegion();
  const QTransform toDevice = p.deviceTransform();
  if (area.rectCount() > 1 && toDevice.type() <= QTransform::TxTranslate) {
    const QRect landing = toDevice.mapRect(QRect(at, source.size()));
    const QTransform back = toDevice.inverted();
    for (const QRect& r : area) {
      const QRect piece = r & landing;
      if (piece.isEmpty()) continue;
      p.setClipRect(back.mapRect(piece));
      p.drawImage(at, image, source);
    }
    p.setClipping(false);
  } else {
    p.drawImage(at, image, source);
  }
  if (smooth) p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

std::size_t Picture::CacheBytes() const {
  std::size_t total = 0;
  for (const Cached& c : cache_) total += static_cast<std::size_t>(c.image.sizeInBytes());
  return total;
}

// ---------------------------------------------------------------- drawing ahead

// One helper thread draws ahead what the window will show soon, so that
// the user-interface thread never has to. It plays its own recording of
// each picture (made from the picture's recipe, or a copy of its recording
// sharing the same data, which playing leaves untouched) and hands the
// images back through a queue that the user-interface thread empties.
struct AheadDrawer {
  struct Job {
    PicturePtr picture;
    QSize pixels;
    double dpr = 1;
    unsigned round = 0;
    unsigned generation = 0;  // of StopDrawingAhead calls when asked
    std::function<Sketch()> recipe;
    Sketch sketch;
    QImage image;
  };

  std::mutex mutex;
  std::condition_variable wake;  // work queued, or stop
  std::deque<Job> queue;
  std::vector<Job> done;
  std::vector<QImage> toFree;  // let go of by the user-interface thread
  const Picture* busyPicture = nullptr;  // under way on the helper
  QSize busyPixels;
  bool busyClaimed = false;  // drawn by the user-interface thread meanwhile
  bool posted = false;  // a call to TakeDrawnAhead is on its way to the event loop
  unsigned generation = 0;  // StopDrawingAhead calls so far
  bool stopping = false;
  bool running = false;  // the thread is there to take work
  bool wakePosted = false;  // WakeAfterRepaint's event is on its way
  std::unique_ptr<QObject> waker;  // receives that event
  std::thread thread;
  // Idle this long, the helper trims the allocator's free memory and ends,
  // and with it what it kept for itself (its fonts); the next work starts
  // another.
  static constexpr auto kIdle = std::chrono::seconds(1);

  static AheadDrawer* Instance(bool create) {
    static AheadDrawer* drawer = nullptr;
    if (!drawer && create) {
      drawer = new AheadDrawer;
      // Joined while the application object still exists: the helper uses
      // fonts and posts to the event loop.
      qAddPostRoutine([] {
        AheadDrawer* d = Instance(false);
        if (!d) return;
        {
          std::lock_guard lock(d->mutex);
          d->stopping = true;
        }
        d->wake.notify_all();
        if (d->thread.joinable()) d->thread.join();
        d->queue.clear();
        d->done.clear();
        d->toFree.clear();
        d->waker.reset();
      });
    }
    return drawer;
  }

  // Wakes the helper, or starts it, once the repaint that the present event
  // has asked for is done: a helper woken in the middle of a click shares
  // the click's core (the kernel puts a woken thread beside its waker) and
  // takes turns with the repaint, even at the lowest priority. The wake is
  // posted behind the window's update request, which Qt posts at low
  // priority. User-interface thread only.
  void WakeAfterRepaint() {
    if (wakePosted) return;
    if (!QCoreApplication::instance()) return WakeNow();  // no event loop to wait for
    wakePosted = true;
    QCoreApplication::postEvent(Waker(), new QEvent(QEvent::User), Qt::LowEventPriority);
  }

  void WakeNow() {
    wake.notify_all();
    EnsureRunning();
  }

  QObject* Waker() {
    struct WakerObject : QObject {
      AheadDrawer* drawer;
      explicit WakerObject(AheadDrawer* d) : drawer(d) {}
      bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        drawer->wakePosted = false;
        drawer->WakeNow();
        return true;
      }
    };
    if (!waker) waker = std::make_unique<WakerObject>(this);
    return waker.get();
  }

  // Starts the thread unless it is there. User-interface thread only.
  void EnsureRunning() {
    {
      std::lock_guard lock(mutex);
      if (running || stopping) return;
      running = true;
    }
    if (thread.joinable()) thread.join();  // one that ended when idle
    thread = std::thread([this] { Run(); });
  }

  void Run() {
    // Behind the user-interface thread whenever both want a core: drawing
    // ahead has the time the player spends reading, a paint has none. The
    // batch class keeps a woken helper from preempting a running thread; it
    // is woken only after a repaint anyway (WakeAfterRepaint). Not the idle
    // class: a thread there can be kept off the cores for seconds by any
    // busy program, and the user-interface thread would then wait that long
    // for a lock the helper holds. (Any program may take both; under load
    // the helper still gets its low share.)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
    sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    std::unique_lock lock(mutex);
    for (;;) {
      if (!wake.wait_for(lock, kIdle, [this] { return stopping || !queue.empty() || !toFree.empty(); })) {
        running = false;
        lock.unlock();
        // Hand back what the drawings used on the way, now that the player
        // is reading: trimmed memory that a paint then touches again costs
        // the user-interface thread page faults.
        malloc_trim(0);
        return;
      }
      if (stopping) return;
      if (!toFree.empty()) {
        std::vector<QImage> images;
        images.swap(toFree);
        lock.unlock();
        images.clear();
        lock.lock();
        continue;
      }
      Job job = std::move(queue.front());
      queue.pop_front();
      busyPicture = job.picture.get();
      busyPixels = job.pixels;
      lock.unlock();
      {
        const Sketch recording = job.recipe ? job.recipe() : std::move(job.sketch);
        job.image = Picture::RenderSketch(recording, job.picture->Size(), job.pixels, job.dpr, job.picture->background_);
      }
      job.recipe = nullptr;
      job.sketch = Sketch();
      lock.lock();
      busyPicture = nullptr;
      if (std::exchange(busyClaimed, false)) {
        lock.unlock();
        job = {};  // the copy nobody wants any more, freed here
        lock.lock();
        continue;
      }
      done.push_back(std::move(job));
      if (!posted && QCoreApplication::instance()) {
        // Posted with the lock let go: the user-interface thread takes it
        // often and should never wait while the helper talks to Qt.
        posted = true;
        lock.unlock();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { Picture::TakeDrawnAhead(); }, Qt::QueuedConnection);
        lock.lock();
      }
    }
  }
};

void Picture::DrawAhead(const std::vector<std::pair<PicturePtr, QSizeF>>& wanted, double dpr) {
  std::deque<AheadDrawer::Job> jobs;
  const unsigned round = Pictures().round;
  for (const auto& [picture, logical] : wanted) {
    if (!picture || logical.isEmpty() || picture->size_.isEmpty()) continue;
    const QSize pixels = DevicePixels(logical, dpr);
    if (static_cast<long long>(pixels.width()) * pixels.height() > kMaxCachedPixels) continue;
    const auto& cache = picture->cache_;
    if (std::any_of(cache.begin(), cache.end(), [&](const Cached& c) { return c.pixels == pixels; })) {
      picture->CachedImage(pixels, dpr);  // kept in this round
      continue;
    }
    if (std::any_of(jobs.begin(), jobs.end(), [&](const auto& j) { return j.picture == picture && j.pixels == pixels; }))
      continue;
    AheadDrawer::Job job{picture, pixels, dpr, round, 0, picture->recipe_, {}, {}};
    if (!job.recipe) job.sketch = picture->sketch_;
    jobs.push_back(std::move(job));
  }
  AheadDrawer* drawer = AheadDrawer::Instance(!jobs.empty());
  if (!drawer) return;
  std::deque<AheadDrawer::Job> dropped;
  bool work = false;
  {
    std::lock_guard lock(drawer->mutex);
    // Whatever is under way now is not asked for twice.
    std::erase_if(jobs, [&](const auto& j) { return j.picture.get() == drawer->busyPicture && j.pixels == drawer->busyPixels; });
    for (auto& job : jobs) job.generation = drawer->generation;
    dropped.swap(drawer->queue);
    drawer->queue.swap(jobs);
    work = !drawer->queue.empty();
  }
  if (work) drawer->WakeAfterRepaint();
  // `dropped` lets go of its pictures here, on this thread.
}

void Picture::DropCache() const {
  if (cache_.empty()) return;
  std::vector<QImage> images;
  for (Cached& c : cache_) images.push_back(std::move(c.image));
  cache_.clear();
  if (!QCoreApplication::instance()) return;  // no helper without an event loop: freed here
  AheadDrawer* drawer = AheadDrawer::Instance(true);
  {
    std::lock_guard lock(drawer->mutex);
    if (drawer->stopping) return;  // the application is going: freed here
    std::move(images.begin(), images.end(), std::back_inserter(drawer->toFree));
  }
  drawer->WakeAfterRepaint();
}

void Picture::StopDrawingAhead() {
  AheadDrawer* drawer = AheadDrawer::Instance(false);
  if (!drawer) return;
  std::deque<AheadDrawer::Job> dropped;
  std::vector<AheadDrawer::Job> finished;
  std::lock_guard lock(drawer->mutex);
  dropped.swap(drawer->queue);
  finished.swap(drawer->done);
  ++drawer->generation;  // the drawing under way is dropped when it arrives
}

bool Picture::DrawingAhead() {
  AheadDrawer* drawer = AheadDrawer::Instance(false);
  if (!drawer) return false;
  std::lock_guard lock(drawer->mutex);
  return !drawer->queue.empty() || drawer->busyPicture || !drawer->done.empty();
}

void Picture::ClaimFromHelper(QSize pixels) const {
  AheadDrawer* drawer = AheadDrawer::Instance(false);
  if (!drawer) return;
  std::deque<AheadDrawer::Job> claimed;
  std::lock_guard lock(drawer->mutex);
  for (auto it = drawer->queue.begin(); it != drawer->queue.end();) {
    if (it->picture.get() == this && it->pixels == pixels) {
      claimed.push_back(std::move(*it));
      it = drawer->queue.erase(it);
    } else {
      ++it;
    }
  }
  // The drawing under way is not waited for: the helper runs behind every
  // other program on the machine, and while they keep the cores busy it may
  // not finish for seconds. The caller draws the picture itself; the
  // helper's copy is thrown away when it is done.
  if (drawer->busyPicture == this && drawer->busyPixels == pixels) drawer->busyClaimed = true;
}

void Picture::Keep(QSize pixels, QImage image, unsigned round) const {
  if (std::any_of(cache_.begin(), cache_.end(), [&](const Cached& c) { return c.pixels == pixels; })) return;
  if (cache_.size() >= kMaxCachedSizes) cache_.pop_back();
  cache_.insert(cache_.begin(), Cached{pixels, std::move(image), round});
}

int Picture::TakeDrawnAhead() {
  AheadDrawer* drawer = AheadDrawer::Instance(false);
  if (!drawer) return 0;
  std::vector<AheadDrawer::Job> finished;
  unsigned generation = 0;
  {
    std::lock_guard lock(drawer->mutex);
    finished.swap(drawer->done);
    drawer->posted = false;
    generation = drawer->generation;
  }
  const unsigned round = Pictures().round;
  int kept = 0;
  for (AheadDrawer::Job& job : finished) {
    // Drawn for a size the window has left, or no longer wanted.
    if (job.round != round || job.generation != generation) continue;
    job.picture->Keep(job.pixels, std::move(job.image), round);
    ++kept;
  }
  return kept;
}

// ---------------------------------------------------------------- holders

// ---------------------------------------------------------------- the other pictures

namespace {

PicturePtr Keep(QSize size, Sketch (*sketch)(), QColor background = QColor()) {
  return std::make_shared<const Picture>(size, sketch(), background);
}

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
PicturePtr TableTitlePicture() {
  static const PicturePtr picture = Keep(kTitleSize, TitleSketch, Qt::white);
  return picture;
}
PicturePtr TableNotepadPagePicture() {
  static const PicturePtr picture = Keep(kNotepadPageSize, NotepadPageSketch, Qt::white);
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
