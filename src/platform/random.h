// Random numbers with our own distributions, so that a seed gives the same game with any compiler.
// The order in which operands are evaluated is the compiler's: never draw twice in one expression.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace mirefall {

class random_source {
 public:
  /// Given the bounds of an integer draw, the result to force, if any.
  using rigging = std::function<std::optional<int>(int low, int high)>;

  explicit random_source(std::uint64_t seed = 0) : state_(seed) {}

  void reseed(std::uint64_t seed) { state_ = seed; }
  std::uint64_t bits();

  /// Uniform in [low, high).
  double real(double low, double high);

  /// Uniform over the whole numbers between two reals, given in either order, both included. Where none
  /// lies between them, the rounded middle.
  int integer(double low, double high);

  /// Whether a draw from 0 to `bound` comes up 1: once in `bound` + 1, and never for a bound below 1.
  bool lucky(double bound) { return integer(0, bound) == 1; }
  bool one_in(int n) { return lucky(n - 1); }

  template <class Range>
  decltype(auto) pick(Range&& values) {
    return *std::next(std::begin(values), integer(0, static_cast<int>(std::size(values)) - 1));
  }
  template <class T>
  T pick(std::initializer_list<T> values) {
    return values.begin()[integer(0, static_cast<int>(values.size()) - 1)];
  }

  /// Lets a test load the dice.
  void rig(rigging forced) { forced_ = std::move(forced); }

 private:
  std::uint64_t state_;
  rigging forced_;
};

}  // namespace mirefall
