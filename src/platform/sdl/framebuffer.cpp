/*
 * Paints plain rectangles and scaled, mirrored or turned bitmaps into the view's pixels. draw
 * picks a resolution of the image, works out the placement that carries its pixels to the view and
 * hands both to a stamp, which clips to the view and then copies, stretches or turns. Each way
 * yields rows of pixels that a paint lays over the view; fill gives the paint white rows instead.
 * Sampled rows are made four pixels at a time, so buffers need spare room past their ends.
 */
#include "platform/sdl/framebuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/sdl/pixel_blending.h"

namespace mirefall {
namespace {

/// A row of the view, with room for the last quad to run over.
using scanline = std::array<pixel, view_width + 4>;

/// Nothing smaller leaves a mark, and its inverse would overflow the samplers.
constexpr double least_scale = 1.0 / 1024;

/// The pixels of one axis whose centres lie in a stretch.
struct pixel_run {
  // Half open: first belongs to the run, end does not.
  int first = 0;
  int end = 0;

  pixel_run(double from, double to, int limit) : first(edge(from, limit)), end(edge(to, limit)) {}
  int count() const { return end - first; }

  static int edge(double at, int limit) {
    // Pixel k has its centre at k + 0.5, so 2.5 gives 2 and 2.6 gives 3. Stretches that meet at an
    // edge thus neither share a pixel nor leave a gap. A NaN fails the comparison and gives 0.
    return at > 0 ? static_cast<int>(std::ceil(std::min<double>(at, limit) - 0.5)) : 0;
  }
};

pixel* address(pixel* view, int x, int y) { return view + std::ptrdiff_t{y} * view_width + x; }

/// Carries points between an image's own pixels and the view.
struct placement {
  vec2 corner;  ///< Where the image's top-left corner lands.
  vec2 across;  ///< Where one pixel to the right leads.
  vec2 down;

  vec2 to_view(vec2 point) const { return corner + across * point.x + down * point.y; }

  placement inverse() const {
    // Divides by the determinant, so neither axis may be zero; draw sees to that by asking
    // drawable first.
    const double factor = 1 / (across.x * down.y - across.y * down.x);
    placement back{.across = vec2{down.y, -across.y} * factor, .down = vec2{-down.x, across.x} * factor};
    // back.corner is still zero here, so to_view only turns and scales; the negated result makes
    // the old corner map to 0, 0.
    back.corner = vec2{} - back.to_view(corner);
    return back;
  }

  rect bounds(const rect& area) const {
    const vec2 a = to_view(area.corner());
    const vec2 b = to_view({area.right, area.top});
    const vec2 c = to_view({area.left, area.bottom});
    const vec2 d = to_view({area.right, area.bottom});
    return {std::min({a.x, b.x, c.x, d.x}), std::min({a.y, b.y, c.y, d.y}), std::max({a.x, b.x, c.x, d.x}),
            std::max({a.y, b.y, c.y, d.y})};
  }
};

/// Four positions along one axis of an image, in 1/65536 of a pixel.
using positions = std::int32_t __attribute__((vector_size(16)));

/// Walks along one axis of an image, four view pixels a step, and tells which two pixels to mix.
class sampler {
 public:
  // Pixel centres lie at halves, so a start of 3.0 becomes 2.5, an even mix of pixels 2 and 3. The
  // four lanes begin one step apart, and advance moves each by four steps.
  sampler(double start, double step, int size)
      : at_(fixed(start - 0.5) + positions{0, 1, 2, 3} * fixed(step)),
        stride_(4 * fixed(step)),
        last_(fixed(size - 1)) {}

  positions lower_pixel() const { return clamped() >> 16; }
  // The top 8 bits of the fraction: position 2.75 gives lower pixel 2 and a weight of 192 for
  // pixel 3.
  channels upper_weight() const { return spread(quad(clamped() >> 8 & 0xff)); }
  void advance() { at_ += stride_; }

 private:
  static std::int32_t fixed(double value) { return static_cast<std::int32_t>(value * 65536); }

  // Positions beyond the outer centres repeat the edge pixel. At the last one the weight is 0, yet
  // its neighbour is still read, which is why a bitmap has padding.
  positions clamped() const {
    const positions past_start = at_ > 0 ? at_ : 0;
    return past_start < last_ ? past_start : last_;
  }

  positions at_;
  std::int32_t stride_;
  std::int32_t last_;
};

quad gathered(const pixel* from, positions places) {
  return quad{from[places[0]], from[places[1]], from[places[2]], from[places[3]]};
}

/// One image on its way into the view, by the cheapest method that its placement allows.
class stamp {
 public:
  stamp(const bitmap& image, const rect& part, const placement& place, const paint& ink)
      : image_(image),
        part_(part),
        place_(place),
        back_(place.inverse()),
        ink_(ink),
        bounds_(place.bounds(part)) {}

  void press(pixel* view) const {
    if (columns_.count() <= 0 || rows_.count() <= 0) return;
    if (place_.across == vec2{1, 0} && place_.down == vec2{0, 1}) {
      // Scale 0.5 can come here too: an even-sized image, once halved, has a grain of 2, and 0.5 *
      // 2 is 1.
      copy(view);
    } else if (place_.across.y == 0 && place_.down.x == 0) {
      // The axes do not mix here, even when mirrored, so columns and rows can be sampled
      // separately.
      stretch(view);
    } else {
      turn(view);
    }
  }

 private:
  vec2 source_of(int x, int y) const { return back_.to_view({x + 0.5, y + 0.5}); }

  void copy(pixel* view) const {
    const vec2 start = source_of(columns_.first, rows_.first);
    for (int y = 0; y < rows_.count(); ++y) {
      // The casts take the pixel that holds the point, 3.5 giving 3; from there image and view
      // advance together.
      const pixel* line = image_.row(static_cast<int>(start.y) + y) + static_cast<int>(start.x);
      ink_.lay(address(view, columns_.first, rows_.first + y), line, columns_.count());
    }
  }

  /// Widens each row of the image once; the view's rows are then mixed from two of those.
  void stretch(pixel* view) const {
    std::array<scanline, 2> widened;
    // The image row in each buffer, or -1 for none. Rows y and y + 1 differ in parity, so they
    // never displace each other, and enlarging reuses them for several rows of the view.
    std::array held{-1, -1};
    const auto wide_row = [&](int y) {
      if (std::exchange(held[y % 2], y) != y) widen(image_.row(y), widened[y % 2]);
      return widened[y % 2].data();
    };

    scanline line;
    for (int y = rows_.first; y < rows_.end; ++y) {
      // With a step of 0 all four lanes hold the same height, so lane 0 speaks for them.
      const sampler v(source_of(columns_.first, y).y, 0, image_.height());
      const pixel* upper = wide_row(v.lower_pixel()[0]);
      const pixel* lower = wide_row(v.lower_pixel()[0] + 1);
      const channels weight = v.upper_weight();
      for (int x = 0; x < columns_.count(); x += 4)
        store(&line[x], mixed(load(upper + x), load(lower + x), weight));
      ink_.lay(address(view, columns_.first, y), line.data(), columns_.count());
    }
  }

  void widen(const pixel* source, scanline& line) const {
    // Without turning, the image's x does not depend on the view's row, so any row would serve for
    // the start.
    sampler u(source_of(columns_.first, rows_.first).x, back_.across.x, image_.width());
    for (int x = 0; x < columns_.count(); x += 4, u.advance()) {
      const positions places = u.lower_pixel();
      store(&line[x], mixed(gathered(source, places), gathered(source + 1, places), u.upper_weight()));
    }
  }

  void turn(pixel* view) const {
    const pixel* upper = image_.row(0);
    // One row below upper, so the same offsets reach all four neighbours of a point.
    const pixel* lower = image_.row(1);
    scanline line;
    for (int y = rows_.first; y < rows_.end; ++y) {
      // Outside the turned image the clamped samplers would smear its edge pixels over the rest of
      // the bounds.
      const pixel_run run = crossing(y);
      if (run.count() <= 0) continue;
      const vec2 start = source_of(run.first, y);
      sampler u(start.x, back_.across.x, image_.width());
      sampler v(start.y, back_.across.y, image_.height());
      for (int x = 0; x < run.count(); x += 4, u.advance(), v.advance()) {
        const positions places = v.lower_pixel() * image_.width() + u.lower_pixel();
        const channels weight = u.upper_weight();
        store(&line[x],
              mixed(mixed(gathered(upper, places), gathered(upper + 1, places), weight),
                    mixed(gathered(lower, places), gathered(lower + 1, places), weight), v.upper_weight()));
      }
      ink_.lay(address(view, run.first, y), line.data(), run.count());
    }
  }

  /// Where a row of the view passes through the turned image.
  pixel_run crossing(int y) const {
    const vec2 start = back_.to_view({0, y + 0.5});
    double from = bounds_.left;
    double to = bounds_.right;
    const auto narrow = [&](double low, double high, double step) {
      // The row runs parallel to this pair of edges, and rows_ has already cut off what lies
      // beyond them.
      if (step == 0) return;
      // A negative step swaps the ends: low -10, high 30 and step -2 give 5 and -15, so the row is
      // inside from -15 to 5.
      from = std::max(from, std::min(low / step, high / step));
      to = std::min(to, std::max(low / step, high / step));
    };
    narrow(part_.left - start.x, part_.right - start.x, back_.across.x);
    narrow(part_.top - start.y, part_.bottom - start.y, back_.across.y);
    return {from, to, view_width};
  }

  const bitmap& image_;
  rect part_;
  placement place_;
  placement back_;
  paint ink_;
  rect bounds_;
  // Both runs read bounds_ while being initialised, so it must stay declared above them.
  pixel_run columns_{bounds_.left, bounds_.right, view_width};
  pixel_run rows_{bounds_.top, bounds_.bottom, view_height};
};

bool drawable(vec2 at, const sprite_style& style) {
  // One sum tests every number, since a NaN or an infinity in any term leaves the total not
  // finite.
  return style.alpha > 0 && std::abs(style.scale.x) >= least_scale &&
         std::abs(style.scale.y) >= least_scale &&
         std::isfinite(at.x + at.y + style.scale.x + style.scale.y + style.angle);
}

/// The coarsest version of an image that still has a pixel for each that it will cover.
const bitmap& detail_for(const bitmap& image, double scale) {
  // Scale 0.2 is halved twice, by way of 0.4 to 0.8, unless a side drops below 8 pixels first.
  const bool fine_enough = scale > 0.5 || std::min(image.width(), image.height()) < 8;
  return fine_enough ? image : detail_for(image.halved(), 2 * scale);
}

}  // namespace

void framebuffer::clear() { std::ranges::fill(pixels_, 0); }

void framebuffer::fill(const rect& area, colour ink, double alpha) {
  // Put this way round, the test turns away a NaN as well.
  if (!(alpha > 0)) return;
  const pixel_run columns(area.left, area.right, view_width);
  const pixel_run rows(area.top, area.bottom, view_height);
  const paint tinted(ink, alpha, false);
  scanline white;
  white.fill(0xffffffff);
  for (int y = rows.first; y < rows.end; ++y) {
    tinted.lay(address(pixels_.data(), columns.first, y), white.data(), columns.count());
  }
}

void framebuffer::draw(const bitmap& image, const rect& part, vec2 origin, vec2 at,
                       const sprite_style& style) {
  if (!image.area().overlaps(part) || !drawable(at, style)) return;
  const vec2 size{std::abs(style.scale.x), std::abs(style.scale.y)};
  // The larger scale decides, so an image squeezed along one axis keeps its detail along the
  // other.
  const bitmap& source = detail_for(image, std::max(size.x, size.y));
  const rect& area = source.area();
  // How much of the frame one stored pixel spans: 1 at full size, and 1.8 when a width of 9 was
  // halved to 5.
  const vec2 grain{area.width() / source.width(), area.height() / source.height()};

  const vec2 right = polar(1, style.angle);
  // Takes points measured from the origin, so the origin itself lands on `at`, and a negative
  // scale mirrors about it.
  const placement frame{at, right * style.scale.x, vec2{-right.y, right.x} * style.scale.y};
  placement place{frame.to_view(area.corner() - origin), frame.across * grain.x, frame.down * grain.y};
  if (size == vec2{1, 1} && right.x * right.y == 0) {
    // Whole-pixel corners keep an unscaled picture sharp, as no pixel is then mixed with its
    // neighbour.
    place.corner = {std::floor(place.corner.x + 0.5), std::floor(place.corner.y + 0.5)};
  }

  // The wanted part in the source's own pixels, cut to what is stored, as the margins were cropped
  // away.
  const rect shown{std::max(0.0, (part.left - area.left) / grain.x),
                   std::max(0.0, (part.top - area.top) / grain.y),
                   std::min<double>(source.width(), (part.right - area.left) / grain.x),
                   std::min<double>(source.height(), (part.bottom - area.top) / grain.y)};
  stamp(source, shown, place, paint(style.tint, style.alpha, style.additive)).press(pixels_.data());
}

colour framebuffer::at(int x, int y) const {
  // x must lie within the row: view_width, 0 would name the same pixel as 0, 1.
  const pixel p = pixels_.at(static_cast<std::size_t>(y) * view_width + x);
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
          static_cast<std::uint8_t>(p)};
}

}  // namespace mirefall
