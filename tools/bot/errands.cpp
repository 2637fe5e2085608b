#include "bot/errands.h"

#include "bot/bot.h"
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

namespace mirefall {
namespace {

/// There is no end to those that come out of an ambush.
bool lurks(game_world& stage, const enemy& foe) {
  const auto under_it = [&](const entity& spot) { return spot.pos == foe.home(); };
  return stage.all_with_sleepers<razboy_metka>().find(under_it) != nullptr;
}

bool wanted(bot& me, const enemy& foe) {
  if (level_of(me.stage).enemycol <= 0 || lurks(me.stage, foe)) return false;
  if (me.stage.challenge() == no_challenge || foe.key) return true;
  const challenge_goal goal = row_of(me.stage.challenge()).goal;
  return goal == challenge_goal::kill_all || goal == challenge_goal::lead_out_lost_ones;
}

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
  if (!object.usable() || is_any_of<luck>(object)) return false;
  if (is_any_of<shop>(object)) return !me.done(visit_to(object));
  if (is_any_of<sunduk2>(object)) return me.global.key > 0;
  if (is_any_of<sunduk_prize>(object))
    return object.frame != chest_locked || me.global.key == sunduk_prize::keys_needed;
  if (is_any_of<obelisk_quest>(object))
    return level_of(me.stage).kristall.at(object.frame) == crystal_carried;
  if (is_any_of<zabluda>(object)) return way_is_safe(me);
  const auto* chalice = dynamic_cast<const chasha*>(&object);
  return chalice == nullptr || thirsts_for(me, *chalice);
}

}  // namespace

const entity* next_errand(bot& me, const route_map& routes) {
  const entity* nearest = nullptr;
  int least_cost = 0;
  const auto consider = [&](const entity& thing) {
    const std::optional<int> cost = routes.cost_to(tile::at(thing.pos));
    if (!cost || (nearest != nullptr && *cost >= least_cost)) return;
    nearest = &thing;
    least_cost = *cost;
  };
  for (const bag_find& item : me.stage.all_with_sleepers<bag_find>()) {
    if (item.up) consider(item);
  }
  for (const dungeon_object& object : me.stage.all_with_sleepers<dungeon_object>()) {
    if (wanted(me, object)) consider(object);
  }
  for (const enemy& foe : me.stage.all_with_sleepers<enemy>()) {
    if (wanted(me, foe)) consider(foe);
  }
  return nearest;
}

std::string visit_to(const entity& host) {
  return "visit " + std::to_string(rounded(host.pos.x)) + " " + std::to_string(rounded(host.pos.y));
}

}  // namespace mirefall
