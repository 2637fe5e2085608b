#include "bot/ways_out.h"

#include "bot/bot.h"
#include "bot/menus.h"
#include "bot/sight.h"
#include "dungeon/item_find.h"
#include "frontend/difficulty_panel.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "screens/gui_pause.h"

namespace mirefall {
namespace {

/// In frames: longer than any wait of the game's own, a door, a reel or a fading sign.
constexpr std::int64_t patience = std::int64_t{30} * frames_per_second;
/// In frames: how long each way waits for a moment in which it fits.
constexpr std::int64_t patience_per_way = std::int64_t{10} * frames_per_second;
/// The ways that it tries when nothing new happens, round after round. The back key is none of them: it
/// closes no window, but leaves the scene with its windows, and a level with all that the hero won in it. A
/// state that only the back key leaves is one in which the game sticks.
constexpr std::array in_turn{way_out::floor_tap, way_out::step_aside, way_out::pause_and_resume,
                             way_out::offer};
/// In frames: long enough for a window to open or close.
constexpr int window_delay = 10;

void mix(std::size_t& seed, double value) {
  seed ^= std::hash<double>{}(value) + 0x9e3779b97f4a7c15U + (seed << 6U) + (seed >> 2U);
}

template <class Kind>
void mix_places(std::size_t& seed, game_world& stage) {
  int awake = 0;
  for (const Kind& thing : stage.all<Kind>()) {
    mix(seed, thing.pos.x);
    mix(seed, thing.pos.y);
    ++awake;
  }
  mix(seed, awake);
}

bool pause_and_resume(bot& me) {
  if (!me.stage.in_dungeon() || me.stage.modal()) return false;
  me.finger.tap(slot::pause_zone.centre());
  me.finger.wait(window_delay);
  if (const auto* pause = me.stage.first<gui_pause>()) me.finger.tap(*pause, gui_pause::resume_zone);
  me.finger.wait(window_delay);
  return true;
}

/// A difficulty panel's own way on: the difficulty as it stands.
bool take_offer(bot& me) {
  const auto* panel = dynamic_cast<const difficulty_panel*>(frontmost_window(me.stage));
  if (panel == nullptr) return false;
  start_as_it_stands(me, *panel);
  return true;
}

/// Each step ends before the fresh walk does, so that a scan starts again on the tile where it ends.
bool step_aside_and_back(bot& me) {
  const auto aside = level_of(me.stage).free_tile_beside_hero();
  if (!aside) return false;
  const vec2 back = hero_of(me.stage).pos;
  for (const vec2 step : {*aside, back}) {
    me.finger.tap(me.finger.in_view(step + bare_floor));
    me.finger.wait(fresh_walk);
  }
  return true;
}

}  // namespace

bool take(bot& me, way_out way) {
  const bool in_level = me.stage.in_dungeon() && !me.stage.modal();
  switch (way) {
    case way_out::step_aside:
      return in_level && step_aside_and_back(me);
    case way_out::floor_tap:
      return in_level && tap_bare_floor(me);
    case way_out::pause_and_resume:
      return pause_and_resume(me);
    case way_out::offer:
      return take_offer(me);
  }
  return false;
}

std::size_t state_of(game_world& stage) {
  std::size_t seed = 0;
  mix(seed, static_cast<int>(stage.current_scene()));
  if (const window* front = frontmost_window(stage))
    mix(seed, static_cast<double>(std::hash<std::string_view>{}(front->kind())));
  const global_controll& hero = stage.global;
  for (const double count : {hero.hp, hero.mana, hero.ex}) mix(seed, count);
  for (const int count : {hero.gold, hero.key, hero.killer, hero.dunge, hero.level,
                          static_cast<int>(hero.difficulty), static_cast<int>(hero.dg)})
    mix(seed, count);
  if (!stage.in_dungeon()) {
    mix_places<window>(seed, stage);
    return seed;
  }
  mix_places<entity>(seed, stage);
  const player& body = hero_of(stage);
  for (const bool flag : {body.boy, body.stop, body.attack, body.press, body.go, level_of(stage).pth})
    mix(seed, flag);
  for (const int code :
       {static_cast<int>(body.hod), static_cast<int>(body.spell), static_cast<int>(body.priziv)})
    mix(seed, code);
  return seed;
}

void note(bot& me, way_out way) { ++me.ways_out.at(static_cast<std::size_t>(way)); }

bool tap_bare_floor(bot& me) {
  const maze_ctrl& level = level_of(me.stage);
  const vec2 hero = hero_of(me.stage).pos;
  // Walkable first, then nearest. A tap out of his reach walks him nowhere, but it still starts a waiting
  // round again, so it is the last resort and not out of the question.
  std::optional<std::pair<bool, double>> best_rank;
  std::optional<vec2> best;
  for (const tile at : every_tile) {
    const vec2 point = at.centre() + bare_floor;
    const bool bare = level.free_tile(at.centre()) && me.stage.at_point<item_find>(point) == nullptr;
    if (!bare || !in_sight(me.stage, point)) continue;
    const std::pair rank{!level.grid.route(hero, at.centre()), distance(at.centre(), hero)};
    if (!best_rank || rank < *best_rank) {
      best_rank = rank;
      best = point;
    }
  }
  if (!best) return false;
  me.finger.tap(me.finger.in_view(*best));
  me.finger.wait(fresh_walk);
  return true;
}

bool stall_watch::try_way_out(bot& me) {
  const std::int64_t now = me.stage.frame_number();
  if (news(me)) {
    waiting_way_.reset();
    return false;
  }
  if (!waiting_way_ && now - last_news_ < patience) return false;
  // A way that does not fit at once may fit in a moment, as a loop of windows comes round.
  if (!waiting_way_ || now - waiting_since_ > patience_per_way) {
    waiting_way_ = in_turn.at(std::exchange(next_way_, (next_way_ + 1) % in_turn.size()));
    waiting_since_ = now;
  }
  if (!take(me, *waiting_way_)) return false;
  note(me, *std::exchange(waiting_way_, std::nullopt));
  seen_.clear();
  last_news_ = me.stage.frame_number();
  return true;
}

bool stall_watch::news(bot& me) {
  if (std::exchange(kills_, me.global.killer) != me.global.killer) seen_.clear();
  if (!seen_.insert(state_of(me.stage)).second) return false;
  last_news_ = me.stage.frame_number();
  return true;
}

}  // namespace mirefall
