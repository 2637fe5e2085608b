// Pixel arithmetic, four pixels at a time in the compiler's portable vectors.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/commands.h"
#include "platform/sdl/bitmap.h"

namespace mirefall {

/// Four pixels.
using quad = pixel __attribute__((vector_size(16)));
/// Two channels of each of four pixels, with room to be multiplied by a weight.
using channels = std::uint16_t __attribute__((vector_size(16)));

/// Weights run from 0 to this.
inline constexpr std::uint16_t full_weight = 256;

inline quad load(const pixel* from) {
  quad pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}

inline void store(pixel* to, quad pixels) { std::memcpy(to, &pixels, sizeof pixels); }

inline bool all_zero(quad pixels) {
  using halves = std::uint64_t __attribute__((vector_size(16)));
  return (halves(pixels)[0] | halves(pixels)[1]) == 0;
}

inline channels blue_red(quad pixels) { return channels(pixels) & 0xff; }
inline channels green_alpha(quad pixels) { return channels(pixels) >> 8; }
inline quad joined(channels blues_reds, channels greens_alphas) {
  return quad(blues_reds | greens_alphas << 8);
}

/// Each pixel's weight, for both of its channels.
inline channels spread(quad weights) { return channels(weights | weights << 16); }

inline quad mixed(quad from, quad to, channels weight) {
  const channels rest = full_weight - weight;
  return joined((blue_red(from) * rest + blue_red(to) * weight) >> 8,
                (green_alpha(from) * rest + green_alpha(to) * weight) >> 8);
}

/// Lays pixels over others with a tint and an alpha. Additive light is paint that covers nothing.
class paint {
 public:
  paint(colour tint, double alpha, bool additive) : plain_(tint == ink::white && alpha >= 1 && !additive) {
    const auto weight = [&](int level) {
      return static_cast<pixel>(std::ceil(std::min(alpha, 1.0) * level * full_weight / 255));
    };
    blue_red_ = channels(quad{} + (weight(tint.blue) | weight(tint.red) << 16));
    green_alpha_ = channels(quad{} + (weight(tint.green) | weight(additive ? 0 : 255) << 16));
  }

  void lay(pixel* under, const pixel* over, int count) const {
    const paint local = *this;  // Writes through `under` cannot change a copy, so it stays in registers.
    int done = 0;
    for (; done + 4 <= count; done += 4) local.lay(under + done, load(over + done));
    for (; done < count; ++done) under[done] = local.blended(quad{under[done]}, quad{over[done]})[0];
  }

 private:
  static channels saturated(channels levels) { return (levels | -(levels >> 8)) & 0xff; }

  void lay(pixel* under, quad over) const {
    if (all_zero(over)) return;
    store(under, plain_ && all_zero(~over >> 24) ? over : blended(load(under), over));
  }

  quad blended(quad under, quad over) const {
    const channels blues_reds = blue_red(over) * blue_red_ >> 8;
    const channels greens_alphas = green_alpha(over) * green_alpha_ >> 8;
    const channels cover = spread(quad(greens_alphas) >> 16);
    const channels rest = full_weight - cover - (cover >> 7);
    return joined(saturated(blues_reds + (blue_red(under) * rest >> 8)),
                  saturated(greens_alphas + (green_alpha(under) * rest >> 8)));
  }

  channels blue_red_;
  channels green_alpha_;
  bool plain_;
};

}  // namespace mirefall
