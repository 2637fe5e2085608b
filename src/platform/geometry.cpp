/*
 * Converts between headings and vectors, and measures boxes against each other and against
 * segments. The conversions flip y, which points down while angles turn upwards.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <numbers>

namespace mirefall {
namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

/// Narrows [enter, leave], a share of a segment, to where one of its coordinates lies in [low, high).
bool clip(double from, double to, double low, double high, double& enter, double& leave) {
  // A coordinate that stays the same would divide by zero below.
  if (from == to) return from >= low && from < high;
  if (std::min(from, to) >= high) return false;
  // From 0 to 10 against [2, 5), the shares are 0.2 and 0.5.
  const double at_low = (low - from) / (to - from);
  const double at_high = (high - from) / (to - from);
  enter = std::max(enter, std::min(at_low, at_high));
  leave = std::min(leave, std::max(at_low, at_high));
  return enter <= leave;
}

}  // namespace

double direction_to(vec2 from, vec2 to) {
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree;
  // A tiny negative angle plus 360 can round to 360 itself, which `fmod` takes back to 0.
  return degrees < 0 ? std::fmod(degrees + 360, 360) : degrees;
}

vec2 polar(double length, double degrees) {
  vec2 unit{std::cos(degrees * radians_per_degree), -std::sin(degrees * radians_per_degree)};
  // The cosine of 90 degrees comes out as a tiny fraction instead of 0.
  if (std::fmod(degrees, 90) == 0) unit = {std::round(unit.x), std::round(unit.y)};
  return unit * length;
}

double gap(const rect& a, const rect& b) {
  // Boxes 3 apart sideways and 4 apart in height have a gap of 5.
  return length({std::max({0.0, a.left - b.right, b.left - a.right}),
                 std::max({0.0, a.top - b.bottom, b.top - a.bottom})});
}

bool rect::crossed_by(vec2 from, vec2 to) const {
  double enter = 0;
  double leave = 1;
  // Both axes narrow the same interval, so the segment must be inside on both at once.
  return clip(from.x, to.x, left, right, enter, leave) && clip(from.y, to.y, top, bottom, enter, leave);
}

}  // namespace mirefall
