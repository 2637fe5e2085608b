/*
 * Runs the lid, the loot and the fading of three kinds of chest. Each kind decides in use()
 * whether it opens and what it drops, while the shared on_step asks emptied() and fades the chest
 * once that is true. The frame holds the state, and an open lid bars further use. The reward chest
 * closes its lid again between potions, so it is used several times.
 */
#include "dungeon/sunduk.h"

#include "core/arithmetic.h"
#include "dungeon/challenges.h"
#include "dungeon/loot.h"
#include "hero/hud.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {

void chest::open_lid() {
  frame = chest_open;
  hero().lock_for_container();
  play(sound::sunduk);
}

void chest::refuse() const { text_up(*this, phrase{"CLOSED", "ЗАПЕРТО"}); }

void chest::on_step() {
  dungeon_object::on_step();
  // Virtual: for most chests an open lid is enough, but the reward chest has to stay while potions
  // are left.
  if (!emptied()) return;
  stage().scatter(presets().sunduk, pos, {21, 16}, 5);
  if (approach(look.alpha, 0, 0.05)) destroy();
}

sunduk::sunduk() : chest(sprite::sunduk, {}) {}

void sunduk::use() {
  open_lid();
  if (stage().in_scene(scene::mazeroom)) {
    drop_loot(*this, chest_loot);
  } else if (stage().challenge() == challenge_treasure_search) {
    drop_treasure(*this);
  } else if (kristall) {
    drop_crystal(*this);
  }
}

sunduk2::sunduk2() : chest(sprite::sunduk2, {.not_held = false}) {}

// A hero who is held may rattle the lock, but not turn a key in it.
bool sunduk2::usable() const { return chest::usable() && (global().key <= 0 || !hero().go); }

void sunduk2::on_press() {
  // The guide is asked last, so a tap meant for a window or a bar does not bring it up.
  if (stage().modal() || on_a_bar(stage().finger()) || stage().show_guide(chain_locked_chest)) return;
  chest::on_press();
}

void sunduk2::use() {
  if (global().key <= 0) return refuse();
  --global().key;
  open_lid();
  if (stage().in_scene(scene::mazeroom)) drop_equipment(*this);
}

sunduk_prize::sunduk_prize() : chest(sprite::sunduk_prize, {.not_held = false, .seen_with = no_spell}) {}

const challenge_prize& sunduk_prize::prize() const { return row_of(global().challengeselect).prize; }

void sunduk_prize::on_create() {
  chest::on_create();
  global().gold += prize().gold;
  global().point += prize().point;
  if (prize().locked) frame = chest_locked;
}

bool sunduk_prize::emptied() const { return prizes_given_ == prize().potions.size(); }

void sunduk_prize::use() {
  if (frame == chest_locked) return try_keys();
  open_lid();
  // The count is the index of the next potion and goes up after the read. With three potions, the
  // third opening takes index 2 and leaves the count at 3, which makes the chest emptied.
  drop_item(*this, prize().potions.at(prizes_given_++));
  // The timer closes the lid after 30 frames for the next use. After the last potion it is not
  // started, so the lid stays open during the fade.
  if (!emptied()) start(timer::first_own, lid_open_frames);
}

void sunduk_prize::try_keys() {
  if (global().key != keys_needed) return refuse();
  global().key = 0;
  // The next use now opens the lid instead of asking for keys.
  frame = chest_closed;
  level().enemycol = maze_ctrl::prize_unlocked;
}

}  // namespace mirefall
