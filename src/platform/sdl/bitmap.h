#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

struct SDL_Surface;

namespace mirefall {

/// 0xAARRGGBB, the colours already multiplied by the alpha.
using pixel = std::uint32_t;

/// One frame of a sheet or one line of text, ready to blend. Its transparent margins are not stored.
class bitmap {
 public:
  bitmap() = default;
  /// From a 32-bit surface with straight alpha, in ARGB or ABGR order.
  explicit bitmap(const SDL_Surface& surface);

  bool blank() const { return pixels_.empty(); }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Where the stored pixels lie within the frame.
  const rect& area() const { return area_; }
  void shift(vec2 offset) { area_ = area_ + offset; }
  /// A sampler may read one pixel past a row's end, and one row past the last.
  const pixel* row(int y) const { return pixels_.data() + static_cast<std::ptrdiff_t>(y) * width_; }
  std::size_t bytes() const { return sizeof(bitmap) + pixels_.size() * sizeof(pixel); }

  /// The same picture at half the resolution, made on first use; it keeps a small drawing from sparkling.
  const bitmap& halved() const;

 private:
  pixel* allocate(int width, int height);

  int width_ = 0;
  int height_ = 0;
  rect area_;
  std::vector<pixel> pixels_;
  mutable std::unique_ptr<bitmap> halved_;
};

}  // namespace mirefall
