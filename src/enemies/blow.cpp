// The hero's blow on a monster beside him.
#include <algorithm>

#include "core/arithmetic.h"
#include "enemies/damage.h"
#include "enemies/fight.h"
#include "enemies/rank_traits.h"
#include "enemies/superhit.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "media/sounds.h"
#include "spells/projectiles.h"

namespace mirefall {
namespace {

constexpr int duel_odds = 13;
constexpr int power_odds = 6;  ///< Of most worn powers, and of the thief's poison.
constexpr int fury_odds = 3;

// In percent of the damage.
constexpr int spread_down = 20;
// The spread is wider below than above, so a blow averages 5% under the curve: 100 rolls between
// 80 and 110.
constexpr int spread_up = 10;
// This and the fury share may fall on one blow and then compound: 100 becomes 140, and fury makes
// that 182.
constexpr int critical_share = 40;
constexpr int fury_share = 30;

/// A status of the hero's that hurts him at each of his blows.
struct ailment {
  status_kind status;
  std::optional<item_special> guard;
  text_colours colours;
  count_range draw;          ///< Averaged with the level of the dungeon.
  count_range energy_share;  ///< In place of that, where ailments are heavy.
};

constexpr std::array<ailment, 3> ailments{{
    {effect_poison, spec_poison_guard, text_ink::poison, {5, 10}, {40, 60}},
    {effect_fire, spec_fire_guard, text_ink::fire, {8, 12}, {50, 70}},
    {effect_blood, std::nullopt, text_ink::fire, {4, 8}, {}},
}};

/// The finer weapons count for less in a blow than the attack that they add.
int weapon_handicap(const item_stack& weapon) {
  // Indexed from weapon2, so the four sheets must be numbered in a row. The handicap comes off the
  // attack, of which hero_power() counts a fifth: the 45 of weapon4 costs 9 points of power.
  constexpr std::array by_tier{10, 25, 45, 65};
  if (weapon.empty() || weapon.sheet < sheet::weapon2 || weapon.sheet > sheet::weapon5) return 0;
  return by_tier.at(weapon.sheet - sheet::weapon2);
}

// One blow from start to end. roll_damage() sets damage_, critical hits and item powers raise it,
// and the end of land() hands it to the monster. The steps share that sum, so their order decides
// it.
class blow {
 public:
  explicit blow(enemy& foe) : foe_(foe) {}

  void resolve() {
    foe_.stp = false;
    hero_.enstep = 0;
    for (const ailment& toll : ailments) suffer(toll);

    if (!hero_.hidden() && dodges(dice_, dodger::monster, global_, foe_.ag)) {
      stage_.audio.play(sound::miss);
      text_up(foe_, miss_word);
    } else {
      // Must come before land(), or it would wipe out the stun or freeze that the blow itself
      // gives. A miss skips it, so a stunned monster stays stunned and reel() brings no reply.
      foe_.rouse();
      roll_damage();
      // A duel drops the damage just rolled and skips reel(), so here the monster neither recoils
      // nor replies.
      if (turns_into_duel()) return;
      land();
    }
    if (foe_.reel() && traits_.holds_hero) hero_.press = true;
  }

 private:
  void suffer(const ailment& toll) {
    if (!has_status(stage_, toll.status) || (toll.status == effect_blood && !traits_.bleeds)) return;
    int pain = traits_.heavy_ailments
                   ? roll_share(dice_, global_.energy(), toll.energy_share)
                   : rounded((dice_.integer(toll.draw.least, toll.draw.most) + global_.dunge) / 2.0);
    pain = after_wards(global_, pain, toll.guard);
    // Twice the resistance in percent: 20 takes off 40%, and from 50 on nothing is left, which is
    // why the next line sets a floor.
    pain -= percent(pain, global_.resistance() * 2);
    hero_.hurt(std::max(pain, traits_.least_ailment), toll.colours);
  }

  void roll_damage() {
    const int weapon_attack = global_.gear().atk - weapon_handicap(global_.items.worn(ekip_weapon));
    damage_ = damage_curve(hero_power(global_, weapon_attack), monster_weight(foe_.df));
    damage_ += dice_.integer(-exact_percent(damage_, spread_down), exact_percent(damage_, spread_up));
    // From hiding the blow is critical without a draw, so land() may reveal the hero only after
    // this.
    if (hero_.hidden() || finds_weak_spot()) make_critical(critical_share);
  }

  // The higher agility draws from the wider range, and a coin toss follows: at equal agility about
  // 1 blow in 4 succeeds, at twice the monster's about 3 in 8.
  bool finds_weak_spot() {
    const int guarded = dice_.integer(0, 100 * foe_.ag);
    return guarded < dice_.integer(0, 100 * global_.agility()) && dice_.one_in(2);
  }

  void make_critical(int extra_share) {
    stage_.spawn<tryaska>(foe_.pos);
    damage_ += percent(damage_, extra_share);
    krit_ = true;
  }

  bool turns_into_duel() {
    if (!traits_.duels || foe_.dkrit || !hero_.in_own_body() || !dice_.one_in(duel_odds)) return false;
    foe_.dkrit = true;
    stage_.spawn<superhit_fon>({}, foe_);
    return true;
  }

  void land() {
    if (hero_.hidden()) hero_.reveal();
    if (global_.knows(voin_furious_blows) && dice_.one_in(fury_odds)) make_critical(fury_share);
    stage_.audio.play(sound::attak);
    // Powers work in slot order, and one worn twice has two chances. With 50 damage and 40
    // strength, extra damage before a double hit gives 108, and after it 104.
    for (int slot = 1; slot <= ekip_slots; ++slot) {
      if (comes_up(global_.special(slot))) use(global_.special(slot));
    }
    if (global_.knows(vor_poison) && comes_up(spec_poison)) use(spec_poison);
    // A quarter of the final damage, even when the blow kills: 60 costs him 15.
    if (foe_.trait() == kind_trait::thorns) hero_.hurt(rounded(damage_ / 4.0));
    foe_.hurt(damage_, text_ink::damage, krit_ ? traits_.krit[global_.lang] : "");
  }

  bool comes_up(item_special power) {
    switch (power) {
      case spec_extra_damage:
        return true;
      case spec_anti_undead:
        return foe_.undead();
      case spec_lightning:
        return traits_.lightning_odds == 1 || dice_.one_in(traits_.lightning_odds);
      case spec_bleeding:
        return traits_.bleeds && dice_.one_in(power_odds);
      case spec_drain_hp:
      case spec_drain_mana:
      case spec_double_hit:
      case spec_stun:
      case spec_fire:
      case spec_poison:
      case spec_cold:
        return dice_.one_in(power_odds);
      default:
        return false;
    }
  }

  void use(item_special power) {
    const particle_presets& presets = global_.particles;
    switch (power) {
      case spec_drain_hp:
        // A share of the monster's health, not of the damage, and read before this blow's damage
        // lands.
        global_.hp += percent(foe_.hp, traits_.drain_share);
        show_drain(foe_, presets.hpvisosal, 20);
        break;
      case spec_drain_mana:
        global_.mana += percent(foe_.hp, traits_.drain_share);
        show_drain(foe_, presets.manavisosal, 1);
        break;
      case spec_double_hit:
        damage_ *= 2;
        break;
      case spec_stun:
        foe_.stun();
        break;
      case spec_fire:
        foe_.give(e_fire);
        show_impact(foe_, presets.fireballudar);
        break;
      case spec_poison:
        foe_.give(e_poison);
        show_poison(foe_);
        break;
      case spec_bleeding:
        foe_.give(e_blood);
        break;
      case spec_cold:
        add_strength(20);
        // rouse() has already run, so the freeze outlasts the blow and reel() gives no reply.
        foe_.eff = cond_frozen;
        show_impact(foe_, presets.coldudar);
        break;
      case spec_anti_undead:
        add_strength(20);
        stage_.spawn<light_udar>(foe_.pos - vec2{0, 80});
        break;
      case spec_lightning:
        stage_.audio.play(sound::molniya);
        for (enemy& target : stage_.all<enemy>()) loose_lightning(stage_, skill_item, target);
        break;
      case spec_extra_damage:
        add_strength(10);
        break;
      default:
        break;
    }
  }

  void add_strength(int share) { damage_ = std::max(damage_ + percent(global_.strength(), share), 0); }

  // These bind in the order of declaration: stage_ needs foe_, and global_, dice_ and hero_ need
  // stage_, so a member can't move above one that it reads.
  enemy& foe_;
  const rank_traits& traits_ = foe_.traits();
  game_world& stage_ = foe_.stage();
  global_controll& global_ = stage_.global;
  random_source& dice_ = stage_.dice;
  player& hero_ = hero_of(stage_);
  int damage_ = 0;
  bool krit_ = false;
};

}  // namespace

void resolve_blow(enemy& foe) { blow(foe).resolve(); }

}  // namespace mirefall
