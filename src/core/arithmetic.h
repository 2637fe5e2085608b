// The sums that the rules do again and again.
#pragma once

#include "platform/geometry.h"

namespace mirefall {

/// A share of a value, not rounded. The order of the operations decides where halves fall.
constexpr double exact_percent(double value, double share) { return value / 100 * share; }
inline int percent(double value, double share) { return rounded(exact_percent(value, share)); }

/// Moves a value by a step towards a goal and lands on it exactly, whatever the steps' rounding has left.
/// True once it is there.
inline bool approach(double& value, double goal, double step) {
  if (std::abs(goal - value) <= step + hair) {
    value = goal;
  } else {
    value += value < goal ? step : -step;
  }
  return value == goal;
}

}  // namespace mirefall
