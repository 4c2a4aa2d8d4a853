#include "screens/splash_link.h"

namespace tanvorel {

SplashOutcome ReadSplashLine(std::string_view line) {
  // A line may end in a carriage return when written by hand.
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  if (line == kSplashHandOver) return SplashOutcome::HandOver;
  if (line == kSplashClosed) return SplashOutcome::ClosedWithoutHandOver;
  if (line == kSplashGone) return SplashOutcome::Gone;
  return SplashOutcome::Waiting;
}

}  // namespace tanvorel
