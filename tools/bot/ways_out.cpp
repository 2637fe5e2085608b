#include "bot/ways_out.h"

#include "bot/bot.h"
#include "bot/sight.h"
#include "dungeon/item_find.h"
#include "frontend/difficulty_panel.h"
#include "frontend/dungeon_panel.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "screens/gui_pause.h"

namespace mirefall {
namespace {

/// In frames: longer than any wait of the game's own, a door, a reel or a fading sign.
constexpr std::int64_t patience = std::int64_t{30} * frames_per_second;
/// In frames: long enough for a window to open or close.
constexpr int window_delay = 10;

void mix(std::size_t& seed, double value) {
  seed ^= std::hash<double>{}(value) + 0x9e3779b97f4a7c15U + (seed << 6U) + (seed >> 2U);
}

/// What a player would see change: the scene and the window in front, where everything awake stands, the
/// hero's counts and, in a level, the flags of his fight.
std::size_t state_of(game_world& stage) {
  std::size_t seed = 0;
  mix(seed, static_cast<int>(stage.current_scene()));
  if (const window* front = frontmost_window(stage))
    mix(seed, static_cast<double>(std::hash<std::string_view>{}(front->kind())));
  int awake = 0;
  for (const entity& thing : stage.all<entity>()) {
    mix(seed, thing.pos.x);
    mix(seed, thing.pos.y);
    ++awake;
  }
  mix(seed, awake);
  const global_controll& hero = stage.global;
  for (const double count : {hero.hp, hero.mana, hero.ex}) mix(seed, count);
  for (const int count : {hero.gold, hero.key, hero.killer, hero.dunge, hero.level,
                          static_cast<int>(hero.difficulty), static_cast<int>(hero.dg)})
    mix(seed, count);
  if (!stage.in_dungeon()) return seed;
  const player& body = hero_of(stage);
  for (const bool flag : {body.boy, body.stop, body.attack, body.press, body.go, level_of(stage).pth})
    mix(seed, flag);
  for (const int code :
       {static_cast<int>(body.hod), static_cast<int>(body.spell), static_cast<int>(body.priziv)})
    mix(seed, code);
  return seed;
}

bool pause_and_resume(bot& me) {
  if (!me.stage.in_dungeon() || me.stage.modal()) return false;
  me.finger.tap(slot::pause_zone.centre());
  me.finger.wait(window_delay);
  if (const auto* pause = me.stage.first<gui_pause>()) me.finger.tap(*pause, gui_pause::resume_zone);
  me.finger.wait(window_delay);
  return true;
}

/// A panel's own way on: a difficulty that cannot be changed is taken as it is.
bool take_offer(bot& me) {
  const window* front = frontmost_window(me.stage);
  if (const auto* panel = dynamic_cast<const difficulty_panel*>(front)) {
    me.gives_up_run = me.global.dunge > 1;
    me.finger.tap(*panel, difficulty_panel::start_zone);
  } else if (const auto* info = dynamic_cast<const dunginfo*>(front); info != nullptr && info->grown()) {
    me.finger.tap(*info, dunginfo::start_zone);
  } else {
    return false;
  }
  me.finger.wait(window_delay);
  return true;
}

/// In this game the key closes no window by itself: it leaves the scene, and the windows with it.
bool back_key(bot& me) {
  const bool leads_away = me.stage.in_scene(scene::mazeroom) || me.stage.in_scene(scene::map) ||
                          me.stage.in_scene(scene::charselect);
  if (!leads_away || !me.stage.modal()) return false;
  me.finger.back();
  me.finger.wait(window_delay);
  return true;
}

bool take(bot& me, way_out way) {
  switch (way) {
    case way_out::step_aside:
      return false;  // Only where a round waits, which the bot sees for itself.
    case way_out::floor_tap:
      return me.stage.in_dungeon() && !me.stage.modal() && tap_bare_floor(me);
    case way_out::pause_and_resume:
      return pause_and_resume(me);
    case way_out::offer:
      return take_offer(me);
    case way_out::back_key:
      return back_key(me);
  }
  return false;
}

}  // namespace

void note(bot& me, way_out way) { ++me.ways_out.at(static_cast<std::size_t>(way)); }

bool tap_bare_floor(bot& me) {
  const maze_ctrl& level = level_of(me.stage);
  const vec2 hero = hero_of(me.stage).pos;
  std::optional<vec2> nearest;
  for (const tile at : every_tile) {
    const vec2 point = at.centre() + bare_floor;
    const bool bare = level.free_tile(at.centre()) && me.stage.at_point<item_find>(point) == nullptr;
    if (bare && in_sight(me.stage, point) && (!nearest || distance(point, hero) < distance(*nearest, hero)))
      nearest = point;
  }
  if (!nearest) return false;
  me.finger.tap(me.finger.in_view(*nearest));
  me.finger.wait(fresh_walk);
  return true;
}

bool stall_watch::try_way_out(bot& me) {
  const std::int64_t now = me.stage.frame_number();
  if (news(me) || now - last_news_ < patience) return false;
  last_news_ = now;
  for (std::size_t tried = 0; tried < way_out_names.size(); ++tried) {
    const auto way = static_cast<way_out>(std::exchange(next_way_, (next_way_ + 1) % way_out_names.size()));
    if (take(me, way)) {
      note(me, way);
      seen_.clear();
      return true;
    }
  }
  return false;
}

bool stall_watch::news(bot& me) {
  if (std::exchange(kills_, me.global.killer) != me.global.killer) seen_.clear();
  if (!seen_.insert(state_of(me.stage)).second) return false;
  last_news_ = me.stage.frame_number();
  return true;
}

}  // namespace mirefall
