// Every picture of the game. A row `SPRITE(name, frames, width, height, origin)` in `sprites/*.def`
// gives `sprite::name`, drawn in `assets/sprites/name.svg`: its frames in a grid, row by row.
#pragma once

#include <array>

#include "platform/resources.h"

namespace mirefall::sprite {

namespace detail {

/// An origin, as a share of the frame's size plus an offset in pixels.
struct anchor {
  double share = 0;
  vec2 offset;

  constexpr vec2 within(double width, double height) const { return vec2{width, height} * share + offset; }
};

inline constexpr anchor top_left{};
inline constexpr anchor centre{.share = 0.5};
constexpr anchor at(double x, double y) { return {.offset = {x, y}}; }

}  // namespace detail

#define SPRITE(name, frames, width, height, origin) \
  inline constexpr sprite_sheet name{#name, frames, width, height, detail::origin.within(width, height)};
#include "media/sprites/all.def"
#undef SPRITE

#define SPRITE(name, ...) &name,
inline constexpr auto all = std::to_array<const sprite_sheet*>({
#include "media/sprites/all.def"
});
#undef SPRITE

}  // namespace mirefall::sprite
