// The monsters' side of a fight. The hero scans his four sides from the left; each neighbour that can act
// is engaged and strikes, and when the scan has come round it is his turn.

#include <algorithm>

#include "enemies/enemy.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "hero/status.h"
#include "level/maze_ctrl.h"

namespace mirefall {
namespace {

/// How far from his centre he feels for a neighbour.
constexpr double probe_reach = 58;
constexpr int last_side = side::clockwise.size() - 1;
constexpr double recoil_distance = 8;

// In frames.
constexpr int wind_up = 15;
constexpr int after_strike = 10;
constexpr int lost_turn = 60;

}  // namespace

enemy* player::neighbour(vec2 way) const { return stage().at_point<enemy>(pos + way * probe_reach); }

void player::notice_fight_end() {
  if (std::ranges::any_of(side::clockwise, [&](vec2 way) { return neighbour(way) != nullptr; })) return;
  boy = air_strike_used_ = false;
  for (enemy& monster : stage().all<enemy>()) monster.stp = false;

  // A blink or the death of a body can part him from his foe at any step of the exchange; the lost-turn
  // sign and `press` must not outlast it. `stop` does: the scan waits for a walking tap or a spell.
  if (running(timer::enemy_strikes)) return;
  fade_lost_turn_sign();
  if (!running(timer::container_lock) && !running(timer::recoil) && !running(timer::next_side)) press = false;
}

void player::scan_sides() {
  if (!level().pth && !boy) enstep = 0;
  for (;; ++enstep) {
    const vec2 way = side::clockwise.at(enstep);
    if (enemy* foe = neighbour(way)) {
      obj = *foe;
      try_air_strike(*foe);
      if (may_strike(*foe)) return engage(*foe, way);
      if (enstep == last_side) return halt_scan(timer::next_side, 1);
      find = true;
    }
    if (enstep == last_side) break;
  }
  if (find) return halt_scan(timer::next_side, 1);
  enstep = 0;
}

void player::try_air_strike(enemy& foe) {
  if (air_strike_used_ || boy || !global().knows(demonessa_air_strike)) return;
  if (dice().integer(0, 2) > 0) foe.stp = air_strike_used_ = true;
}

bool player::may_strike(const enemy& foe) const {
  return !hidden() && !foe.dead && foe.hp > 0 && foe.eff == cond_normal && !foe.has(e_strah) &&
         foe.gipno == 0 && !foe.stp;
}

void player::engage(enemy& foe, vec2 way) {
  foe_side_ = way;
  level().compute(foe.home() - way * tile_size);
  if (!level().pth) halt_scan(timer::enemy_strikes, wind_up);
}

void player::halt_scan(int until_timer, int frames) {
  boy = stop = press = true;
  attack = false;
  start(until_timer, frames);
}

void player::pass_to_next_side() {
  if (level().pth) {
    press = false;
  } else if (enstep < last_side) {
    ++enstep;
    find = true;
    stop = attack = false;
  } else {
    hod = hod_hero;
    stop = true;
    find = attack = press = false;
    // With no strike to come that would end it, it would bar his spells, and an armed one all other taps.
    if (!running(timer::enemy_strikes)) fade_lost_turn_sign();
  }
}

bool player::strike_is_due() const { return boy && hod == hod_enemy && attack && !level().pth && obj; }

bool player::take_strike() {
  const strike_end end = strike_hero(*obj);
  if (end == strike_end::blinked) fade_lost_turn_sign();
  if (end == strike_end::blinked || end == strike_end::hero_teleported) return false;

  hod = hod_lost;
  if (end == strike_end::plain) {
    fade_lost_turn_sign();
    start(timer::next_side, after_strike);
  } else {
    lose_turn(end);
  }
  start_recoil();
  return true;
}

void player::lose_turn(strike_end cause) {
  if (cause == strike_end::stun) {
    spawn<tryaska>(pos);
    show(fx_stunned);
  }
  if (cause == strike_end::frost) show(fx_frozen);
  spawn<effect_web>(pos).visible = cause == strike_end::web;
  press = true;
  attack = false;
  start(timer::enemy_strikes, lost_turn);
}

void player::fade_lost_turn_sign() const {
  for (effect_web& sign : stage().all<effect_web>()) sign.fading = true;
}

void player::start_recoil() {
  end_recoil();
  recoil_ = recoil{.from = pos, .to = pos - foe_side_ * recoil_distance};
  pos = recoil_->to;
  stage().view().target = {};
  start(timer::recoil, after_strike);
}

void player::end_recoil() {
  // Whatever has moved him meanwhile has also put him back on a tile's centre.
  if (recoil_ && pos == recoil_->to) pos = recoil_->from;
  recoil_.reset();
  stage().view().target = *this;
}

void player::restart_scan() {
  if (!boy) return;
  stop = false;
  enstep = 0;
}

void player::restart_exchange() {
  cancel(timer::enemy_strikes);
  cancel(timer::next_side);
  boy = attack = true;
  hod = hod_enemy;
  find = false;
  restart_scan();
}

void player::break_off() {
  if (!boy) return;
  boy = attack = false;
  hod = hod_enemy;
}

void player::count_kill() {
  const bool recovered = prev > 0 && --prev == 0;
  if (recovered || brs != brs_none) {
    brs = brs_none;
    rebuild_temporary_changes(stage());
  }
  for (effect& status : stage().all<effect>()) --status.step;
  fade_lost_turn_sign();
}

}  // namespace mirefall
