// The hero's walk, and what everyone asks about the tiles.

#include "level/maze_ctrl.h"

#include <algorithm>

#include "dungeon/luck.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "level/scenery.h"

namespace mirefall {
namespace {

constexpr double walking_speed = 5;

wall* wall_on(game_world& stage, tile at) {
  return stage.all_with_sleepers<wall>().find([&](const wall& w) { return w.pos == at.centre(); });
}

}  // namespace

bool maze_ctrl::compute(vec2 cell, path_grid::goal end) {
  if (stage().is_open(panel::bag)) return false;
  auto route = grid.route(hero().pos, tile_centre(cell), end);
  if (route) hero().follow(std::move(*route), walking_speed);
  return route.has_value();
}

void maze_ctrl::stop_hero() { compute(hero().pos); }

void maze_ctrl::free_hero(int after_frames) {
  freed_by_window_ = true;
  start(timer::frees_hero, after_frames);
}

void maze_ctrl::on_timer(int which) {
  if (which == timer::frees_hero) end_hold();
  if (which == timer::way_out) carry_hero_out();
}

void maze_ctrl::end_hold() {
  player& held = hero();
  // A scan that went on now would give the monsters a free round for every pause.
  const bool keeps_turn = freed_by_window_ && held.boy && held.hod == hod_hero;
  if (!keeps_turn) held.stop = false;
  held.go = false;
  pth = false;
}

bool maze_ctrl::wall_between(vec2 from, vec2 to) const {
  const tile first = tile::at({std::min(from.x, to.x), std::min(from.y, to.y)});
  const tile last = tile::at({std::max(from.x, to.x), std::max(from.y, to.y)});
  for (tile at = first; at.row <= last.row; ++at.row) {
    for (at.column = first.column; at.column <= last.column; ++at.column) {
      if (walls[at] && at.area().crossed_by(from, to)) return true;
    }
  }
  return false;
}

bool maze_ctrl::bare_floor(vec2 point) const {
  // The hatch takes up a tile without blocking it. The hero's waiting figure blocks its tile as a monster
  // does, so that nothing blinks, is summoned or is set down where he is to come back.
  return tile::at(point).inside_ring() && !grid.blocked(point) && stage().at_point<luck>(point) == nullptr;
}

bool maze_ctrl::free_tile(vec2 point) const {
  return bare_floor(point) && tile::at(point) != tile::at(hero().pos);
}

bool maze_ctrl::free_point(vec2 point) const {
  return bare_floor(point) && !hero().bounds().contains(point) && stage().at_point<enemy>(point) == nullptr;
}

std::optional<vec2> maze_ctrl::free_tile_beside_hero() const {
  for (const vec2 way : {side::left, side::up, side::down, side::right}) {
    if (const vec2 spot = tile::at(hero().pos).beside(way).centre(); free_tile(spot)) return spot;
  }
  return std::nullopt;
}

bool maze_ctrl::break_wall(vec2 point) {
  const tile at = tile::at(point);
  if (!at.inside_ring() || !walls[at]) return false;
  wall_on(stage(), at)->destroy();
  stage().wake_all();
  spawn<floor_tile>(at.corner());
  for (const vec2 way : side::clockwise) {
    if (wall* neighbour = wall_on(stage(), at.beside(way))) neighbour->fit();
  }
  return true;
}

void maze_ctrl::rearm_archers() {
  for (floor_tile& floor : stage().all<floor_tile>()) floor.st = false;
}

bool maze_ctrl::archers_may_shoot() const {
  const floor_tile* floor = stage().at_point<floor_tile>(hero().pos);
  return floor != nullptr && !floor->st;
}

void maze_ctrl::mark_archer_shot() {
  if (auto* floor = stage().at_point<floor_tile>(hero().pos)) floor->st = true;
}

}  // namespace mirefall
