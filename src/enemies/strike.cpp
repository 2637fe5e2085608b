// A monster's strike on the hero.
#include <algorithm>
#include <functional>
#include <vector>

#include "core/arithmetic.h"
#include "dungeon/dungeon_object.h"
#include "enemies/damage.h"
#include "enemies/fight.h"
#include "enemies/rank_traits.h"
#include "hero/feedback.h"
#include "hero/player.h"
#include "level/maze_ctrl.h"
#include "media/sounds.h"

namespace mirefall {
namespace {

constexpr int guarded_specialver = 15;  ///< What a helmet or gloves make of a stunner's chance.
constexpr double least_blink = 100;     ///< Pixels from the hero.

// In percent.
constexpr int spread_share = 30;  ///< Of the damage, either way.
constexpr int type_guard_share = 20;
constexpr int physical_guard_share = 10;
constexpr int drained_share = 5;             ///< Of his greatest health.
constexpr int burnt_share = 10;              ///< Of his greatest mana.
constexpr count_range healed_share{10, 20};  ///< Of its greatest health.
constexpr count_range frost_share{40, 60};   ///< Of his energy.

/// A status that hurts the monster at each of its strikes, by a draw and the level of the dungeon.
struct festering {
  enemy_status status;
  text_colours colours;
  count_range draw;
};

constexpr std::array<festering, 3> festerings{{
    {e_poison, text_ink::poison, {3, 6}},
    {e_fire, text_ink::fire, {4, 8}},
    {e_blood, text_ink::blood, {2, 4}},
}};

std::optional<wing_look> wings_of(enemy_special special) {
  if (special == sp_burn_blink) return wing_burn;
  if (special == sp_poison_blink) return wing_poison;
  if (special == sp_frost_blink) return wing_frost;
  return std::nullopt;
}

class strike {
 public:
  explicit strike(enemy& foe) : foe_(foe) {}

  strike_end resolve() {
    hero_.show(fx_hit);
    for (const festering& wound : festerings) fester(wound);

    if (dodges(dice_, dodger::hero, global_, foe_.ag)) {
      stage_.audio.play(sound::miss);
      text_up(hero_, miss_word);
    } else {
      land();
    }
    return finish();
  }

 private:
  /// Whether the monster's ability is one of these, and overcomes the hero this time.
  bool works(std::initializer_list<enemy_special> abilities) {
    return std::ranges::count(abilities, foe_.special) != 0 && overcomes_resistance(stage_, foe_.specialver);
  }

  void fester(const festering& wound) {
    if (!foe_.has(wound.status)) return;
    const int pain = dice_.integer(wound.draw.least, wound.draw.most) + global_.dunge;
    foe_.hurt(std::max(rounded(pain - exact_percent(pain, foe_.re)), 1), wound.colours);
  }

  void land() {
    int damage = damage_curve(monster_weight(foe_.at), hero_guard(global_, global_.gear().brn));
    const double spread = exact_percent(damage, spread_share);
    damage += dice_.integer(-spread, spread);
    stage_.audio.play(sound::attak);
    for (int slot = 1; slot <= ekip_slots; ++slot) damage = guarded(global_.special(slot), damage);
    if (hero_.in_own_body()) use_abilities();

    damage = std::max(damage, 1);
    hero_.look_hurt();
    if (has_status(stage_, effect_balance)) global_.mana -= damage;
    if (foe_.has(e_razdel)) foe_.hurt(damage);
    hero_.hurt(damage);
  }

  int guarded(item_special power, int damage) {
    if (power == spec_stun_guard && (foe_.special == sp_disarm || foe_.special == sp_fracture)) {
      foe_.specialver = guarded_specialver;
    }
    if ((power == spec_undead_guard && foe_.undead()) || (power == spec_type2_guard && foe_.type == type2)) {
      return rounded(damage - exact_percent(damage, type_guard_share));
    }
    return power == spec_physical_guard ? damage - percent(damage, physical_guard_share) : damage;
  }

  void use_abilities() {
    if (works({sp_poison, sp_poison_web, sp_poison_bequest, sp_poison_blink})) afflict(effect_poison, 3);
    if (works({sp_burn, sp_burn_blink})) afflict(effect_fire, 4);
    if (works({sp_brain})) afflict(effect_brain, 3);
    if (works({sp_fracture})) give_status(stage_, effect_perelom, dice_.integer(3, 6));
    if (works({sp_drain, sp_drain_curse})) drain();
    if (works({sp_mana_burn, sp_web_mana_burn, sp_mana_heal_blink})) burn_mana();
    if (works({sp_balance})) afflict(effect_balance, 5);
    if (works({sp_self_heal, sp_mana_heal_blink})) heal_itself();
    if (works({sp_blind})) afflict(effect_slepota, 5);
    if (works({sp_illusion})) afflict(effect_illuzia, 5);
    if (works({sp_weakness})) weaken_hero(stage_, dice_.integer(2, 4));
    if (works({sp_steal_gold})) steal();
    if (works({sp_disarm})) hero_.drop_weapon();
    if (works({sp_curse, sp_curse_bequest, sp_curse2, sp_drain_curse})) afflict(effect_proklyat, 3);
  }

  void afflict(status_kind kind, int most_kills) { afflict_hero(stage_, kind, most_kills); }

  void heal(int amount) { foe_.hp = std::min(foe_.hp + amount, foe_.maxhp); }

  void drain() {
    const int amount = percent(global_.maxhp, drained_share);
    global_.hp -= amount;
    heal(amount);
    show_drain(hero_, global_.particles.hpvisosal, 20);
  }

  void burn_mana() {
    global_.mana -= percent(global_.maxmana, burnt_share);
    stage_.burst(global_.particles.manaup, foe_.pos, 10);
  }

  /// The amount is drawn also for one that is unhurt.
  void heal_itself() {
    const int amount = roll_share(dice_, foe_.maxhp, healed_share);
    if (foe_.hp >= foe_.maxhp) return;
    heal(amount);
    stage_.burst(global_.particles.hpup, foe_.pos, 10);
    show_damage(foe_, amount, text_ink::word);
  }

  void steal() {
    if (global_.gold <= 0) return;
    --global_.gold;
    stage_.spawn<effect_gold_vor>(hero_.pos);
  }

  strike_end finish() {
    if (works({sp_hero_teleport}) && teleport_hero()) return strike_end::hero_teleported;
    if (works({sp_blink, sp_mana_heal_blink, sp_poison_blink, sp_burn_blink, sp_frost_blink}) && blink()) {
      return strike_end::blinked;
    }
    if (works({sp_disarm, sp_fracture})) return strike_end::stun;
    if (works({sp_frost, sp_frost_blink})) {
      hero_.hurt(after_wards(global_, roll_share(dice_, global_.energy(), frost_share), spec_cold_guard),
                 text_ink::frost);
      return strike_end::frost;
    }
    return works({sp_poison_web, sp_web_mana_burn}) ? strike_end::web : strike_end::plain;
  }

  /// The centre of a tile drawn from those that fit.
  std::optional<vec2> random_place(const std::function<bool(vec2)>& fits) {
    std::vector<vec2> places;
    for (const tile at : every_tile) {
      if (fits(at.centre())) places.push_back(at.centre());
    }
    return places.empty() ? std::nullopt : std::optional(dice_.pick(places));
  }

  /// The centre of any free tile more than so far from the hero.
  std::optional<vec2> random_place(double beyond) {
    const maze_ctrl& level = level_of(stage_);
    return random_place(
        [&](vec2 place) { return distance(place, hero_.pos) > beyond && level.free_tile(place); });
  }

  /// Floor with no wall, dungeon object or monster on it, sleepers included.
  bool open_floor(vec2 place) {
    const auto on_it = [&](const entity& other) { return other.bounds().contains(place); };
    return tile::at(place).inside_ring() && !level_of(stage_).wall_at(place) &&
           stage_.all_with_sleepers<enemy>().find(on_it) == nullptr &&
           stage_.all_with_sleepers<dungeon_object>().find(on_it) == nullptr;
  }

  bool teleport_hero() {
    // Any open floor will do, his own tile and his figure's included: the throw may land him where he
    // stood, and then the one that threw him strikes again at once.
    const auto place = random_place([&](vec2 at) { return open_floor(at); });
    if (!place) return false;
    stage_.spawn<effect_portal>(*place + effect_portal::above_tile);
    hero_.move_to(*place);
    // The view goes with him at once, so that the fight he lands in is seen from its first blow.
    const vec2 corner = *place - hero_anchor;
    stage_.view().corner = {std::clamp(corner.x, 0.0, dungeon_size.x - view_width),
                            std::clamp(corner.y, 0.0, dungeon_size.y - view_height)};
    stage_.wake_all();
    return true;
  }

  // One that its wounds have just killed stays: out of view it would sleep through its death.
  bool blink() {
    const auto place = foe_.hp > 0 ? random_place(least_blink) : std::nullopt;
    if (!place) return false;
    stage_.wake_all();
    if (const auto wings = wings_of(foe_.special)) {
      stage_.spawn<effect_wing>(foe_.pos, *wings);
      // Wings that still rise from an earlier blink or a revival take the new colour too.
      for (effect_wing& pair : stage_.all<effect_wing>()) pair.frame = *wings;
    }
    stage_.spawn<enemy_create>(hero_.pos);
    stage_.spawn<enemy_create>(*place);
    foe_.vanish();

    auto& moved = stage_.spawn<enemy>(*place, foe_.is_boss() ? rank::boss : rank::monster);
    moved.frame = foe_.frame;
    moved.hp = foe_.hp;
    moved.key = foe_.key;
    moved.special = foe_.special;
    moved.specialver = foe_.traits().blinked_specialver;
    return true;
  }

  enemy& foe_;
  game_world& stage_ = foe_.stage();
  global_controll& global_ = stage_.global;
  random_source& dice_ = stage_.dice;
  player& hero_ = hero_of(stage_);
};

}  // namespace

strike_end strike_hero(enemy& foe) { return strike(foe).resolve(); }

}  // namespace mirefall
