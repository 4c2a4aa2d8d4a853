/*
 * Gives the program uniform floats in [0, 1) from a 64-bit state. Seed resets the state and
 * increment; NextBits advances the state by a multiply-add and permutes the old state into 32
 * bits; Next turns those bits into a float and reports it to onDraw. Upcoming previews values on a
 * copy. CardNumberFromDraw maps a draw onto card numbers, and SeedFromClock with LocalNowAsDays
 * turns local time into a seed.
 */
#include "engine/random.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/match_state.h"

namespace tanvorel {

void Random::Seed(std::int64_t seed) {
  // The state is stepped once from zero, the seed is added, and it is stepped again, so the seed
  // is mixed in before the first value is drawn. The shift and OR keep the increment odd.
  state_ = 0;
  increment_ = (0xda3e39cb94b95bdbULL << 1u) | 1u;
  NextBits();
  // A negative seed wraps modulo 2^64 when it is converted to unsigned.
  state_ += static_cast<std::uint64_t>(seed);
  NextBits();
}

std::uint32_t Random::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + increment_;
  // The output comes from the old state, not the new one.
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // rot is 0 to 31, taken from the top five bits; the & 31 keeps the left shift below 32 when rot
  // is 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

namespace {
// The top 24 bits of an output as a float in [0, 1), exactly.
float UnitFromBits(std::uint32_t bits) { return static_cast<float>(bits >> 8) * (1.0f / 16777216.0f); }
}  // namespace

float Random::Next() {
  const float r = UnitFromBits(NextBits());
  if (onDraw) onDraw(r);
  return r;
}

std::vector<float> Random::Upcoming(int count) const {
  // The copy gets the state and increment but not onDraw, so nothing is reported and *this is
  // unchanged.
  Random copy;
  copy.state_ = state_;
  copy.increment_ = increment_;
  std::vector<float> values;
  // A negative count gives an empty vector instead of a huge reserve.
  values.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) values.push_back(UnitFromBits(copy.NextBits()));
  return values;
}

std::int16_t CardNumberFromDraw(float r, int count) {
  // With 40 cards, r = 0.5 gives 20.5, which rounds to the even 20. The largest r, just under 1,
  // gives about 40.49997, so 40.
  return static_cast<std::int16_t>(RoundHalfEven(static_cast<double>(r) * count + 0.5));
}

double SeedFromClock(const DayClock& clock) {
  const double now = clock();
  // Rounding picks the nearest midnight, so after noon the result is negative: 45000.75 gives
  // 45001, then -0.25 days, which is -21,600,000 ms.
  const double day = RoundHalfEven(clock());
  return (now - day) * 24.0 * 60.0 * 60.0 * 1000.0;
}

namespace {
// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // January and February count as months of the previous year, so any leap day falls at the end of
  // a counted year.
  y -= m <= 2;
  // Floors the division for negative years.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}
}  // namespace

double LocalNowAsDays() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // Local time has whole seconds only; the milliseconds come from the system clock.
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  const long long days = DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                       static_cast<unsigned>(local.tm_mday)) -
                         DaysFromCivil(1899, 12, 30);
  const double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(ms) / 1000.0;
  return static_cast<double>(days) + seconds / 86400.0;
}

}  // namespace tanvorel
