// Points, boxes and angles. The y axis points down; angles are degrees, 0 right and 90 up.
#pragma once

#include <cmath>

namespace mirefall {

struct vec2 {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(vec2, vec2) = default;
  friend constexpr vec2 operator+(vec2 a, vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr vec2 operator-(vec2 a, vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr vec2 operator*(vec2 a, double k) { return {a.x * k, a.y * k}; }
  constexpr vec2& operator+=(vec2 b) { return *this = *this + b; }
  constexpr vec2& operator-=(vec2 b) { return *this = *this - b; }
};

inline double length(vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
inline double distance(vec2 a, vec2 b) { return length(b - a); }

/// The heading from one point to another, in [0, 360).
double direction_to(vec2 from, vec2 to);

/// The vector of a given length and heading; exact along the four axes.
vec2 polar(double length, double degrees);

/// A box holds its left and top edges but not its right and bottom, so two that touch do not overlap.
struct rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr rect sized(vec2 corner, double width, double height) {
    return {corner.x, corner.y, corner.x + width, corner.y + height};
  }
  static constexpr rect centred(double width, double height) {
    return {-width / 2, -height / 2, width / 2, height / 2};
  }

  constexpr double width() const { return right - left; }
  constexpr double height() const { return bottom - top; }
  constexpr bool empty() const { return right <= left || bottom <= top; }
  constexpr vec2 corner() const { return {left, top}; }
  constexpr vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  constexpr bool contains(vec2 p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  constexpr bool overlaps(const rect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom && !empty() && !o.empty();
  }
  /// Whether the segment between two points passes through the box.
  bool crossed_by(vec2 from, vec2 to) const;

  friend constexpr bool operator==(const rect&, const rect&) = default;
  friend constexpr rect operator+(const rect& r, vec2 d) {
    return {r.left + d.x, r.top + d.y, r.right + d.x, r.bottom + d.y};
  }
};

/// The distance between two outlines; 0 for boxes that touch or overlap.
double gap(const rect& a, const rect& b);

/// The tolerance that absorbs the drift of sums of fractional steps.
inline constexpr double hair = 1e-9;

/// The nearest whole number; halves round away from zero.
inline int rounded(double value) { return static_cast<int>(std::lround(value)); }

inline constexpr int view_width = 480;
inline constexpr int view_height = 800;
inline constexpr int frames_per_second = 60;

}  // namespace mirefall
