#include "level/autotile.h"

#include <algorithm>
#include <array>

namespace mirefall {
namespace {

/// Sets of sides: those with a wall beside them, and those on which a tile lies in the outer ring.
enum side_set : unsigned { left = 1, top = 2, right = 4, bottom = 8 };

struct tiling_rule {
  unsigned walls;
  unsigned ring;
  int frame;
};

constexpr auto rules = std::to_array<tiling_rule>({
    // Within the ring.
    {right | bottom | top | left, 0, 25},
    {bottom | left, 0, 23},
    {top | left, 0, 22},
    {bottom | top | left, 0, 21},
    {right | bottom | top, 0, 20},
    {right | top | left, 0, 16},
    {right | bottom | left, 0, 15},
    {left, 0, 11},
    {right, 0, 10},
    {bottom, 0, 8},
    {top, 0, 7},
    {right | bottom, 0, 6},
    {right | top, 0, 5},
    {right | left, 0, 4},
    {bottom | top, 0, 3},
    // The ring's sides, each with floor and with a wall on the inside.
    {right | left, top, 0},
    {right | bottom | left, top, 9},
    {bottom | top, left, 2},
    {right | bottom | top, left, 18},
    {bottom | top, right, 26},
    {bottom | top | left, right, 19},
    {right | left, bottom, 24},
    {right | top | left, bottom, 17},
    // Its corners.
    {right | bottom, top | left, 1},
    {bottom | left, top | right, 12},
    {top | left, bottom | right, 13},
    {right | top, bottom | left, 14},
});

constexpr std::array pillar_frames{27, 28};
constexpr std::array decoration_frames{0, 4, 5, 7, 10, 11, 16, 22, 28};

template <class Test>
unsigned sides_where(tile at, Test holds) {
  unsigned sides = 0;
  for (unsigned bit = left; const vec2 way : side::clockwise) {
    if (holds(at.beside(way))) sides |= bit;
    bit <<= 1U;
  }
  return sides;
}

}  // namespace

int wall_frame(const wall_map& walls, tile at, random_source& looks) {
  const unsigned joined = sides_where(at, [&](tile next) { return walls[next]; });
  const unsigned ring = sides_where(at, [](tile next) { return !next.in_maze(); });
  for (const tiling_rule& rule : rules) {
    if (rule.walls == joined && rule.ring == ring) return rule.frame;
  }
  return looks.pick(pillar_frames);
}

bool is_decoration_frame(int frame) { return std::ranges::count(decoration_frames, frame) > 0; }

}  // namespace mirefall
