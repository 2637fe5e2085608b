#include "bot/exploring.h"

#include "bot/bot.h"
#include "bot/errands.h"
#include "bot/fighting.h"
#include "bot/packing.h"
#include "bot/sight.h"
#include "bot/sorcery.h"
#include "bot/training.h"
#include "dungeon/item_find.h"
#include "dungeon/luck.h"
#include "dungeon/shop.h"
#include "dungeon/sunduk.h"
#include "dungeon/zabluda.h"
#include "enemies/enemy.h"
#include "hero/effect_bolvan.h"
#include "hero/hud_buttons.h"
#include "hero/player.h"
#include "screens/gui_locationmap.h"

namespace mirefall {
namespace {

/// In tiles: a walk that is worth opening the level map for.
constexpr std::size_t long_walk = 10;
constexpr int levels_between_pauses = 5;

bool takes_taps(bot& me) {
  const player& hero = hero_of(me.stage);
  const maze_ctrl& level = level_of(me.stage);
  return !hero.go && !hero.press && !level.pth && !level.running(maze_ctrl::timer::tap_lock);
}

/// Loot in the air and a prize chest between two gifts may yet give it something to do.
bool gifts_on_their_way(game_world& stage) {
  const auto rising = [](const item_find& pickup) {
    const auto* item = dynamic_cast<const bag_find*>(&pickup);
    return item == nullptr || !item->up;
  };
  const auto giving = [](const sunduk_prize& chest) { return !chest.usable(); };
  return stage.all<item_find>().find(rising) != nullptr || stage.all<sunduk_prize>().find(giving) != nullptr;
}

template <class Button>
bool open(bot& me) {
  me.finger.tap(*me.stage.first<Button>());
  return true;
}

/// True if there was something to do.
bool look_after_hero(bot& me) {
  const bool rests = me.global.dunge % levels_between_pauses == 1 && me.stage.in_scene(scene::mazeroom);
  if (me.once("pause") && (rests || due_on_world_map(me))) {
    me.finger.tap(slot::pause_zone.centre());
    return true;
  }
  if (bag_needs_tidying(me)) return open<gui_invbutton>(me);
  if (next_to_learn(me.global)) return open<gui_prokachbutton>(me);
  return mend_hero(me);
}

/// Taps as far along the way as it can see. What stands at its end it taps only from beside it, where the tap
/// fights or uses it: from afar, the tap would walk the hero up to it by the shortest way, across ambushes
/// and traps that this way passes by, and the next move could turn him back to this way, over and over.
void follow(bot& me, const std::vector<tile>& leg, const entity& goal) {
  const luck& hatch = *me.stage.first<luck>();
  std::optional<vec2> furthest;
  for (const tile step : leg) {
    const bool taken = level_of(me.stage).grid.blocked(step.centre());
    const vec2 point = step.centre() + (taken ? vec2{} : bare_floor);
    if (!in_sight(me.stage, point) || (taken && furthest)) break;
    if (taken || step.centre() != hatch.pos || &goal == &hatch) furthest = point;
  }
  if (furthest) me.finger.tap(me.finger.in_view(*furthest));
  me.finger.wait(2);
}

/// What lies under a merchant gets one try: from beside him, the tap is his.
void pick_up(bot& me, const entity& item) {
  if (me.stage.at_point<shop>(item.pos) != nullptr) me.once(visit_to(item));
  me.finger.tap(item);
}

void run_errand(bot& me) {
  const route_map routes(me.stage);
  const errand next = next_errand(me, routes);
  const entity& goal = *next.target;
  const std::vector<tile> leg = routes.first_leg(next.spot);
  const bool in_own_body = hero_of(me.stage).in_own_body();

  if (is_any_of<luck>(goal) && in_own_body && gifts_on_their_way(me.stage)) return me.finger.wait(5);
  me.begin_move(errand_move(goal));
  const bool buried = me.stage.at_point<enemy>(goal.pos) != nullptr;
  if (is_any_of<bag_find>(goal) && in_sight(me.stage, goal.pos) && !buried) return pick_up(me, goal);
  // A lost girl is taken from afar, and so is the hero back from a lost girl whose way to him is barred too,
  // by a tap on his figure.
  const bool answers_from_afar =
      is_any_of<zabluda>(goal) || (is_any_of<effect_bolvan>(goal) && in_sight(me.stage, goal.pos));
  // The hatch answers only from beside it.
  if (leg.empty()) {
    if (answers_from_afar) return me.finger.tap(goal);
    if (!step_off(me)) me.finger.wait();
    return;
  }
  if (leg.size() >= long_walk && in_own_body && me.once("travel"))
    return me.finger.tap(*me.stage.first<gui_map>());
  if (leg.size() == 1 && leg.back() == next.spot) {
    me.deeds.emplace(goal.kind());
    if (is_any_of<shop>(goal)) me.once(visit_to(goal));
  }
  follow(me, leg, goal);
}

}  // namespace

bool step_off(bot& me) {
  const auto spot = level_of(me.stage).free_tile_beside_hero();
  if (spot) me.finger.tap(me.finger.in_view(*spot + bare_floor));
  return spot.has_value();
}

void explore(bot& me) {
  if (!takes_taps(me)) return me.finger.wait();
  if (hero_of(me.stage).in_own_body() && look_after_hero(me)) return;
  if (!make_room_to_dismiss(me) && !arm_spell(me)) run_errand(me);
}

void answer(bot& me, const gui_locationmap& map) {
  if (!map.arrived()) return me.finger.wait();
  const route_map routes(me.stage);
  const std::vector<tile> leg = routes.first_leg(next_errand(me, routes).spot);
  if (leg.size() < 2) return me.finger.tap(map, gui_locationmap::close_zone);
  me.finger.tap(map.pos + gui_locationmap::hit_point(leg[leg.size() - 2]));
}

bool due_on_world_map(const bot& me) {
  const challenge_id pending = me.pending_challenge(me.global.setting());
  if (pending == no_challenge || !me.stage.in_scene(scene::mazeroom)) return false;
  const std::optional<hero_record> saved = me.stage.saves.read_slot(me.orders.of);
  return saved && me.global.char_ == me.orders.of && saved->chall[pending] == chall_open;
}

}  // namespace mirefall
