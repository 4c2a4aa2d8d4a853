// The splash's side of its link to the game, over a pair of pipes standing
// in for its standard input and output.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "screens/view/parent_link.h"

namespace tanvorel {
namespace {

class Pipes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::pipe(toSplash_), 0);
    ASSERT_EQ(::pipe(fromSplash_), 0);
    ::fcntl(fromSplash_[0], F_SETFL, O_NONBLOCK);
  }
  void TearDown() override {
    for (int fd : {toSplash_[0], toSplash_[1], fromSplash_[0], fromSplash_[1]})
      if (fd >= 0) ::close(fd);
  }
  void Tell(const std::string& text) { ASSERT_EQ(::write(toSplash_[1], text.data(), text.size()), static_cast<ssize_t>(text.size())); }
  void CloseGameSide() {
    ::close(toSplash_[1]);
    toSplash_[1] = -1;
  }
  // Everything the splash has said so far.
  std::string Said() {
    char buffer[512];
    ssize_t got;
    while ((got = ::read(fromSplash_[0], buffer, sizeof buffer)) > 0) said_.append(buffer, static_cast<std::size_t>(got));
    return said_;
  }

  int toSplash_[2] = {-1, -1};
  int fromSplash_[2] = {-1, -1};
  std::string said_;
};

TEST_F(Pipes, TheHandOverWaitsUntilTheGameSaysCloseThenTheSplashSaysNoMore) {
  ParentLink link(toSplash_[0], fromSplash_[1]);
  EXPECT_EQ(Said(), "alive\n");
  // The game answers in two pieces, after some words the splash ignores.
  QTimer::singleShot(100, [this] { Tell("hello\ncl"); });
  QTimer::singleShot(200, [this] { Tell("ose\n"); });
  link.HandOver();
  EXPECT_TRUE(link.Closing());
  EXPECT_TRUE(link.Reported());
  EXPECT_EQ(Said(), "alive\nhand-over\n");

  link.ClosedWithoutHandOver();
  link.EndedByItself();
  EXPECT_EQ(Said(), "alive\nhand-over\n");  // one ending only
}

TEST_F(Pipes, TheGameGoneEndsTheWaitAndTheSplashKeepsSayingItIsAlive) {
  ParentLink link(toSplash_[0], fromSplash_[1]);
  QTimer::singleShot(2300, [this] { CloseGameSide(); });
  link.HandOver();
  EXPECT_TRUE(link.Closing());
  // Once a second, while it waits.
  const std::string said = Said();
  const std::string start = "alive\nhand-over\n";
  ASSERT_EQ(said.substr(0, start.size()), start);
  const std::string beats = said.substr(start.size());
  EXPECT_GE(beats.size(), std::string("alive\n").size());
  for (std::size_t at = 0; at < beats.size(); at += 6) EXPECT_EQ(beats.substr(at, 6), "alive\n");
}

TEST_F(Pipes, TheSplashSaysHowItEndedWithoutAHandOver) {
  {
    ParentLink link(toSplash_[0], fromSplash_[1]);
    link.ClosedWithoutHandOver();
    link.HandOver();  // returns at once: the ending has been said
    EXPECT_EQ(Said(), "alive\nclosed\n");
  }
  said_.clear();
  ParentLink link(toSplash_[0], fromSplash_[1]);
  link.EndedByItself();
  EXPECT_EQ(Said(), "alive\ngone\n");
  EXPECT_FALSE(link.Closing());
}

}  // namespace
}  // namespace tanvorel
