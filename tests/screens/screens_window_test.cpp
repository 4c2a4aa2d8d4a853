// The real splash and farewell windows, offscreen, each with a Details folder
// of its own holding the media a test wants.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QMediaPlayer>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVideoWidget>
#include <filesystem>
#include <sys/stat.h>

#include "screens/farewell_text.h"
#include "screens/view/goodbye_window.h"
#include "screens/screens_layout.h"
#include "screens/view/startup_window.h"
#include "table/view/qt_text.h"
#include "table/view/table_window.h"
#include "art/view/twips_qt.h"

namespace tanvorel {
namespace {

// Answers every name prompt that comes up while it lives.
class PromptAnswerer {
 public:
  explicit PromptAnswerer(QString name) : name_(std::move(name)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        prompt->setTextValue(name_);
        prompt->accept();
        ++answered;
      }
    });
    timer_.start(10);
  }
  int answered = 0;

 private:
  QString name_;
  QTimer timer_;
};

// Saves a picture of the window when TANVOREL_SHOTS names a folder.
void Shot(QWidget* window, const QString& name) {
  // Does nothing unless TANVOREL_SHOTS is set and non-empty, so ordinary runs write no files; the
  // folder is created on demand.
  const QByteArray dir = qgetenv("TANVOREL_SHOTS");
  if (dir.isEmpty() || !window) return;
  QDir().mkpath(QString::fromLocal8Bit(dir));
  window->grab().save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
}

// Each test gets a fresh temporary folder that stands as the program's folder, with a Details
// folder holding only what the test ships or writes, so no test sees another's media.
class Screens : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("Details"));
    // Every test starts with the card catalogue, and the catalogue test removes it to see the
    // failure reported.
    Ship("CardDetails.ini");
  }
  void TearDown() override {
    // The QPointers read null once their window is destroyed, for example a splash that deleted
    // itself on closing, and deleting a null pointer does nothing.
    delete splash_.data();
    delete farewell_.data();
  }

  std::filesystem::path Program() const { return folder_.path().toStdString(); }
  QString DetailsFile(const QString& name) const { return folder_.path() + "/Details/" + name; }
  void Ship(const QString& name) {
    // QFile::copy will not overwrite, so shipping the same name twice in one test fails this
    // assertion.
    ASSERT_TRUE(QFile::copy(QString(TANVOREL_SOURCE_DIR) + "/Details/" + name, DetailsFile(name))) << name.toStdString();
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(DetailsFile(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  void Remove(const QString& name) { QFile::remove(DetailsFile(name)); }

  // The windows as the program makes them: the farewell first, the splash
  // deleting itself when it closes.
  void MakeWindows() {
    // The farewell is made first because the splash is handed it when constructed.
    farewell_ = new Goodbye(Program());
    splash_ = new Startup(farewell_, Program());
    // Once closed, the splash is destroyed through the event loop, and tests wait for splash_ to
    // turn null instead of deleting it themselves.
    splash_->setAttribute(Qt::WA_DeleteOnClose);
  }
  void ClickSkip() {
    // The button lies mostly beyond the window's right edge: click its visible part.
    QTest::mouseClick(splash_->Command1(), Qt::LeftButton, {}, QPoint(1, splash_->Command1()->height() / 2));
  }
  void ClickEnd() { QTest::mouseClick(farewell_->Command1(), Qt::LeftButton); }
  // Table() is null once the farewell has let the table go, so it is checked before asking
  // isVisible.
  bool TableOpen() const { return farewell_->Table() && farewell_->Table()->isVisible(); }

  QTemporaryDir folder_;
  // Lives for the whole test, so every name prompt from any window is answered "Tester" and
  // counted.
  PromptAnswerer answerer_{"Tester"};
  QPointer<Goodbye> farewell_;
  QPointer<Startup> splash_;
};

TEST_F(Screens, FarewellShowsTheFileAsWrittenOpensTheTableAndEndEndsTheProgram) {
  // The file has CRLF line ends and text after an "End" line; the expected text keeps the inner
  // spaces and markup, shown as plain text, and drops the "End" line and all that follows.
  Write("farewellmessage.ini", "<b>Well played</b>\r\n  see you  \r\n\r\nEnd\r\nnot shown\r\n");
  farewell_ = new Goodbye(Program());
  QSignalSpy ends(farewell_.data(), &Goodbye::ProgramEnds);
  farewell_->LoadHidden();

  EXPECT_FALSE(farewell_->isVisible());
  ASSERT_TRUE(TableOpen());
  EXPECT_EQ(answerer_.answered, 1);
  // Index 2 of PlayerName receives the answer to the name prompt.
  EXPECT_EQ(farewell_->Table()->CurrentMatch().State().PlayerName[2], "Tester");
  EXPECT_EQ(farewell_->FarewellMessage()->text(), "\n<b>Well played</b>\n  see you  \n");
  EXPECT_EQ(farewell_->FarewellMessage()->textFormat(), Qt::PlainText);

  // A second load must not prompt again, so the count stays at 1.
  farewell_->LoadHidden();  // loads once only
  EXPECT_EQ(answerer_.answered, 1);

  farewell_->Table()->close();
  EXPECT_TRUE(farewell_->isVisible());
  // The table is released only after control returns to the event loop, so this polls rather than
  // checking at once.
  QTRY_VERIFY(farewell_->Table() == nullptr);  // the farewell, its owner, has let it go
  Shot(farewell_, "farewell");
  ClickEnd();
  EXPECT_FALSE(farewell_->isVisible());
  EXPECT_EQ(ends.count(), 1);
}

TEST_F(Screens, WithoutItsFileTheFarewellSaysTheDefault) {
  farewell_ = new Goodbye(Program());
  farewell_->LoadHidden();
  EXPECT_EQ(farewell_->FarewellMessage()->text(), WithLineBreaks(kDefaultFarewell));
  EXPECT_TRUE(TableOpen());
}

TEST_F(Screens, TheBoxedGameStandsAtItsOwnSizeAndTheBatterReachesPastTheLeftEdge) {
  farewell_ = new Goodbye(Program());
  // The box picture sits at kFarewellBoxRect's top-left converted to pixels, at 344 by 270; the
  // batter starts at x = -42, left of the window.
  EXPECT_EQ(farewell_->Image2()->geometry(), QRect(ToPixels(kFarewellBoxRect).topLeft(), QSize(344, 270)));
  EXPECT_EQ(farewell_->Image1()->geometry(), QRect(-42, 12, 280, 624));
}

TEST_F(Screens, TheSkipButtonHandsOverAndTheTableOpens) {
  // Only the first video and the music are shipped, so the splash plays a video before any slide.
  Ship("startup1.avi");
  Ship("backingmusic.wav");
  MakeWindows();
  splash_->Open();
  // The media back end can be slow to start, hence up to 10 seconds.
  QTRY_COMPARE_WITH_TIMEOUT(splash_->VideoPlayer()->playbackState(), QMediaPlayer::PlayingState, 10000);
  // Taken while the splash still exists, and read below before the event loop runs again, which is
  // when the splash can be destroyed.
  QMediaPlayer* music = splash_->SoundTrack();
  QMediaPlayer* video = splash_->VideoPlayer();

  ClickSkip();
  ASSERT_TRUE(TableOpen());
  EXPECT_EQ(answerer_.answered, 1);
  EXPECT_FALSE(farewell_->isVisible());
  EXPECT_FALSE(splash_->isVisible());
  EXPECT_EQ(music->playbackState(), QMediaPlayer::StoppedState);
  EXPECT_EQ(video->playbackState(), QMediaPlayer::StoppedState);
  // The splash goes once it has closed; nothing its players still had to
  // say may reach it.
  QTRY_VERIFY(splash_.isNull());
  // Lets late events from the players run after the splash is gone; anything still reaching it
  // would fail here.
  QTest::qWait(200);

  farewell_->Table()->close();
  EXPECT_TRUE(farewell_->isVisible());
}

TEST_F(Screens, EscapeOnTheSplashSkipsAndEnterOrEscapeOnTheFarewellEnds) {
  MakeWindows();
  splash_->Open();
  EXPECT_EQ(splash_->SlideTimer()->timerType(), Qt::PreciseTimer);
  splash_->activateWindow();
  // Key clicks go to the active window, so the test waits until the splash has become active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(splash_));
  QTest::keyClick(splash_, Qt::Key_Escape);
  ASSERT_TRUE(TableOpen());
  QTRY_VERIFY(splash_.isNull());
  farewell_->Table()->close();  // the farewell shows

  // Return uses the farewell shown once the table closed; Escape and Enter each get a fresh
  // farewell, because the last one was hidden when it ended.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter}) {
    if (key != Qt::Key_Return) {
      delete farewell_.data();
      farewell_ = new Goodbye(Program());
    }
    if (!farewell_->isVisible()) farewell_->show();
    farewell_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(farewell_));
    QSignalSpy ends(farewell_.data(), &Goodbye::ProgramEnds);
    // Wherever the keyboard is in the window.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : farewell_.data(), key);
    EXPECT_FALSE(farewell_->isVisible()) << key;
    EXPECT_EQ(ends.count(), 1) << key;
  }
}

TEST_F(Screens, ClosingTheSplashOtherwiseShowsTheFarewellBesideTheTable) {
  MakeWindows();
  QSignalSpy ends(farewell_.data(), &Goodbye::ProgramEnds);
  splash_->Open();
  splash_->close();
  QTRY_VERIFY(farewell_->isVisible());
  ASSERT_TRUE(TableOpen());

  // "End" beside a table in play puts the farewell away until the table closes.
  ClickEnd();
  EXPECT_FALSE(farewell_->isVisible());
  EXPECT_EQ(ends.count(), 0);
  farewell_->Table()->close();
  EXPECT_TRUE(farewell_->isVisible());
  ClickEnd();
  EXPECT_EQ(ends.count(), 1);
}

TEST_F(Screens, SlidesShowWhileThePlayerIsOutOfTheWayThenTheSecondVideoPlaysOverThem) {
  for (const char* slide : {"Startupslide1.jpg", "Startupslide2.jpg", "Startupslide3.jpg"}) Ship(slide);
  Ship("startup2.avi");
  MakeWindows();
  // A minute-long interval holds the first slide still while its state is checked; restarting at
  // 20 ms then runs through the rest.
  splash_->SlideTimer()->setInterval(60 * 1000);
  splash_->Open();  // no first video: the slides begin at once
  // Without startup1.avi the slides begin at once, so exactly one has been shown.
  EXPECT_EQ(splash_->Sequence().SlideCount(), 1);
  EXPECT_EQ(splash_->SlideImage()->Image().size(), QSize(794, 575));
  // The player is moved at or below the bottom of the window while slides show, and back to y = 0
  // for the second video.
  EXPECT_GE(splash_->MediaPlayer1()->y(), splash_->height());
  EXPECT_TRUE(splash_->SlideTimer()->isActive());

  splash_->SlideTimer()->start(20);
  QTRY_COMPARE(splash_->Sequence().stage(), SplashSequence::Stage::SecondVideo);
  EXPECT_EQ(splash_->Sequence().SlideCount(), 3);
  EXPECT_EQ(splash_->MediaPlayer1()->y(), 0);
  EXPECT_FALSE(splash_->SlideTimer()->isActive());
  QTRY_COMPARE_WITH_TIMEOUT(splash_->VideoPlayer()->playbackState(), QMediaPlayer::PlayingState, 10000);
  ClickSkip();
  EXPECT_TRUE(TableOpen());
}

// Whatever is wrong with the media, the splash reaches the game by itself.
TEST_F(Screens, MediaThatCannotPlayStillLeadToTheGame) {
  struct Case {
    const char* name;
    // Each case fills the Details folder through the fixture before the windows are made.
    std::function<void(Screens&)> prepare;
  };
  const Case cases[] = {
      {"no media at all", [](Screens&) {}},
      {"files that are not media",
       [](Screens& t) {
         for (const char* name : {"startup1.avi", "startup2.avi", "backingmusic.wav"}) t.Write(name, "not a video");
         t.Write("Startupslide1.jpg", "not a picture");
       }},
      {"cut short", [](Screens& t) {
         // Truncated media: 30000 bytes of the first video, 2000 of the second and 44 of the
         // music.
         QFile whole(QString(TANVOREL_SOURCE_DIR) + "/Details/startup1.avi");
         ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
         const QByteArray head = whole.read(30000);
         t.Write("startup1.avi", head);
         t.Write("startup2.avi", head.left(2000));
         QFile music(QString(TANVOREL_SOURCE_DIR) + "/Details/backingmusic.wav");
         ASSERT_TRUE(music.open(QIODevice::ReadOnly));
         t.Write("backingmusic.wav", music.read(44));
       }},
      // Nothing may wait for a pipe's writer or read a device without end.
      {"not regular files", [](Screens& t) {
         namespace fs = std::filesystem;
         // DetailsFile with an empty name yields the Details folder itself.
         const fs::path details = t.DetailsFile("").toStdString();
         // A FIFO blocks a reader until a writer appears, /dev/zero never ends, a directory stands
         // where a file should be and the self-link cannot be resolved.
         ASSERT_EQ(::mkfifo((details / "startup1.avi").c_str(), 0600), 0);
         fs::create_symlink("/dev/zero", details / "startup2.avi");
         fs::create_directory(details / "backingmusic.wav");
         fs::create_symlink("Startupslide1.jpg", details / "Startupslide1.jpg");  // a link to itself
       }},
      {"a slide beyond its bound", [](Screens& t) {
         QFile slide(QString(TANVOREL_SOURCE_DIR) + "/Details/Startupslide1.jpg");
         ASSERT_TRUE(slide.open(QIODevice::ReadOnly));
         // The real slide padded with 16 MiB of zero bytes to go past the size the splash will
         // read.
         t.Write("Startupslide1.jpg", slide.readAll() + QByteArray(16 * 1024 * 1024, '\0'));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the last case's files; remove_all also removes the directory, FIFO and links that
    // QFile::remove may leave, and the error_code overload keeps a missing name from throwing.
    for (const char* name : {"startup1.avi", "startup2.avi", "backingmusic.wav", "Startupslide1.jpg"}) {
      Remove(name);
      std::error_code ec;
      std::filesystem::remove_all(DetailsFile(name).toStdString(), ec);
    }
    c.prepare(*this);
    MakeWindows();
    // A 30 ms slide interval lets the slide stage pass quickly.
    splash_->SlideTimer()->setInterval(30);
    splash_->Open();
    QTRY_VERIFY_WITH_TIMEOUT(TableOpen(), 30000);
    EXPECT_TRUE(splash_.isNull() || !splash_->isVisible());
    // The farewell owns the table, so deleting it closes the game before the next case makes new
    // windows; the short wait lets deferred work run first.
    delete farewell_.data();
    QTest::qWait(50);
  }
}

TEST_F(Screens, ACatalogueThatCannotBeReadIsReported) {
  // With no catalogue, loading must emit SetUpFailed exactly once, naming the file.
  Remove("CardDetails.ini");
  farewell_ = new Goodbye(Program());
  QSignalSpy failed(farewell_.data(), &Goodbye::SetUpFailed);
  farewell_->LoadHidden();
  ASSERT_EQ(failed.count(), 1);
  EXPECT_TRUE(failed.at(0).at(0).toString().contains("CardDetails.ini"));
}

}  // namespace
}  // namespace tanvorel
