// The view's pixels, composed on the processor. SDL's software renderer turns, tints and smooths far too
// slowly for a spell's hundreds of particles; this way every machine and every screenshot shows the same.
#pragma once

#include <span>
#include <vector>

#include "platform/commands.h"
#include "platform/sdl/bitmap.h"

namespace mirefall {

class framebuffer {
 public:
  void clear();
  void fill(const rect& area, colour ink, double alpha);

  /// Draws what lies within `part` of an image's frame, with the frame's point `origin` at `at`.
  /// At its own size and upright, an image is put on whole pixels and stays crisp.
  void draw(const bitmap& image, const rect& part, vec2 origin, vec2 at, const sprite_style& style);

  /// Row by row; the alpha byte means nothing.
  std::span<const pixel> pixels() const { return pixels_; }
  colour at(int x, int y) const;

 private:
  std::vector<pixel> pixels_ = std::vector<pixel>(std::size_t{view_width} * view_height);
};

}  // namespace mirefall
