#pragma once
// The opening splash "Startup": the first video with the backing music, the
// slide show, the second video, then the hand-over to the game. The order of
// events is SplashSequence's; this window is its players, picture, timer and
// button.

#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "screens/splash_sequence.h"
#include "screens/view/splash_hand_over.h"
#include "table/side_files.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace tanvorel {

class ScaledStage;

// The slide picture: starts as a blank white picture; a loaded picture is
// stretched to fill it.
class SlideView : public QWidget {
 public:
  explicit SlideView(QWidget* parent = nullptr);
  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
};

class Startup : public QWidget, private SplashPort {
  Q_OBJECT

 public:
  // The splash hands over to `handOver`; side files are found from
  // `programFolder`.
  explicit Startup(std::unique_ptr<SplashHandOver> handOver, std::filesystem::path programFolder = ProgramFolder(),
                   QWidget* parent = nullptr);
  // Hands over to a farewell window in the same process.
  Startup(Goodbye* farewell, std::filesystem::path programFolder = ProgramFolder(), QWidget* parent = nullptr)
      : Startup(std::make_unique<FarewellHandOver>(farewell), std::move(programFolder), parent) {}
  ~Startup() override;

  // Shows the window and starts the first video and the music.
  void Open();

  const SplashSequence& Sequence() const { return sequence_; }

  // The players; all null when the media back end cannot make players here
  // (see MediaBackEnd()).
  QVideoWidget* MediaPlayer1() const { return videoWidget_; }
  QMediaPlayer* VideoPlayer() const { return videoPlayer_; }
  QMediaPlayer* SoundTrack() const { return musicPlayer_; }
  SlideView* SlideImage() const { return slide_; }
  QTimer* SlideTimer() { return &slideTimer_; }
  QPushButton* Command1() const { return skip_; }

  // Longest wait for a video with no known length to start and end; a video
  // of known length gets its length plus this.
  static constexpr int kVideoGraceMs = 15000;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // SplashPort.
  long long NowMs() const override;
  bool PlayVideo(SplashVideo video, const std::string& file) override;
  void HaltVideo() override;
  void SetVideoInView(bool inView) override;
  bool PlayMusic(const std::string& file) override;
  void RestartMusic() override;
  void StopMedia() override;
  bool ShowSlide(const std::string& file) override;
  void SetSlideTimerRunning(bool running) override;
  void HandOver() override;
  void CloseWindow() override;
  void ShowFarewell() override;

  void ConnectPlayers();
  // The players' reports reach the sequence through the event queue, each
  // tagged with the video that was playing when it was sent, so that the
  // sequence never runs inside the media back end's own call and a report
  // from an earlier video is known for what it is.
  void ReportVideoEnd(SplashVideo video);
  void ReportMusic(bool ended);

  std::unique_ptr<SplashHandOver> handOver_;
  std::filesystem::path programFolder_;
  SplashSequence sequence_;
  QElapsedTimer clock_;

  ScaledStage* stage_ = nullptr;
  SlideView* slide_ = nullptr;
  QVideoWidget* videoWidget_ = nullptr;
  QMediaPlayer* videoPlayer_ = nullptr;
  QMediaPlayer* musicPlayer_ = nullptr;
  QAudioOutput* musicOutput_ = nullptr;
  QPushButton* skip_ = nullptr;
  QTimer slideTimer_;
  // Ends a video that neither ends nor fails (a stalled pipeline), so the
  // splash always reaches the game by itself.
  QTimer videoWatchdog_;

  SplashVideo videoGiven_ = SplashVideo::None;
  bool centred_ = false;
};

}  // namespace tanvorel
