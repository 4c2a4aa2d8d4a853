#pragma once
// The opening splash plays in a process of its own (its videos and music
// need the media libraries, which the table's process never loads). The two
// talk over the splash's standard input and output, one word a line; this
// is what the words mean.
//
// From the splash to the game:
//   alive      sent at start and then every kSplashHeartbeatMs: the splash's
//              window is still answering
//   hand-over  the splash hands over (skip button, Escape, or the end of its
//              second video): the game opens the table now; the splash stays
//              on screen, its music playing, until it is told to close
//   closed     the splash window was closed before it handed over: the game
//              opens the table and shows the farewell beside it
//   gone       the splash window was taken away from outside (destroyed by
//              another X client) before it handed over: the program ends
// From the game to the splash:
//   close      the table is up: the splash closes and its process ends.
//              The end of its input means the same.

#include <string_view>

namespace tanvorel {

inline constexpr std::string_view kSplashAlive = "alive";
inline constexpr std::string_view kSplashHandOver = "hand-over";
inline constexpr std::string_view kSplashClosed = "closed";
inline constexpr std::string_view kSplashGone = "gone";
inline constexpr std::string_view kSplashClose = "close";

inline constexpr int kSplashHeartbeatMs = 1000;

// What the game does about the splash. Until the splash says otherwise the
// game waits; every way the splash can fail (it does not start, crashes,
// ends without a word, or stops answering) leads to the table as a hand-over
// would, for the game must always be reachable.
enum class SplashOutcome { Waiting, HandOver, ClosedWithoutHandOver, Gone };

// The outcome a line from the splash decides; Waiting for "alive" and for
// anything the game does not know.
SplashOutcome ReadSplashLine(std::string_view line);

}  // namespace tanvorel
