/*
 * Every draw, real or whole, takes its bits from one 64-bit state, unless an empty range or a
 * forced result settles a whole number first.
 */
#include "platform/random.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry.h"

namespace mirefall {

// SplitMix64.
std::uint64_t random_source::bits() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

double random_source::real(double low, double high) {
  // 53 bits fill a double's precision exactly, so the fraction runs from 0 to 1 - 2^-53.
  return low + (high - low) * (static_cast<double>(bits() >> 11) * 0x1p-53);
}

int random_source::integer(double low, double high) {
  if (high < low) std::swap(low, high);
  // A bound such as 30 / 100 * 10 may miss its whole number by a hair.
  const int first = rounded(std::ceil(low - hair));
  const int last = rounded(std::floor(high + hair));
  if (last < first) return rounded((low + high) / 2);
  if (forced_) {
    if (const auto result = forced_(first, last)) return *result;
  }
  // Counted in 64 bits, since the full span of int would overflow an int.
  const auto choices = static_cast<std::uint64_t>(std::int64_t{last} - first + 1);
  return static_cast<int>(first + static_cast<std::int64_t>(bits() % choices));
}

}  // namespace mirefall
