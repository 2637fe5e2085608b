/*
 * Springs on the hero when his box first covers the trap's centre, and rearms once he has left. A
 * sprung trap is either dodged or costs health, with one chance in three of a status as well. The
 * dungeon's setting selects the row that gives both picture and status. The trap also keeps its
 * tile on the map up to date and removes itself when a challenge is won.
 */
#include "dungeon/lovushka.h"

#include "hero/feedback.h"
#include "hero/player.h"
#include "hero/status.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

struct trap_row {
  const sprite_sheet* picture = nullptr;
  status_kind status = effect_fire;
  int most_kills = 0;  ///< The longest that the status lasts.
};

constexpr one_based<trap_row, dungeon_count> traps{{{
    {&sprite::lovushka, effect_fire, 4},
    {&sprite::lovushka3, effect_poison, 3},
    {&sprite::lovushka2, effect_blood, 4},
}}};

/// The hero dodges unless a roll up to this beats a roll between 0 and his agility, which may lie below 0.
constexpr int trap_quickness = 20;
constexpr int least_damage = 3;
constexpr int most_damage = 6;

}  // namespace

void lovushka::on_create() {
  picture = traps[global().setting()].picture;
  frame_speed = 0.2;
  fixed_box = box::whole_tile;
  depth = layer::ground;
}

void lovushka::on_step() {
  // While he is in another body sprung_ keeps its value, so a hero who returns to the tile he left
  // from does not spring it again.
  if (hero().in_own_body()) {
    const bool stood_on = hero().bounds().contains(pos);
    if (stood_on && !sprung_) spring();
    sprung_ = stood_on;
  }

  const bool challenge_won = stage().in_scene(scene::challenge) && level().enemycol < 0;
  if (challenge_won) {
    // The tile becomes path before the trap goes, or the map would go on showing a trap there.
    level().dmap.set(pos, dmap_path);
    destroy();
  } else if (near_hero()) {
    level().dmap.set(pos, dmap_lovushka);
  }
}

void lovushka::spring() {
  if (dodged()) {
    text_up(*this, phrase{"SAVE", "СПАС"});
    return;
  }
  const int damage = dice().integer(least_damage, most_damage);
  if (dice().one_in(3)) afflict();
  global().hp -= damage;
  show_damage(*this, damage);
}

bool lovushka::dodged() const {
  // Equal rolls count as a dodge. With agility 0 only a 0 on the other side saves him, 1 case in
  // 21; with agility 10 it is 66 in 231, or 2 in 7.
  const int nimbleness = dice().integer(0, global().agility());
  return nimbleness >= dice().integer(0, trap_quickness) || global().knows(vor_traps_detection);
}

void lovushka::afflict() const {
  const trap_row& trap = traps[global().setting()];
  give_status(stage(), trap.status, dice().integer(1, trap.most_kills));
  if (trap.status == effect_fire) show_impact(hero(), presets().fireballudar);
  if (trap.status == effect_poison) show_poison(hero());
}

}  // namespace mirefall
