// The program on a machine where GStreamer is present but its plug-ins are
// not (Qt's multimedia package does not pull them in). Qt's media back end
// would crash making a player there; the splash must make none and still
// lead to the game. This binary points GStreamer at an empty plug-in folder
// and a registry of its own before anything starts GStreamer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "screens/view/goodbye_window.h"
#include "screens/view/media_support.h"
#include "screens/view/startup_window.h"
#include "table/view/table_window.h"

namespace tanvorel {
namespace {

class WithoutMediaPlugIns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(QDir(folder_.path()).mkdir("Details"));
    for (const char* name : {"CardDetails.ini", "farewellmessage.ini", "startup1.avi", "startup2.avi",
                             "backingmusic.wav", "Startupslide1.jpg", "Startupslide2.jpg"}) {
      ASSERT_TRUE(QFile::copy(QString(TANVOREL_SOURCE_DIR) + "/Details/" + name, folder_.path() + "/Details/" + name))
          << name;
    }
    // Answers the table's name prompt whenever it comes up.
    QObject::connect(&answerer_, &QTimer::timeout, [] {
      if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        prompt->setTextValue("Tester");
        prompt->accept();
      }
    });
    answerer_.start(10);
    farewell_ = new Goodbye(folder_.path().toStdString());
    splash_ = new Startup(farewell_, folder_.path().toStdString());
    splash_->setAttribute(Qt::WA_DeleteOnClose);
  }
  void TearDown() override {
    delete splash_.data();
    delete farewell_.data();
  }
  bool TableOpen() const { return farewell_->Table() && farewell_->Table()->isVisible(); }

  QTemporaryDir folder_;
  QTimer answerer_;
  QPointer<Goodbye> farewell_;
  QPointer<Startup> splash_;
};

TEST_F(WithoutMediaPlugIns, TheBackEndIsFoundUnusableAndNamesWhatIsMissing) {
  const MediaSupport& media = MediaBackEnd();
  EXPECT_FALSE(media.usable);
  for (const char* element : {"uridecodebin", "audioconvert", "videoconvert", "queue"})
    EXPECT_NE(media.reason.find(element), std::string::npos) << media.reason;
}

TEST_F(WithoutMediaPlugIns, TheSplashMakesNoPlayerShowsItsSlidesAndSkipsToTheGame) {
  EXPECT_EQ(splash_->MediaPlayer1(), nullptr);
  EXPECT_EQ(splash_->VideoPlayer(), nullptr);
  EXPECT_EQ(splash_->SoundTrack(), nullptr);
  QSignalSpy ends(farewell_.data(), &Goodbye::ProgramEnds);

  splash_->Open();
  // The first video cannot play: the slide show begins at once, in silence.
  EXPECT_EQ(splash_->Sequence().stage(), SplashSequence::Stage::Slides);
  EXPECT_EQ(splash_->Sequence().SlideCount(), 1);
  EXPECT_TRUE(splash_->Sequence().MusicSilenced());
  EXPECT_TRUE(splash_->SlideImage()->isVisible());
  EXPECT_TRUE(splash_->SlideTimer()->isActive());

  QTest::mouseClick(splash_->Command1(), Qt::LeftButton, {}, QPoint(1, splash_->Command1()->height() / 2));
  ASSERT_TRUE(TableOpen());
  QTRY_VERIFY(splash_.isNull());

  // The match is played as ever; its end shows the farewell, whose "End" ends the program.
  farewell_->Table()->close();
  ASSERT_TRUE(farewell_->isVisible());
  QTest::mouseClick(farewell_->Command1(), Qt::LeftButton);
  EXPECT_EQ(ends.count(), 1);
}

TEST_F(WithoutMediaPlugIns, LeftAloneTheSplashReachesTheGameAfterItsSlides) {
  splash_->SlideTimer()->setInterval(30);
  splash_->Open();
  QTRY_VERIFY_WITH_TIMEOUT(TableOpen(), 10000);
  EXPECT_EQ(farewell_->Table()->CurrentMatch().State().PlayerName[2], "Tester");
  QTRY_VERIFY(splash_.isNull());
}

}  // namespace
}  // namespace tanvorel

int main(int argc, char** argv) {
  // GStreamer with no plug-ins at all, and a registry that knows none: set
  // before anything in this process starts GStreamer.
  static QTemporaryDir* gst = nullptr;
  {
    // QTemporaryDir needs no application object.
    gst = new QTemporaryDir;
    if (!gst->isValid() || !QDir(gst->path()).mkdir("plugins")) return 1;
    setenv("GST_PLUGIN_SYSTEM_PATH_1_0", qPrintable(gst->path() + "/plugins"), 1);
    setenv("GST_REGISTRY", qPrintable(gst->path() + "/registry.bin"), 1);
    unsetenv("GST_PLUGIN_PATH_1_0");
    unsetenv("GST_PLUGIN_PATH");
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int status = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    status = RUN_ALL_TESTS();
  }
  delete gst;
  return status;
}
