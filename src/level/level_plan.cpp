/*
 * Draws whole levels at random until one passes the walking test. Each attempt carves a fresh
 * maze, puts down the hero and the hatch, then scatters or cuts in the rest of the recipe, keeping
 * walls, pieces and taken tiles in step. The order counts: carriers are picked from pieces already
 * listed, and the test floods from the first piece, the hero. A failed attempt is thrown away
 * whole, not mended.
 */
#include "level/level_plan.h"

#include <algorithm>
#include <utility>

#include "level/maze.h"

namespace mirefall {
namespace {

constexpr int levels_per_boss = 5;

bool is_dungeon_object(piece what) {
  return what != piece::player && what != piece::enemy1 && what != piece::boss && what != piece::lovushka &&
         what != piece::razboy_metka;
}

// The walking test counts their tiles as walls, so one that plugs the only corridor fails the
// plan.
bool blocks_for_good(piece what) {
  return what == piece::shop || what == piece::chasha || what == piece::sunduk2 ||
         what == piece::sunduk_prize || what == piece::obelisk_quest;
}

tile_map<bool> flood(tile from, const tile_map<bool>& closed) {
  tile_map<bool> reached;
  for (std::vector<tile> frontier{from}; !frontier.empty();) {
    const tile at = frontier.back();
    frontier.pop_back();
    // Several neighbours may push the same tile, so the reached test drops repeats and lets the
    // loop end. The bounds test has to come before the lookups.
    if (!at.in_maze() || closed[at] || reached[at]) continue;
    reached.set(at, true);
    for (const vec2 way : side::clockwise) frontier.push_back(at.beside(way));
  }
  return reached;
}

/// One attempt at a level.
class planner {
 public:
  explicit planner(random_source& dice) : dice_(dice), plan_{maze_draw(maze_create(dice), dice)} {}

  level_plan follow(const level_recipe& recipe) && {
    place_hero_and_hatch();
    scatter(piece::sunduk, recipe.chests);
    scatter(piece::bochka, recipe.barrels);
    scatter(piece::bochka_quest, recipe.quest_barrels);
    scatter(piece::enemy1, recipe.monsters);
    fill_niches(recipe);
    scatter(piece::obelisk, recipe.obelisks);
    scatter(piece::chasha, recipe.chalices);
    scatter(piece::shop, recipe.merchants);
    scatter(piece::lovushka, recipe.traps);
    scatter(piece::totem, recipe.totems);
    scatter(piece::boss, recipe.bosses);
    return std::move(plan_);
  }

 private:
  int roll(count_range count) { return dice_.integer(count.least, count.most); }

  template <class Test>
  tile random_tile(Test qualifies) {
    // Draws until a tile qualifies, so a recipe that leaves no such tile would loop forever.
    for (;;) {
      if (const tile at = dice_.pick(every_tile); qualifies(at)) return at;
    }
  }

  void put(piece what, tile at) {
    plan_.put(what, at);
    if (what == piece::player || is_dungeon_object(what)) taken_.set(at, true);
  }

  /// Monsters and traps take up no room here, so that anything may be placed on top of them.
  tile place_object(piece what) {
    const tile at = random_tile([&](tile t) { return !plan_.walls[t] && !taken_[t]; });
    put(what, at);
    return at;
  }

  /// The two may stand side by side, but nothing that is scattered later stands beside either.
  void place_hero_and_hatch() {
    const tile hero = place_object(piece::player);
    const tile hatch = place_object(piece::luck);
    for (const vec2 way : side::clockwise) {
      taken_.set(hero.beside(way), true);
      taken_.set(hatch.beside(way), true);
    }
  }

  void scatter(piece what, count_range count) {
    for (int left = roll(count); left > 0; --left) place_object(what);
  }

  void fill_niches(const level_recipe& recipe) {
    // Rolled once and used twice: a roll of 2 cuts two chest niches and picks two monsters, on top
    // of the recipe's own carriers.
    const int key_chests = roll(recipe.key_chests);
    put_in_niches(piece::sunduk2, key_chests);
    put_in_niches(piece::sunduk_prize, recipe.locked_prize ? 1 : 0);
    put_in_niches(piece::obelisk_quest, recipe.sockets);
    put_in_niches(piece::zabluda, recipe.lost_ones);
    put_in_niches(piece::razboy_metka, recipe.ambush_spots);
    choose_carriers(piece::enemy1, key_chests + recipe.carriers);
    choose_carriers(piece::sunduk, recipe.sockets);
  }

  void put_in_niches(piece what, int count) {
    // Each cut opens its tile before the next draw, so two niches cannot share one, and a wall
    // beside a fresh niche may come next.
    for (; count > 0; --count)
      put(what, random_tile([&](tile t) { return is_exposed_wall(plan_.walls, t); }));
  }

  void choose_carriers(piece among, int count) {
    while (count > 0) {
      placement& chosen = dice_.pick(plan_.pieces);
      // Only a piece not yet carrying lowers the count; a repeat is drawn again. With fewer such
      // pieces than asked for, this would not end.
      if (chosen.what == among && !std::exchange(chosen.carries, true)) --count;
    }
  }

  random_source& dice_;
  level_plan plan_;
  tile_map<bool> taken_;
};

}  // namespace

void level_plan::put(piece what, tile at) {
  pieces.push_back({what, at});
  // A reach of 1 clears the three by three block around the piece, while the ring test below keeps
  // the outer wall whole.
  const int reach = what == piece::chasha || what == piece::shop ? 1 : 0;
  for (int row = at.row - reach; row <= at.row + reach; ++row) {
    for (int column = at.column - reach; column <= at.column + reach; ++column) {
      if (const tile cleared{column, row}; cleared.inside_ring()) walls.set(cleared, false);
    }
  }
}

int level_plan::count(piece what) const {
  return static_cast<int>(std::ranges::count(pieces, what, &placement::what));
}

bool level_plan::winnable() const {
  tile_map<bool> closed = walls;
  for (const placement& placed : pieces) {
    if (blocks_for_good(placed.what)) closed.set(placed.at, true);
  }
  const tile_map<bool> reached = flood(pieces.front().at, closed);
  // A teleport or a blink may end on any floor, so not even an empty corner may be cut off.
  if (std::ranges::any_of(every_tile, [&](tile at) { return !closed[at] && !reached[at]; })) return false;
  // A piece on a closed tile is not reached itself, so each piece is judged by its neighbours, and
  // one reached side is enough.
  return std::ranges::all_of(pieces, [&](const placement& placed) {
    return std::ranges::any_of(side::clockwise, [&](vec2 way) { return reached[placed.at.beside(way)]; });
  });
}

// Depth 10 leaves remainder 0 and gets a boss, depth 12 leaves 2 and gets none. Traps are not set
// here, so they keep the recipe's default of 2 to 6.
level_recipe dungeon_recipe(int dunge) {
  return {.chests = {10, 20},
          .barrels = {5, 10},
          .monsters = {30, 40},
          .key_chests = {0, 3},
          .obelisks = {0, 3},
          .chalices = {0, 2},
          .merchants = {1, 3},
          .totems = {0, 1},
          .bosses = dunge % levels_per_boss == 0 ? 1 : 0};
}

level_plan plan_level(const level_recipe& recipe, random_source& dice) {
  for (;;) {
    if (level_plan plan = planner{dice}.follow(recipe); plan.winnable()) return plan;
  }
}

}  // namespace mirefall
