// The hero's death, and the bodies that he borrows. A body's death is never his own, and whatever befalls
// it, he comes back to his waiting figure with his own values.

#include "core/arithmetic.h"
#include "dungeon/banners.h"
#include "dungeon/loot.h"
#include "dungeon/luck.h"
#include "dungeon/zabluda.h"
#include "enemies/enemy.h"
#include "hero/effect_bolvan.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "hero/status.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

constexpr phrase thanks{"THANKS!", "СПАСИБО!"};

constexpr int revived_share = 50;

constexpr double summon_base_health = 30;
constexpr double lost_one_health = 50;

// In the necromancer's picture.
constexpr int skeleton_frame = 4;
constexpr int ghost_frame = 7;

}  // namespace

bool player::check_death() {
  // Nothing that dies after him, and no level that it brings, undoes the end of a run.
  if (fallen_ && stage().in_scene(scene::mazeroom)) global().hp = 0;

  if (global().hp > 0) {
    fallen_ = false;
  } else if (!in_own_body()) {
    lose_body();
  } else if (!fallen_ && rise_again()) {
    return false;
  } else {
    fall();
  }
  return true;
}

bool player::rise_again() {
  hero_state& slain = global();
  for (int k = 1; k <= spell_slots; ++k) {
    if (slain.special(k) == spec_rise_again && dice().one_in(3)) {
      slain.hp = percent(slain.maxhp, revived_share);
      return true;
    }
    if (slain.spell_in(k) == paladin_resurrection && slain.spells[k].spelllevel != resurrection_spent) {
      spawn<effect_wing>(pos, wing_revival);
      stage().scatter(presets().levelup, pos, {24, 16}, 20);
      slain.hp = percent(slain.maxhp, revived_share);
      slain.mana = percent(slain.maxmana, revived_share);
      slain.spells[k].spelllevel = resurrection_spent;
      return true;
    }
  }
  return false;
}

void player::fall() {
  boy = false;
  if (std::exchange(fallen_, true)) return;
  if (stage().in_scene(scene::challenge)) return level().fail_challenge();
  if (global().difficulty != easy) stage().saves.delete_slot(global().char_);
  spawn<game_over>(pos);
}

void player::summon(priziv_body body, vec2 at) {
  const double might = body == body_ghost ? global().en : global().en / 2;
  const double health = summon_base_health + 2 * might;
  enter_fighting_body(body, at, {.hp = health, .maxhp = health, .at = might, .df = might});
  spawn<enemy_create>(at);
  frame = body == body_ghost ? ghost_frame : skeleton_frame;
}

void player::possess(enemy& puppet) {
  const auto real = [](int value) { return static_cast<double>(value); };
  enter_fighting_body(
      body_puppet, puppet.home(),
      {.hp = real(puppet.hp), .maxhp = real(puppet.maxhp), .at = real(puppet.at), .df = real(puppet.df)});
  picture = &sprite::enemy1;
  frame = puppet.frame;
  // The key goes with the body and comes back with the monster, or drops where the body ends: a key
  // that vanished with it could leave a chest locked for good.
  puppet_key_ = puppet.key;
  puppet.vanish();
  mark_on_map();
}

void player::escort(vec2 at) {
  enter_body(body_zabluda, at);
  global().take_frail_body(lost_one_health);
  picture = &sprite::zabluda;
}

void player::enter_body(priziv_body body, vec2 at) {
  end_all_statuses(stage());
  const vec2 waiting_place = tile_centre(pos);
  move_to(at);
  figure_ = spawn<effect_bolvan>(waiting_place, class_sprite());
  priziv = body;
}

void player::enter_fighting_body(priziv_body body, vec2 at, const body_values& values) {
  enter_body(body, at);
  brs = brs_none;
  global().take_body(values);
  rebuild_temporary_changes(stage());
  restart_exchange();
}

void player::dismiss_body() {
  if (in_own_body() || running(timer::lost_one_returns)) return;
  const priziv_body left = priziv;
  const vec2 place = tile_centre(pos);
  const int likeness = frame;
  // As they stand, with what a curse has done to the body; his statuses end as he returns.
  const body_values values{global().hp, global().maxhp, global().at, global().df};
  return_to_figure();

  if (left == body_zabluda) {
    spawn<zabluda>(place);
    return;
  }
  restart_exchange();
  if (left != body_puppet) return;
  auto& freed = spawn<enemy>(place);
  freed.frame = likeness;
  freed.hp = rounded(values.hp);
  freed.maxhp = rounded(values.maxhp);
  freed.at = rounded(values.at);
  freed.df = rounded(values.df);
  freed.key = puppet_key_;
}

// By its death or by a level-up alike, he comes back to his figure, not to the body's tile: every end of a
// body takes him back the one way, to where he stood.
void player::lose_body() {
  if (in_own_body()) return;
  if (priziv == body_puppet) {
    // The monster that it was is gone, and the level must not wait for it or its key.
    if (level().enemycol > 0) --level().enemycol;
    if (puppet_key_) drop_carried(*this);
  }
  if (running(timer::lost_one_returns)) go = false;
  cancel(timer::lost_one_returns);
  return_to_figure();
  restart_exchange();
}

void player::return_to_figure() {
  end_all_statuses(stage());
  if (std::exchange(priziv, body_hero) == body_zabluda) {
    global().leave_frail_body();
  } else {
    global().leave_body();
    rebuild_temporary_changes(stage());
  }
  picture = &class_sprite();
  frame = 0;
  move_to(figure_->pos);
  figure_->destroy();
}

void player::move_to(vec2 place) {
  put_at(place);
  level().pth = false;
  mark_on_map();
}

void player::watch_for_hatch() {
  if (go || running(timer::lost_one_returns)) return;
  const auto within_reach = [&](const luck& hatch) { return gap(bounds(), hatch.bounds()) < tile_size; };
  if (stage().all<luck>().find(within_reach) == nullptr) return;
  go = true;
  start(timer::lost_one_returns, frames_per_second);
  text_up(*this, thanks);
  ++level().devka;
}

}  // namespace mirefall
