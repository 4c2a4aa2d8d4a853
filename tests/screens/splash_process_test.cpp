// The game's side of the splash's own process, with stand-in splashes
// written in the shell: whatever the splash does, the game is reached, and a
// splash that stops answering or will not close is ended.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "screens/view/splash_process.h"

namespace tanvorel {
namespace {

struct Seen {
  int handOver = 0, closed = 0, gone = 0, ended = 0;
};

// A splash process with short limits whose signals are counted.
class StandIn {
 public:
  StandIn() {
    process.SetLimits({/*firstWordMs=*/1500, /*silenceMs=*/400, /*closingMs=*/400});
    QObject::connect(&process, &SplashProcess::HandOver, [this] { ++seen.handOver; });
    QObject::connect(&process, &SplashProcess::ClosedWithoutHandOver, [this] { ++seen.closed; });
    QObject::connect(&process, &SplashProcess::Gone, [this] { ++seen.gone; });
    QObject::connect(&process, &SplashProcess::Ended, [this] { ++seen.ended; });
  }
  void Run(const QString& script) { process.Start("/bin/sh", {"-c", script}); }
  int Outcomes() const { return seen.handOver + seen.closed + seen.gone; }

  SplashProcess process;
  Seen seen;
};

TEST(SplashProcess, EveryWayTheSplashFailsLeadsToTheGame) {
  struct Case {
    const char* name;
    QString program;  // empty: /bin/sh with `script`
    QString script;
    const char* failure;
  };
  const Case cases[] = {
      {"not found", "", "", "not found"},
      {"cannot be started", "/nonexistent/tanvorel-splash", "", "could not be started"},
      {"crashes", "/bin/sh", "echo alive; kill -SEGV $$", "crashed"},
      {"ends without a word", "/bin/sh", "echo alive; exit 0", "without handing over"},
      {"never says a word", "/bin/sh", "exec sleep 30", "stopped answering"},
      {"stops answering", "/bin/sh", "echo alive; echo alive; exec sleep 30", "stopped answering"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandIn splash;
    QElapsedTimer clock;
    clock.start();
    if (c.program == "/bin/sh")
      splash.Run(c.script);
    else
      splash.process.Start(c.program, {});
    QTRY_COMPARE_WITH_TIMEOUT(splash.Outcomes(), 1, 5000);
    EXPECT_EQ(splash.seen.handOver, 1);
    EXPECT_EQ(splash.process.Outcome(), SplashOutcome::HandOver);
    EXPECT_TRUE(splash.process.Failure().contains(c.failure)) << splash.process.Failure().toStdString();
    // A splash that hangs is ended, not waited for.
    EXPECT_LT(clock.elapsed(), 4000);
    QTRY_VERIFY_WITH_TIMEOUT(!splash.process.Running(), 3000);
    QTest::qWait(50);
    EXPECT_EQ(splash.Outcomes(), 1);  // one outcome only
  }
}

TEST(SplashProcess, TheSplashSaysHowItEnded) {
  struct Case {
    const char* script;
    SplashOutcome outcome;
  };
  const Case cases[] = {
      {"echo alive; echo closed", SplashOutcome::ClosedWithoutHandOver},
      {"echo alive; echo gone", SplashOutcome::Gone},
      // Words it does not know are not taken for an ending.
      {"echo alive; echo 'tanvorel: something'; echo hand-over; read w", SplashOutcome::HandOver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    StandIn splash;
    splash.Run(c.script);
    QTRY_COMPARE_WITH_TIMEOUT(splash.Outcomes(), 1, 5000);
    EXPECT_EQ(splash.process.Outcome(), c.outcome);
    EXPECT_TRUE(splash.process.Failure().isEmpty());
    EXPECT_EQ(splash.seen.handOver, c.outcome == SplashOutcome::HandOver ? 1 : 0);
    EXPECT_EQ(splash.seen.closed, c.outcome == SplashOutcome::ClosedWithoutHandOver ? 1 : 0);
    EXPECT_EQ(splash.seen.gone, c.outcome == SplashOutcome::Gone ? 1 : 0);
    splash.process.Close();
    QTRY_COMPARE_WITH_TIMEOUT(splash.seen.ended, 1, 3000);
  }
}

// After the hand-over the splash stays on screen, saying nothing new, for as
// long as the table's set-up takes (the name prompt waits for the player);
// then it is told to close, and ended if it does not.
TEST(SplashProcess, AfterTheHandOverTheSplashWaitsToBeToldToClose) {
  StandIn splash;
  const QString told = QDir::tempPath() + QString("/tanvorel-splash-told-%1").arg(QCoreApplication::applicationPid());
  QFile::remove(told);
  splash.Run("echo alive; echo hand-over; read word; echo \"$word\" > '" + told + "'");
  QTRY_COMPARE_WITH_TIMEOUT(splash.seen.handOver, 1, 5000);
  QTest::qWait(800);  // longer than the silence limit: not taken for a hang now
  EXPECT_TRUE(splash.process.Running());
  splash.process.Close();
  QTRY_COMPARE_WITH_TIMEOUT(splash.seen.ended, 1, 3000);
  QFile word(told);
  ASSERT_TRUE(word.open(QIODevice::ReadOnly));
  EXPECT_EQ(word.readAll(), "close\n");
  word.remove();

  StandIn stubborn;
  stubborn.Run("trap '' TERM; echo hand-over; exec sleep 30");
  QTRY_COMPARE_WITH_TIMEOUT(stubborn.seen.handOver, 1, 5000);
  stubborn.process.Close();
  QTRY_COMPARE_WITH_TIMEOUT(stubborn.seen.ended, 1, 3000);
  EXPECT_EQ(stubborn.Outcomes(), 1);
}

TEST(SplashProcess, TheSplashProgramIsFoundBesideTheGameOrInItsLibexecFolder) {
  namespace fs = std::filesystem;
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const fs::path prefix = root.path().toStdString();
  auto program = [](const fs::path& path, bool executable) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
  };
  for (const char* bin : {"bin", "games"}) fs::create_directories(prefix / bin);
  EXPECT_EQ(FindSplashProgram(prefix / "bin"), fs::path());
  program(prefix / "libexec/tanvorel/tanvorel-splash", true);
  EXPECT_EQ(FindSplashProgram(prefix / "bin"), prefix / "libexec/tanvorel/tanvorel-splash");
  EXPECT_EQ(FindSplashProgram(prefix / "games"), prefix / "libexec/tanvorel/tanvorel-splash");
  // Only from bin/ or games/: elsewhere the game and its splash lie side by side.
  fs::create_directories(prefix / "elsewhere");
  EXPECT_EQ(FindSplashProgram(prefix / "elsewhere"), fs::path());
  program(prefix / "bin/tanvorel-splash", false);  // not executable: passed over
  EXPECT_EQ(FindSplashProgram(prefix / "bin"), prefix / "libexec/tanvorel/tanvorel-splash");
  program(prefix / "bin/tanvorel-splash", true);
  EXPECT_EQ(FindSplashProgram(prefix / "bin"), prefix / "bin/tanvorel-splash");
}

}  // namespace
}  // namespace tanvorel
