#include "screens/view/startup_window.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QMediaPlayer>
#include <QPainter>
#include <QShortcut>
#include <QVideoWidget>
#include <algorithm>
#include <system_error>

#include "art/view/scaled_stage.h"
#include "cards/view/art_library.h"
#include "screens/view/media_support.h"
#include "screens/screens_layout.h"
#include "table/view/window_placement.h"
#include "art/view/twips_qt.h"

namespace tanvorel {

namespace {

QString LocalPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// A slide is read whole into memory, and a slide larger than this is as
// good as missing: the shipped ones are some tens of kilobytes.
constexpr std::size_t kMaxSlideBytes = 16 * 1024 * 1024;

}  // namespace

SlideView::SlideView(QWidget* parent) : QWidget(parent) {
  image_ = QImage(1, 1, QImage::Format_RGB32);
  image_.fill(Qt::white);
}

void SlideView::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void SlideView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(rect()), image_);
}

Startup::Startup(std::unique_ptr<SplashHandOver> handOver, std::filesystem::path programFolder, QWidget* parent)
    : QWidget(parent), handOver_(std::move(handOver)), programFolder_(std::move(programFolder)), sequence_(*this) {
  clock_.start();
  setWindowTitle("Tanvorel");
  setWindowIcon(ProgramIcon());
  resize(TwipsToPixelsRounded(kSplashWidthTwips), TwipsToPixelsRounded(kSplashHeightTwips));
  setMinimumSize(TwipsToPixelsRounded(kSplashWidthTwips, 0.5), TwipsToPixelsRounded(kSplashHeightTwips, 0.5));
  PaintWhite(this);
  // Everything stands on one stage that scales with the window.
  stage_ = new ScaledStage(this, kSplashWidthTwips, kSplashHeightTwips);

  // The slide lies under the video player, which only moves out of its way.
  slide_ = new SlideView(this);
  stage_->Place(slide_, kSplashSlideRect);
  slide_->setAccessibleName("Slide");

  // Without a media back end that can make them there are no players at
  // all: every video and the music then count as unplayable, and the splash
  // goes on with its slides and its skip button.
  if (MediaBackEnd().usable) {
    videoWidget_ = new QVideoWidget(this);
    stage_->Place(videoWidget_, kSplashVideoRect);
    videoWidget_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    videoWidget_->setFocusPolicy(Qt::NoFocus);
    videoWidget_->setAccessibleName("Opening video");

    videoPlayer_ = new QMediaPlayer(this);
    videoPlayer_->setVideoOutput(videoWidget_);

    // The music has no picture: a player with an audio output only.
    musicPlayer_ = new QMediaPlayer(this);
    musicOutput_ = new QAudioOutput(this);
    musicPlayer_->setAudioOutput(musicOutput_);
  }

  skip_ = new QPushButton(" ", this);
  stage_->Place(skip_, kSplashSkipRect);
  QPalette white = skip_->palette();
  white.setColor(QPalette::Button, Qt::white);
  skip_->setPalette(white);
  skip_->setAccessibleName("Skip to the game");
  skip_->setToolTip("Skip to the game");
  skip_->raise();
  connect(skip_, &QPushButton::clicked, this, [this] { sequence_.SkipPressed(); });
  skip_->setFocus();

  // Escape skips, as the button does, wherever the keyboard is.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, skip_, &QPushButton::click);

  slideTimer_.setInterval(kSlideIntervalMs);
  // A coarse timer may fire up to 5 % early or late; each slide keeps its 5 s.
  slideTimer_.setTimerType(Qt::PreciseTimer);
  connect(&slideTimer_, &QTimer::timeout, this, [this] { sequence_.SlideTimerTick(); });
  videoWatchdog_.setSingleShot(true);
  connect(&videoWatchdog_, &QTimer::timeout, this, [this] { ReportVideoEnd(videoGiven_); });

  ConnectPlayers();
}

Startup::~Startup() {
  // Nothing the players still send may reach a window being destroyed.
  if (videoPlayer_) videoPlayer_->disconnect(this);
  if (musicPlayer_) musicPlayer_->disconnect(this);
}

void Startup::ConnectPlayers() {
  if (!videoPlayer_ || !musicPlayer_) return;
  connect(videoPlayer_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) ReportVideoEnd(videoGiven_);
  });
  connect(videoPlayer_, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error error, const QString&) {
            if (error != QMediaPlayer::NoError) ReportVideoEnd(videoGiven_);
          });
  connect(videoPlayer_, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
    if (videoGiven_ != SplashVideo::None && duration > 0)
      videoWatchdog_.start(static_cast<int>(std::min<qint64>(duration, 10 * 60 * 1000)) + kVideoGraceMs);
  });

  connect(musicPlayer_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::EndOfMedia) ReportMusic(true);
    if (status == QMediaPlayer::InvalidMedia) ReportMusic(false);
  });
  connect(musicPlayer_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString&) {
    if (error != QMediaPlayer::NoError) ReportMusic(false);
  });
}

void Startup::ReportVideoEnd(SplashVideo video) {
  if (video == SplashVideo::None) return;
  // An ended video and one that cannot be played are the same to the
  // sequence: either way the splash moves on.
  QMetaObject::invokeMethod(this, [this, video] { sequence_.VideoEnded(video); }, Qt::QueuedConnection);
}

void Startup::ReportMusic(bool ended) {
  QMetaObject::invokeMethod(
      this, [this, ended] { ended ? sequence_.MusicEnded() : sequence_.MusicFailed(); }, Qt::QueuedConnection);
}

void Startup::Open() {
  show();
  sequence_.Open();
}

long long Startup::NowMs() const { return clock_.elapsed(); }

bool Startup::PlayVideo(SplashVideo video, const std::string& file) {
  if (!videoPlayer_) return false;
  // Only a regular file goes to the player: a pipe or a device would hold
  // the media pipeline waiting or reading for ever.
  const std::filesystem::path path = SideFile(programFolder_, file);
  if (!IsRegularSideFile(path)) return false;
  videoGiven_ = video;
  videoPlayer_->setSource(QUrl::fromLocalFile(LocalPath(path)));
  videoPlayer_->play();
  videoWatchdog_.start(kVideoGraceMs);
  return true;
}

void Startup::HaltVideo() {
  videoGiven_ = SplashVideo::None;
  videoWatchdog_.stop();
  if (videoPlayer_) videoPlayer_->stop();
}

void Startup::SetVideoInView(bool inView) {
  if (!videoWidget_) return;
  TwipRect place = kSplashVideoRect;
  if (!inView) place.top = kSplashVideoAwayTop;
  stage_->Place(videoWidget_, place);
}

bool Startup::PlayMusic(const std::string& file) {
  if (!musicPlayer_) return false;
  const std::filesystem::path path = SideFile(programFolder_, file);
  if (!IsRegularSideFile(path)) return false;
  musicPlayer_->setSource(QUrl::fromLocalFile(LocalPath(path)));
  musicPlayer_->play();
  return true;
}

void Startup::RestartMusic() {
  if (!musicPlayer_) return;
  musicPlayer_->setPosition(0);
  musicPlayer_->play();
}

void Startup::StopMedia() {
  videoGiven_ = SplashVideo::None;
  videoWatchdog_.stop();
  if (!videoPlayer_ || !musicPlayer_) return;
  videoPlayer_->disconnect(this);
  musicPlayer_->disconnect(this);
  videoPlayer_->stop();
  musicPlayer_->stop();
  // Let go of the files and the media pipelines: the splash is done with them.
  videoPlayer_->setSource(QUrl());
  musicPlayer_->setSource(QUrl());
}

bool Startup::ShowSlide(const std::string& file) {
  const SideFileBytes bytes = ReadSideFile(SideFile(programFolder_, file), kMaxSlideBytes);
  if (!bytes.ok() || bytes.cut) return false;
  QImage picture;
  if (!picture.loadFromData(reinterpret_cast<const uchar*>(bytes.bytes.data()), static_cast<int>(bytes.bytes.size())) ||
      picture.isNull())
    return false;
  slide_->SetImage(picture);
  slide_->show();
  return true;
}

void Startup::SetSlideTimerRunning(bool running) {
  if (running) {
    if (!slideTimer_.isActive()) slideTimer_.start();
  } else {
    slideTimer_.stop();
  }
}

void Startup::HandOver() {
  if (handOver_) handOver_->HandOver();
}

void Startup::CloseWindow() { close(); }

void Startup::ShowFarewell() {
  if (handOver_) handOver_->ClosedWithoutHandOver();
}

void Startup::closeEvent(QCloseEvent* event) {
  event->accept();
  sequence_.WindowClosed();
}

void Startup::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (centred_) return;
  centred_ = true;
  stage_->OpenAtFirstSize();
}

}  // namespace tanvorel
