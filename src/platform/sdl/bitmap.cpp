/*
 * Copies an SDL surface into tightly packed, premultiplied pixels, cropped to what is visible, and
 * derives half-size copies on request. The constructor finds the crop, records it in area_ and
 * converts row by row. halved averages blocks of the stored pixels and keeps area_, so both sizes
 * cover the same place in the frame. Both get their storage from allocate.
 */
#include "platform/sdl/bitmap.h"

#include <SDL.h>

#include <algorithm>

namespace mirefall {
namespace {

constexpr pixel even_channels = 0x00ff00ff;

bool visible(pixel p) { return p >> 24 != 0; }

pixel premultiplied(pixel p, bool red_is_low) {
  const pixel alpha = p >> 24;
  // Stretches 0..255 to 0..256, so that the shift by 8 divides exactly at the top: alpha 255
  // weighs 256 and leaves the colour unchanged.
  const pixel weight = alpha + (alpha >> 7);
  const pixel red_blue = (p & even_channels) * weight >> 8 & even_channels;
  const pixel green = (p & 0xff00) * weight >> 8 & 0xff00;
  return alpha << 24 | green | (red_is_low ? red_blue << 16 | red_blue >> 16 : red_blue);
}

pixel average(pixel a, pixel b, pixel c, pixel d) {
  const auto mean = [&](int shift) {
    // Channels 16 bits apart have room for the sum of four: 4 * 255 = 1020 needs 10 bits.
    const auto part = [&](pixel p) { return p >> shift & even_channels; };
    return ((part(a) + part(b) + part(c) + part(d)) >> 2 & even_channels) << shift;
  };
  return mean(0) | mean(8);
}

}  // namespace

bitmap::bitmap(const SDL_Surface& surface) {
  const int width = surface.w;
  const int height = surface.h;
  const auto source = [&](int y) {
    return static_cast<const pixel*>(surface.pixels) + std::ptrdiff_t{y} * (surface.pitch / 4);
  };

  // One transparent pixel of each margin stays, so that scaled and turned edges fade out.
  int x0 = width;
  int y0 = height;
  int x1 = 0;
  int y1 = 0;
  for (int y = 0; y < height; ++y) {
    const pixel* line = source(y);
    const int first = static_cast<int>(std::find_if(line, line + width, visible) - line);
    if (first == width) continue;
    int last = width - 1;
    while (!visible(line[last])) --last;
    x0 = std::min(x0, std::max(first - 1, 0));
    y0 = std::min(y0, std::max(y - 1, 0));
    x1 = std::max(x1, std::min(last + 2, width));
    y1 = std::min(y + 2, height);
  }
  // A wholly transparent surface leaves pixels_ empty, which is what blank() reports.
  if (x1 <= x0) return;

  area_ = rect::sized({static_cast<double>(x0), static_cast<double>(y0)}, x1 - x0, y1 - y0);
  pixel* out = allocate(x1 - x0, y1 - y0);
  const bool red_is_low = surface.format->Rshift == 0;
  for (int y = y0; y < y1; ++y) {
    out = std::transform(source(y) + x0, source(y) + x1, out,
                         [=](pixel p) { return premultiplied(p, red_is_low); });
  }
}

const bitmap& bitmap::halved() const {
  if (halved_) return *halved_;
  halved_ = std::make_unique<bitmap>();
  pixel* out = halved_->allocate((width_ + 1) / 2, (height_ + 1) / 2);
  halved_->area_ = area_;
  for (int y = 0; y < height_; y += 2) {
    const pixel* upper = row(y);
    // At an odd size the last row or column is averaged with itself.
    const pixel* lower = row(std::min(y + 1, height_ - 1));
    for (int x = 0; x < width_; x += 2) {
      const int next = std::min(x + 1, width_ - 1);
      *out++ = average(upper[x], upper[next], lower[x], lower[next]);
    }
  }
  return *halved_;
}

pixel* bitmap::allocate(int width, int height) {
  width_ = width;
  height_ = height;
  // The spare row and pixel keep a sampler's reads past the edge inside the buffer.
  pixels_.resize(static_cast<std::size_t>(width) * (height + 1) + 1);
  return pixels_.data();
}

}  // namespace mirefall
