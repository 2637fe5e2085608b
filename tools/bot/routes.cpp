/*
 * Finds the cheapest way from the hero to each tile he can reach, as the level stood when the map
 * was built. survey() must run before spread(), whose search reads the tolls and dead ends it
 * marks. first_leg() then follows the links of that search back from a goal.
 */
#include "bot/routes.h"

#include <algorithm>
#include <map>

#include "bot/sight.h"
#include "dungeon/bochka.h"
#include "dungeon/lovushka.h"
#include "dungeon/luck.h"
#include "dungeon/obelisk.h"
#include "dungeon/sunduk.h"
#include "dungeon/totem.h"
#include "enemies/enemy.h"
#include "enemies/razboy_metka.h"
#include "hero/effect_bolvan.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

// In steps.
constexpr int trap_toll = 4;
constexpr int monster_toll = 6;
constexpr int ambush_toll = 30;

}  // namespace

route_map::route_map(game_world& stage) : level_(level_of(stage)), start_(tile::at(hero_of(stage).pos)) {
  survey(stage);
  spread();
}

void route_map::survey(game_world& stage) {
  const player& hero = hero_of(stage);
  for (const entity& trap : stage.all_with_sleepers<lovushka>()) toll_.set(trap.pos, trap_toll);
  for (const entity& spot : stage.all_with_sleepers<razboy_metka>()) toll_.set(spot.pos, ambush_toll);
  for (const entity& figure : stage.all_with_sleepers<effect_bolvan>()) dead_end_.set(figure.pos, true);
  for (const enemy& foe : stage.all_with_sleepers<enemy>()) {
    // The larger toll stands: an ambush spot under a monster keeps its 30, while a trap's 4
    // becomes 6.
    toll_.set(foe.home(), std::max(toll_[foe.home()], monster_toll));
    dead_end_.set(foe.home(), hero.priziv == body_zabluda);
  }
  for (const dungeon_object& object : stage.all_with_sleepers<dungeon_object>()) {
    const bool gives_way = hero.in_own_body() && is_any_of<sunduk, barrel, obelisk, totem>(object);
    if (!gives_way && !is_any_of<luck>(object)) dead_end_.set(object.pos, true);
  }
}

void route_map::spread() {
  std::multimap<int, tile> frontier{{0, start_}};
  cost_.set(start_, 0);
  while (!frontier.empty()) {
    const auto [so_far, here] = *frontier.begin();
    frontier.erase(frontier.begin());
    for (const vec2 way : side::clockwise) {
      const tile next = here.beside(way);
      // A cost is final once set: the toll belongs to the tile entered, so the cheapest neighbour,
      // taken first, gives the least.
      if (!next.inside_ring() || level_.walls[next] || cost_[next]) continue;
      const int cost = so_far + 1 + toll_[next];
      cost_.set(next, cost);
      came_from_.set(next, here);
      if (!dead_end_[next]) frontier.emplace(cost, next);
    }
  }
}

std::vector<tile> route_map::first_leg(tile goal) const {
  std::vector<tile> leg;
  for (tile at = goal; cost_[at] && at != start_; at = came_from_[at]) {
    // The walk runs backwards, so each blocked tile drops what lies beyond it. On a way A B C D
    // with B and D blocked, A B remains.
    if (level_.grid.blocked(at.centre())) leg.clear();
    leg.push_back(at);
  }
  std::ranges::reverse(leg);
  return leg;
}

}  // namespace mirefall
