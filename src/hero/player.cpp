/*
 * Runs the hero's frame and his timers. Each frame moves the exchange of blows on, then plays his
 * effect, looks for his death, and only then deals with the world around him. The timers carry the
 * exchange between frames by setting the flags that the next frame reads. A strike that moves
 * someone away, or a revival, cuts the frame short.
 */
#include "hero/player.h"

#include <array>

#include "dungeon/loot.h"
#include "enemies/enemy.h"
#include "hero/status.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"
#include "spells/projectiles.h"

namespace mirefall {
namespace {

constexpr int container_lock_frames = 10;
constexpr int late_achievement_delay = 4 * frames_per_second;

constexpr double archer_range = 250;
/// An archer whose box is no further than this from the hero's holds its fire.
constexpr double archer_least_gap = 80;

bool can_shoot(const enemy& archer) {
  return archer.is_archer() && !archer.dead && archer.hp > 0 && archer.eff == cond_normal &&
         !archer.has(e_strah);
}

}  // namespace

void player::on_create() {
  picture = &class_sprite();
  fixed_box = box::hero;
  depth = -pos.y;
  stage().view().target = *this;
  stage().view().anchor = hero_anchor;
  mark_on_map();
  record_class();
  start(timer::late_achievements, late_achievement_delay);
}

void player::on_timer(int which) {
  switch (which) {
    case timer::container_lock:
      press = false;
      return;
    case timer::recoil:
      return end_recoil();
    case timer::effect_ends:
      return end_effect();
    // The turn passes to the monster here, but the blow itself falls in `on_step`.
    case timer::enemy_strikes:
      press = false;
      hod = hod_enemy;
      attack = true;
      return;
    case timer::next_side:
      return pass_to_next_side();
    case timer::late_achievements:
      return award_late_achievements();
    case timer::lost_one_returns:
      go = false;
      return return_to_figure();
    default:
      return;
  }
}

void player::on_step() {
  watch_charge();
  notice_fight_end();
  // One nearer than what stands at the same height, so he is drawn over it.
  depth = -pos.y - 1;
  if (!stop) scan_sides();
  if (strike_is_due() && !take_strike()) return;
  // Before `check_death`, so that the refill of a new level comes before death is looked for.
  run_effect();
  stir_aura();
  if (!check_death()) return;

  rect surroundings = stage().view().area();
  surroundings.left -= tile_size;
  stage().wake_within(surroundings);

  stage().audio.loop(sound::go, level().pth);
  // Tested in every frame, so a weapon put on while the status lasts falls too.
  if (has_status(stage(), effect_perelom)) drop_weapon();
  provoke_archers();
  if (priziv == body_zabluda) watch_for_hatch();
}

void player::on_path_end() {
  level().pth = false;
  mark_on_map();
}

void player::mark_on_map() {
  // The old tile first: if he has not left it, the second mark must win.
  if (marked_tile_) level().dmap.set(*marked_tile_, dmap_path);
  marked_tile_ = tile::at(pos);
  level().dmap.set(*marked_tile_, dmap_player);
}

// Finds this class in the list or enters it in the first empty place. If neither happens, the
// places are full of other classes, and this one completes the set.
void player::record_class() {
  for (int k = 1; k < class_count; ++k) {
    hero_class& played = global().ch[k];
    if (played == global().char_) return;
    if (played != no_class) continue;
    played = global().char_;
    return stage().saves.write_progress(progress_part::classes_played);
  }
  played_every_class_ = true;
}

void player::award_late_achievements() {
  constexpr std::array by_difficulty{achiv_newcomer, achiv_master, achiv_expert};
  if (played_every_class_) stage().unlock(achiv_circle_heroes);
  if (global().dunge == levels_per_dungeon) stage().unlock(by_difficulty.at(global().difficulty));
}

void player::provoke_archers() {
  if (!in_plain_sight() || !level().archers_may_shoot()) return;
  for (const vec2 way : {side::right, side::left, side::down, side::up}) {
    // The nearest monster of any sort is taken, so one that cannot shoot shields him from an
    // archer behind it.
    enemy* archer = stage().nearest<enemy>(pos, [&](const enemy& monster) {
      return monster.bounds().crossed_by(pos, pos + way * archer_range) && !monster.is_boss();
    });
    if (archer == nullptr || !can_shoot(*archer) || gap(bounds(), archer->bounds()) <= archer_least_gap)
      continue;

    // The archer's place moved onto the hero's own line: from (100, 100), an archer at (300, 110)
    // is tested at (300, 100).
    const vec2 abreast = way.y == 0 ? vec2{archer->pos.x, pos.y} : vec2{pos.x, archer->pos.y};
    if (level().wall_between(pos, abreast)) continue;
    level().stop_hero();
    shoot_arrow(*archer);
    // Leave to shoot was asked once, before the loop, so archers on several sides may fire in the
    // same frame.
    level().mark_archer_shot();
  }
}

void player::lock_for_container() {
  press = true;
  start(timer::container_lock, container_lock_frames);
}

// Health may fall below zero here; death is left to `check_death` in his frame.
void player::hurt(double amount, text_colours colours, std::string_view label) {
  global().hp -= amount;
  show_damage(*this, amount, colours, label);
}

void player::drop_weapon() {
  const item_stack weapon = global().items.take(place::ekip(ekip_weapon));
  if (weapon.empty()) return;
  // After the weapon is out of its place, so that the maxima are reckoned without it.
  global().update_maxima();
  drop_at_feet(*this, weapon);
}

}  // namespace mirefall
