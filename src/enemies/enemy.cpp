/*
 * Plays a monster or boss through its stay on one tile. Creation rolls its kind and values. A
 * press by the hero beside it runs resolve_blow(), which comes back through rouse(), hurt() and
 * reel(); reel() starts its death or a recoil, and a reply hands the turn on through the hero's
 * hod when its timer ends. A tap from afar leads to ranged abilities or charges a boss's cast.
 * Timers carry what takes several frames, and on_step() catches health that ran out between blows.
 */
#include "enemies/enemy.h"

#include <algorithm>

#include "core/arithmetic.h"
#include "enemies/damage.h"
#include "enemies/effect_hero.h"
#include "enemies/fight.h"
#include "enemies/rank_traits.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/fonts.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr int reply_delay = 30;
constexpr int recoil_frames = 10;
constexpr double recoil_length = 8;
/// How far from its centre it feels for the hero, to recoil away from him.
constexpr double reach = 58;
constexpr int fade_interval = 4;
constexpr int star_interval = 5;
constexpr int first_temptation_delay = 15;
constexpr int temptation_interval = 20;
constexpr int mirror_resistance = 60;
/// Less than the doubling, so that a third of the gain stays.
constexpr double lapsed_buff_divisor = 1.5;

constexpr int most_taps_to_charge = 3;
constexpr int first_ring_delay = 5;
constexpr int ring_interval = 10;
constexpr int rings_of_later_casts = 6;
// The first cast starts with 3 rings and goes off at the first tick, 5 frames after its charge.
// Later ones start with 6 and go off at the fourth tick, after 5 + 3 * 10 = 35 frames.
constexpr int rings_left_at_cast = 2;

struct totem_buff {
  enemy_status status;
  int enemy_values::*value;
};

// In the order of the statuses from e_health on, because buff() finds its row by subtracting
// e_health.
constexpr std::array<totem_buff, 3> totem_buffs{
    {{e_health, &enemy_values::hp}, {e_attack, &enemy_values::at}, {e_defenc, &enemy_values::df}}};

}  // namespace

enemy& call_up_monster(game_world& stage, vec2 at) {
  ++level_of(stage).enemycol;
  stage.spawn<enemy_create>(at);
  return stage.spawn<enemy>(at);
}

const rank_traits& enemy::traits() const { return is_boss() ? boss_traits : monster_traits; }

void enemy::on_create() {
  blocker::on_create();
  home_ = pos;
  picture = traits().pictures.body;
  if (is_boss()) {
    cast_.kind = choose_boss_kind(stage());
    cast_.taps_left = dice().integer(1, most_taps_to_charge);
    colour_rings(presets(), cast_.kind);
    become(cast_.kind, roll_boss(stage(), cast_.kind));
  } else {
    // The count includes this monster, so 1 means that no other is there yet, not even asleep. A
    // challenge with a target gives it to that first one.
    const int chosen = choose_monster_kind(stage(), stage().all_with_sleepers<enemy>().count() == 1);
    become(chosen, roll_monster(stage(), chosen));
  }
}

void enemy::become(int new_kind, const enemy_values& values) {
  frame = new_kind;
  static_cast<enemy_values&>(*this) = values;
}

void enemy::vanish() {
  // The hero is held until its reply, which would now never come.
  if (running(timer::reply)) resume_exchange();
  // Set before destroy(), since on_destroy() reads it to tell a departure from a kill.
  vanished_ = true;
  destroy();
}

void enemy::on_destroy() {
  blocker::on_destroy();
  spawn<effect_dead>(pos);
  level().dmap.set(pos, dmap_path);
  // One that vanishes, by a blink, the black hole or a possession, is no kill and wins no hunt. Others
  // die as ever while one is held, or the level would never count down to its end.
  if (!vanished_ && level().enemycol > 0) {
    pay_kill(*this);
  } else if (!hero().in_own_body()) {
    end_all_statuses(stage());
  }
}

// Statuses.

bool enemy::has(enemy_status status) const { return std::ranges::count(statuses_, status) != 0; }

bool enemy::give(enemy_status status) {
  // The second check also makes sure that the search below finds a slot to write to.
  if (has(status) || !has(e_none)) return false;
  *std::ranges::find(statuses_, e_none) = status;
  spawn<effect_hero>(pos, *this, status);
  return true;
}

void enemy::buff(enemy_status which, entity& totem) {
  const int index = which - e_health;
  // A handle that was set stays so after its totem is gone, until shed_lapsed_buffs() clears it,
  // so one totem can't double the value twice.
  if (totems_.at(index).was_set()) return;
  totems_.at(index) = totem;
  int& doubled = this->*totem_buffs.at(index).value;
  grow(doubled, doubled);
  // With every slot taken, it takes the last.
  *std::find(statuses_.begin(), statuses_.end() - 1, e_none) = which;
  spawn<effect_hero>(pos, *this, which);
}

void enemy::shed_lapsed_buffs() {
  for (const totem_buff& lapsed : totem_buffs) {
    handle<entity>& totem = totems_.at(lapsed.status - e_health);
    if (!totem.was_set() || totem) continue;
    // Cleared so that the division happens once: an attack of 40, doubled to 80, falls back to 53
    // and not to 40.
    totem = {};
    this->*lapsed.value = rounded(this->*lapsed.value / lapsed_buff_divisor);
    for (effect_hero& icon : stage().all<effect_hero>()) {
      if (icon.status == lapsed.status) icon.destroy();
    }
  }
}

void enemy::stun() {
  eff = cond_stunned;
  show_stars();
}

void enemy::show_stars() {
  if (eff == cond_normal) return;
  stage().burst(presets().oglushen, pos - vec2{0, 30}, 1);
  start(timer::stars, eff == cond_stunned ? star_interval : 1);
}

void enemy::rouse() {
  eff = cond_normal;
  // The icon of fear looks for this status and goes by itself once it is missing.
  std::ranges::replace(statuses_, e_strah, e_none);
}

// Wounds and death.

int enemy::resisted(int damage) const { return std::max(0, damage - percent(damage, re)); }

// Only takes the health away. Death is left to reel() after a blow and to on_step() otherwise.
void enemy::hurt(int amount, text_colours colours, std::string_view label) {
  hp -= amount;
  show_damage(*this, amount, colours, label);
}

void enemy::on_press() {
  const player& striker = hero();
  if (stage().modal() || dead || !beside_hero() || striker.spell != no_spell) return;
  if (!striker.boy || striker.hod != hod_hero) return;
  if (!is_boss() && (gipno != 0 || striker.priziv == body_zabluda)) return;
  start(timer::sparks, recoil_frames);
  resolve_blow(*this);
}

bool enemy::reel() {
  if (hp <= 0 && !dead) {
    fall();
    return false;
  }
  const rect striker = hero().bounds();
  const auto his_side =
      std::ranges::find_if(side::clockwise, [&](vec2 way) { return striker.contains(pos + way * reach); });
  nudge(his_side != side::clockwise.end() ? *his_side * -1 : vec2{});
  // A stunned or frozen monster recoils but does not take the turn.
  if (eff == cond_normal) reply();
  return eff == cond_normal;
}

void enemy::nudge(vec2 way) {
  pos += way * recoil_length;
  start(timer::returns_home, recoil_frames);
}

void enemy::reply() {
  // on_press() asks for hod_hero, so no press starts another blow while the reply is pending.
  hero().hod = hod_reply;
  start(timer::reply, reply_delay);
  start(timer::returns_home, recoil_frames);
}

void enemy::resume_exchange() {
  hero().hod = hod_enemy;
  hero().stop = false;
}

bool enemy::fall() {
  if (special == sp_mirror) {
    mirror_hero();
    return false;
  }
  dead = true;
  start(timer::fade, fade_interval);
  return true;
}

void enemy::mirror_hero() {
  spawn<effect_dead>(pos);
  frame = kind_rat_queen + static_cast<int>(global().char_);
  at = rounded(global().at);
  df = rounded(global().df);
  ag = rounded(global().ag);
  re = mirror_resistance;
  hp = rounded(global().en * 10);
  // Spent here, so that it truly dies the next time its health runs out.
  special = sp_none;
}

// Temptation.

// A tempted boss spends it as a monster does, striking its neighbours, so that the spell works alike on every
// foe that it may take. Its casts at the hero go on meanwhile.
void enemy::strike_neighbour() {
  if (gipno <= 0) return;
  for (const vec2 way : {side::up, side::down, side::left, side::right}) {
    auto* victim = stage().on_line<enemy>(pos, pos + way * tile_size, this);
    if (victim == nullptr) continue;
    play(sound::attak);
    // With attack 40 against defence 20 the draw runs from 30 to 32. However strong the defence, 1
    // point gets through.
    victim->hurt(std::max(dice().integer(at - at * (victim->df / 80.0), at - at * (victim->df / 100.0)), 1));
    victim->start(timer::sparks, recoil_frames);
    victim->nudge(side::up);
    --gipno;
    start(timer::temptation, temptation_interval);
    return;
  }
  // No neighbour stands beside it, so the strikes that remain are lost and the temptation ends.
  gipno = 0;
}

// Acting from afar.

void enemy::notice_tap() {
  if (beside_hero()) return;
  if (is_boss()) {
    charge_cast();
  } else if (!dead) {
    // What has fallen fights no more: no shot, bolt or summons comes from one in its death fade.
    try_ranged_abilities(*this);
  }
}

// The tap is counted in the last test, so one that an earlier test rules out takes nothing off the
// charge.
void enemy::charge_cast() {
  // Neither the tap that sends the hero up to it counts, nor one while he moves.
  if (level().walks_up_to(*this) || hero().moving() || --cast_.taps_left > 0) return;
  stage().burst(presets().boss, pos, 1);
  start(timer::cast_tick, first_ring_delay);
  cast_.taps_left = dice().integer(1, most_taps_to_charge);
}

void enemy::tick_cast() {
  // The last tick of a cast only refills the rings for the next and starts no timer.
  if (cast_.rings_left == 0) {
    cast_.rings_left = rings_of_later_casts;
    return;
  }
  stage().burst(presets().boss, pos, 1);
  start(timer::cast_tick, ring_interval);
  if (--cast_.rings_left == rings_left_at_cast) cast_at_hero(*this, cast_.kind);
}

// From frame to frame.

void enemy::on_timer(int which) {
  switch (which) {
    case timer::reply:
      resume_exchange();
      break;
    case timer::returns_home:
      pos = home_;
      if (eff == cond_normal) hero().attack = true;
      break;
    case timer::fade:
      fade();
      break;
    case timer::stars:
      show_stars();
      break;
    case timer::cast_tick:
      tick_cast();
      break;
    case timer::temptation:
      strike_neighbour();
      break;
    default:
      break;
  }
}

void enemy::fade() {
  if (ash_ == 1) return destroy();
  approach(ash_, 1, 0.1);
  start(timer::fade, fade_interval);
}

void enemy::on_step() {
  // Catches health lost to anything but a blow. Without the check of dead, fall() would restart
  // the fade timer on each frame and the monster would never go.
  if (hp <= 0 && !dead && !fall()) return;
  mark_minimap();
  approach(flash, 0, 0.01);
  if (running(timer::sparks)) stage().burst(presets().smash1, pos + vec2{20, -20}, 10);
  if (level().enemycol <= traits().leaves_at) {
    hp = 0;
    return destroy();
  }
  shed_lapsed_buffs();
  // A gipno other than zero is enough to begin a temptation: this arms the first strike, and the
  // running timer keeps it from being armed anew on each frame.
  if (gipno != 0 && !running(timer::temptation)) {
    eff = cond_normal;
    start(timer::temptation, first_temptation_delay);
  }
  if (disguised()) false_health_ = jitter().integer(0, 999);
}

void enemy::mark_minimap() {
  if (dead) {
    level().dmap.set(pos, dmap_path);
  } else if ((pos == home_ && near_hero()) || global().knows(paladin_detect_evil)) {
    level().dmap.set(pos, traits().on_map);
  }
}

// A rank that passes for another gives itself away once it is wounded; one that doesn't stays
// disguised for as long as the illusion lasts.
bool enemy::disguised() const {
  return has_status(stage(), effect_illuzia) && (hp == maxhp || !traits().passes_for_another);
}

void enemy::on_draw(canvas& out) const {
  const rank_traits& row = traits();
  const bool false_look = disguised();
  const enemy_pictures& pictures = false_look ? row.disguise : row.pictures;
  const int shown = false_look ? row.disguise_frame : frame;
  // Drawn from back to front: body, flash, ice, number and ashes. The ashes use the true frame,
  // even over a disguise.
  out.sprite(*pictures.body, shown, pos);
  if (flash > 0) out.sprite(*pictures.flash, shown, pos, {.alpha = flash});
  if (eff == cond_frozen) out.sprite(*pictures.ice, shown, pos);

  if (hp > 0 && !has_status(stage(), effect_slepota)) {
    out.shadowed_text(std::to_string(false_look && row.passes_for_another ? false_health_ : hp),
                      pos - vec2{0, row.number_height}, {.font = &font::font2, .alignment = align::centre},
                      ink::black, {1, 1});
  }
  if (dead) out.sprite(*row.ashes, frame, pos, {.alpha = ash_});
}

}  // namespace mirefall
