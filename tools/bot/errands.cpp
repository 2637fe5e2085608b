/*
 * Decides where the hero walks next in a level. next_errand takes the hatch as its answer until
 * something better turns up, then offers items, objects and monsters to one rule that keeps the
 * cheapest to reach. The two wanted functions decide what is offered, and the one for objects
 * leans on the one for monsters through way_is_safe. An errand pairs a target with the tile to
 * stand on, which is the target's own except for a lost girl.
 */
#include "bot/errands.h"

#include <algorithm>

#include "bot/bot.h"
#include "bot/packing.h"
#include "bot/sight.h"
#include "dungeon/challenges.h"
#include "dungeon/chasha.h"
#include "dungeon/item_find.h"
#include "dungeon/luck.h"
#include "dungeon/obelisk_quest.h"
#include "dungeon/shop.h"
#include "dungeon/sunduk.h"
#include "dungeon/zabluda.h"
#include "enemies/enemy.h"
#include "enemies/razboy_metka.h"
#include "hero/effect_bolvan.h"
#include "hero/player.h"

namespace mirefall {
namespace {

/// There is no end to those that come out of an ambush.
bool lurks(game_world& stage, const enemy& foe) {
  // The monster's home is compared, not its present place, so one that has walked away from the
  // spot still matches.
  const auto under_it = [&](const entity& spot) { return spot.pos == foe.home(); };
  return stage.all_with_sleepers<razboy_metka>().find(under_it) != nullptr;
}

/// Wounded and out of potions, it fights only what stands between it and the hatch.
bool spent(const hero_state& hero) {
  // Both must hold: at 49 of 100 health with an empty quick slot he is spent, at 50 he is not.
  return hero.hp < hero.maxhp / 2 && hero.items[place::quick(for_health)].empty();
}

// In an ordinary level a boss is wanted whatever the hero's health, other monsters only until he
// is spent. In a challenge his health does not count: key carriers are wanted, and the rest only
// where the goal calls for it. The first test overrides all this.
bool wanted(bot& me, const enemy& foe) {
  if (level_of(me.stage).enemycol <= 0 || lurks(me.stage, foe)) return false;
  if (me.stage.challenge() == no_challenge) return foe.is_boss() || !spent(me.global);
  if (foe.key) return true;
  const challenge_goal goal = row_of(me.stage.challenge()).goal;
  return goal == challenge_goal::kill_all || goal == challenge_goal::lead_out_lost_ones;
}

// Safe means that no monster is wanted, not that none is left. For a spent hero in an ordinary
// level, only a boss can make the way unsafe.
bool way_is_safe(bot& me) {
  return me.stage.all_with_sleepers<enemy>().find([&](const enemy& foe) { return wanted(me, foe); }) ==
         nullptr;
}

/// A chalice is saved for when it is needed, or for last.
bool thirsts_for(bot& me, const chasha& chalice) {
  const hero_state& hero = me.global;
  return way_is_safe(me) ||
         (chalice.frame == chasha_hp ? hero.hp < hero.maxhp / 2 : hero.mana < hero.maxmana / 2);
}

bool wanted(bot& me, const dungeon_object& object) {
  // The hatch is left out because next_errand already holds it as the fallback.
  if (!object.usable() || is_any_of<luck>(object)) return false;
  if (is_any_of<shop>(object)) return !me.done(visit_to(object));
  if (is_any_of<sunduk2>(object)) return me.global.key > 0;
  if (is_any_of<sunduk_prize>(object))
    return object.frame != chest_locked || me.global.key == sunduk_prize::keys_needed;
  if (is_any_of<obelisk_quest>(object))
    return level_of(me.stage).kristall.at(object.frame) == crystal_carried;
  if (is_any_of<zabluda>(object)) return way_is_safe(me);
  const auto* chalice = dynamic_cast<const chasha*>(&object);
  // A usable object that none of the rules above names, and that is no chalice, is wanted as it
  // is.
  return chalice == nullptr || thirsts_for(me, *chalice);
}

/// A tile from which a lost girl is in sight, and on which the waiting hero is not in her way.
std::optional<tile> lookout(game_world& stage, const route_map& routes, const entity& girl) {
  // The square reaches two and a half tiles each way from the girl, so it takes in tile centres up
  // to two tiles off.
  constexpr rect sight = rect::centred(5 * tile_size, 5 * tile_size);
  const path_grid& grid = level_of(stage).grid;
  const auto her_way = grid.route(girl.pos, stage.first<luck>()->pos);
  std::optional<tile> best;
  for (const tile at : every_tile) {
    const vec2 place = at.centre();
    // If she has no route to the hatch, no tile passes and the girl is not offered as an errand.
    if (!her_way || !sight.contains(place - girl.pos) || !routes.cost_to(at) || grid.blocked(place)) continue;
    if (std::ranges::count(*her_way, place) != 0) continue;
    if (!best || routes.cost_to(at) < routes.cost_to(*best)) best = at;
  }
  return best;
}

errand walk_to(const entity& target) { return {&target, tile::at(target.pos)}; }

}  // namespace

errand next_errand(bot& me, const route_map& routes) {
  // The hatch does not go through consider, so it is returned even when it cannot be reached, if
  // nothing else qualifies.
  errand nearest = walk_to(*me.stage.first<luck>());
  // A lost girl whose way is barred goes back to the hero. His figure answers no other body.
  const entity* figure = me.stage.all_with_sleepers<effect_bolvan>().find([](const entity&) { return true; });
  // While he leads a lost girl, nothing else is weighed: it is the hatch, or his figure if the
  // hatch is cut off.
  if (figure != nullptr && hero_of(me.stage).priziv == body_zabluda)
    return routes.cost_to(nearest.spot) ? nearest : walk_to(*figure);

  std::optional<int> least_cost;
  const auto consider = [&](const errand& candidate) {
    const std::optional<int> cost = routes.cost_to(candidate.spot);
    // A tie keeps the earlier candidate: of costs 7, 4 and 4, the first 4 wins. A move dropped
    // after repeated refusals is passed over, which lets a dearer errand have its turn.
    if (!cost || (least_cost && cost >= least_cost) || me.dropped(errand_move(*candidate.target))) return;
    nearest = candidate;
    least_cost = cost;
  };
  for (const bag_find& item : me.stage.all_with_sleepers<bag_find>()) {
    if (item.up && !me.done(visit_to(item))) consider(walk_to(item));
  }
  for (const dungeon_object& object : me.stage.all_with_sleepers<dungeon_object>()) {
    if (!wanted(me, object)) continue;
    if (!is_any_of<zabluda>(object)) {
      consider(walk_to(object));
    } else if (const auto spot = lookout(me.stage, routes, object)) {
      consider({&object, *spot});
    }
  }
  for (const enemy& foe : me.stage.all_with_sleepers<enemy>()) {
    if (wanted(me, foe)) consider(walk_to(foe));
  }
  return nearest;
}

std::string errand_move(const entity& target) {
  // The position is part of the name, so dropping one errand leaves another of the same kind
  // elsewhere open.
  return named_at("errand " + std::string(target.kind()), target.pos);
}

std::string visit_to(const entity& host) { return named_at("visit", host.pos); }

}  // namespace mirefall
