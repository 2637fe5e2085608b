/*
 * Dresses and draws the maze, and marks walls and floor on the hero's map as he comes near them. A
 * wall picks its picture and joining frame at creation, then a short timer may give it an ornament
 * that is destroyed with it. Walls and floor tiles share the level's `dmap`: each writes its own
 * tile, and a wall that goes clears its entry there and in `walls`. Pictures come from one table
 * indexed by the dungeon's setting, so everything in a level matches.
 */
#include "level/scenery.h"

#include <array>

#include "dungeon/lovushka.h"
#include "hero/player.h"
#include "level/autotile.h"
#include "level/maze_ctrl.h"
#include "media/sprites.h"
#include "spells/casting.h"

namespace mirefall {
namespace {

constexpr int decoration_delay = 5;
constexpr double torch_speed = 0.2;
/// The part of a floor tile that the hero must touch to be on it.
constexpr rect inner_square{14, 14, 70, 70};

struct dungeon_pictures {
  std::array<const sprite_sheet*, 3> walls;  ///< Each wall takes one at random.
  const sprite_sheet* floor;
  const sprite_sheet* decor;
  const sprite_sheet* torch;
};

// The rows stand in the order of the setting's numbers. A dungeon with a single wall sheet repeats
// it three times, because the pick in `wall::on_create` may land on any of the three.
constexpr one_based<dungeon_pictures, dungeon_count> pictures{{{
    {{&sprite::wall, &sprite::wall, &sprite::wall}, &sprite::path, &sprite::decor1, &sprite::torch_light},
    {{&sprite::s_wall3, &sprite::s_wall3b, &sprite::s_wall3c},
     &sprite::s_path3,
     &sprite::decor3,
     &sprite::torch3},
    {{&sprite::s_wall2, &sprite::s_wall2, &sprite::s_wall2},
     &sprite::s_path2,
     &sprite::decor,
     &sprite::torch_light},
}}};

int any_frame(const sprite_sheet& sheet, random_source& looks) { return looks.integer(0, sheet.frames - 1); }

/// What grows or burns on a wall's face.
class ornament final : public game_entity {
 public:
  enum class sort { decor, torch_light };

  explicit ornament(sort of) : burns_(of == sort::torch_light) {}
  std::string_view kind() const override { return burns_ ? "torch_light" : "decor"; }

 private:
  void on_create() override {
    const dungeon_pictures& set = pictures[global().setting()];
    picture = burns_ ? set.torch : set.decor;
    frame = any_frame(*picture, jitter());
    frame_speed = burns_ ? torch_speed : 0;
    // Smaller depths lie nearer, so an ornament lower on the screen covers one above it: at y =
    // 462 the depth is -462, in front of -378.
    depth = -pos.y;
  }
  void on_outside_view() override { sleep_out_of_view(); }

  bool burns_;
};

}  // namespace

// Reads the wall map as it is now, so a wall keeps its old frame after a neighbour goes until this
// runs again.
void wall::fit() { frame = wall_frame(level().walls, tile::at(pos), jitter()); }

void wall::on_create() {
  blocker::on_create();
  picture = jitter().pick(pictures[global().setting()].walls);
  // Only trees overhang their tile, and so must be sorted among what stands on the floor.
  if (global().setting() != dark_forest) depth = layer::wall;
  fit();
  start(timer::decorate, decoration_delay);
}

// Judges the frame held when the timer fires, so a `fit()` during the delay counts and a later one
// leaves the ornament as it is. Of the five rolls, 1 and 3 give decor, 2 gives a torch, and 0 and
// 4 leave the wall bare.
void wall::on_timer(int /*timer*/) {
  if (!is_decoration_frame(frame)) return;
  const int roll = jitter().integer(0, 4);
  if (roll == 1 || roll == 3) ornament_ = spawn<ornament>(pos, ornament::sort::decor);
  if (roll == 2) ornament_ = spawn<ornament>(pos, ornament::sort::torch_light);
}

void wall::on_step() {
  minimap& dmap = level().dmap;
  if (dmap[pos] != dmap_wall && near_hero()) dmap.set(pos, dmap_wall);
}

// It stays up until it is decorated, so that no torch springs up before the player's eyes.
void wall::on_outside_view() {
  if (!running(timer::decorate)) sleep_out_of_view();
}

void wall::on_destroy() {
  blocker::on_destroy();
  level().walls.set(pos, false);
  // A floor tile writes `dmap_path` only over `dmap_none`, so without this reset the map would go
  // on showing a wall here.
  level().dmap.set(pos, dmap_none);
  if (ornament_) ornament_->destroy();
}

void floor_tile::on_create() {
  picture = pictures[global().setting()].floor;
  frame = any_frame(*picture, jitter());
  fixed_box = rect{0, 0, tile_size, tile_size};
  depth = layer::floor;
}

void floor_tile::on_step() {
  maze_ctrl& ctrl = level();
  // Only an unknown tile becomes path, so an icon already set for something standing here is kept.
  if (ctrl.dmap[pos] == dmap_none && near_hero()) ctrl.dmap.set(pos, dmap_path);

  // The square leaves 14 pixels free on each side. A hero 60 wide centred on the border at x = 84
  // spans 54 to 114 and touches both squares, which end at 70 and begin at 98, so two tiles can
  // hold him at once.
  const bool under_hero = (inner_square + pos).overlaps(hero().bounds());
  if (!under_hero) st = false;
  if (ctrl.under(challenge_twist::trail_of_traps)) lay_trail(under_hero);
}

// The state only moves forward, so a tile lays at most one trap, and does so on the first step
// after the hero has left it, never beneath him. `tile_centre` is needed because `pos` is the
// corner: (252, 168) gives (294, 210).
void floor_tile::lay_trail(bool under_hero) {
  if (under_hero && trail_ == trail::untouched) trail_ = trail::trodden;
  if (under_hero || trail_ != trail::trodden) return;
  trail_ = trail::trap_laid;
  spawn<lovushka>(tile_centre(pos));
}

void floor_tile::on_draw(canvas& out) const {
  out.sprite(*picture, frame, pos);
  if (lights_tile(stage(), tile::at(pos))) out.sprite(sprite::select, 0, pos);
}

void forest_background::on_draw(canvas& out) const {
  const sprite_sheet& ground = sprite::background_forest;
  const rect view = stage().view().area();
  // Rounds down to a multiple of the picture's size, which fixes the pattern to the scene while
  // the view moves. With a size of 100, an edge at -30 starts at -100; cutting towards zero would
  // start at 0 and leave a bare strip.
  const auto first_in_view = [](double edge, int size) { return rounded(std::floor(edge / size)) * size; };
  for (int y = first_in_view(view.top, ground.height); y < view.bottom; y += ground.height) {
    for (int x = first_in_view(view.left, ground.width); x < view.right; x += ground.width) {
      out.sprite(ground, 0, {static_cast<double>(x), static_cast<double>(y)});
    }
  }
}

}  // namespace mirefall
