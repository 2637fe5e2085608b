/*
 * Turns a potion's id into its effects on the hero and the monsters. Each potion is a row of a
 * table, and drink applies whichever fields the row sets, in a fixed order: health and mana, a
 * buff, a lasting gain, a special action, then the flash. Nothing is taken from the belongings
 * here; that is up to the caller.
 */
#include "inventory/potions.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/arithmetic.h"
#include "enemies/enemy.h"
#include "hero/player.h"
#include "hero/status.h"
#include "media/sounds.h"
#include "spells/projectiles.h"

namespace mirefall {
namespace {

constexpr int in_full = 100;
constexpr int boost_share = 10;
constexpr int buff_kills = 3;
constexpr int eternal_gain = 3;

using ring_colours = std::array<colour, 3>;
constexpr ring_colours warm_ring{{{255, 255, 128}, {255, 128, 0}, {255, 128, 0}}};
constexpr ring_colours cold_ring{{{128, 255, 255}, {128, 128, 255}, {0, 0, 255}}};

void spread_ring(game_world& stage, const ring_colours& colours) {
  // This is a reference to the preset in the global state, so the colours must be set before each
  // burst and stay there afterwards.
  particle_preset& ring = stage.global.particles.boss;
  ring.type.colours = colours;
  stage.burst(ring, hero_of(stage).pos, 1);
}

// The status is a template argument so that each instance is a plain function of the stage alone,
// which is what potion_row::act can point to.
template <enemy_status Status>
void afflict_monsters(game_world& stage) {
  spread_ring(stage, warm_ring);
  for (enemy& foe : stage.all<enemy>()) foe.give(Status);
}

void freeze_monsters(game_world& stage) {
  spread_ring(stage, cold_ring);
  // The condition is assigned outright, in place of whatever eff held before.
  for (enemy& foe : stage.all<enemy>()) foe.eff = cond_frozen;
}

void strike_monsters(game_world& stage) {
  stage.audio.play(sound::molniya);
  for (enemy& foe : stage.all<enemy>()) loose_lightning(stage, skill_potion, foe);
}

void hide_hero(game_world& stage) { hero_of(stage).hide(); }

void grant_point(game_world& stage) { ++stage.global.point; }

// Fields that a row leaves out keep defaults that do nothing, so a row names just its own effects.
// Rows are looked up by id and the first match wins, so their order is free as long as no id is
// repeated.
struct potion_row {
  item_id id{};
  int hp = 0;    ///< Percent of the maximum.
  int mana = 0;  ///< The same.
  std::optional<status_kind> buff{};
  std::optional<characteristic> eternal{};
  void (*act)(game_world&) = nullptr;
  hero_effect flash = fx_none;
};

constexpr auto potions = std::to_array<potion_row>({
    {.id = zeliy_hp_big, .hp = 50, .flash = fx_heal},
    {.id = zeliy_mana_big, .mana = 50, .flash = fx_mana},
    {.id = zeliy_strength, .buff = effect_strengh, .flash = fx_mana},
    {.id = zeliy_stone_skin, .buff = effect_durabil, .flash = fx_mana},
    {.id = zeliy_cats, .buff = effect_agil, .flash = fx_mana},
    {.id = zeliy_resistance, .buff = effect_resist, .flash = fx_mana},
    {.id = zeliy_hp_small, .hp = 30, .flash = fx_heal},
    {.id = zeliy_hp_medium, .hp = 40, .flash = fx_heal},
    {.id = zeliy_mana_small, .mana = 30, .flash = fx_mana},
    {.id = zeliy_mana_medium, .mana = 40, .flash = fx_mana},

    {.id = zeliy_healing_salve, .hp = 35, .flash = fx_heal},
    {.id = zeliy_magic_salve, .mana = 35, .flash = fx_mana},
    {.id = zeliy_vivacity, .hp = 35, .mana = 35, .flash = fx_heal},
    {.id = zeliy_purification, .act = end_all_statuses},
    {.id = zeliy_flame_bottle, .act = afflict_monsters<e_fire>},
    {.id = zeliy_cold_bottle, .act = freeze_monsters},
    {.id = zeliy_poison_bottle, .act = afflict_monsters<e_poison>},
    {.id = zeliy_lightning_bottle, .act = strike_monsters},
    {.id = zeliy_invisibility, .act = hide_hero, .flash = fx_mana},
    {.id = zeliy_recovery_hp, .hp = in_full, .flash = fx_heal},
    {.id = zeliy_recovery_mana, .mana = in_full, .flash = fx_mana},
    {.id = zeliy_recovery_full, .hp = in_full, .mana = in_full, .flash = fx_mana},
    {.id = zeliy_eternal_at, .eternal = characteristic::strength, .flash = fx_mana},
    {.id = zeliy_eternal_df, .eternal = characteristic::durability, .flash = fx_mana},
    {.id = zeliy_eternal_ag, .eternal = characteristic::agility, .flash = fx_mana},
    {.id = zeliy_eternal_re, .eternal = characteristic::resistance, .flash = fx_mana},
    {.id = zeliy_eternal_en, .eternal = characteristic::energy, .flash = fx_mana},
    {.id = zeliy_eternal_in, .eternal = characteristic::intellect, .flash = fx_mana},
    {.id = zeliy_cognition, .act = grant_point, .flash = fx_mana},
    {.id = zeliy_vampire, .flash = fx_heal},  // The immortality that its line promises never comes.
});

/// One for each worn item that strengthens potions, and one for the necromancer's art.
int boosts(const hero_state& hero) {
  // With the six equipment slots added, the result runs from 0 to 7.
  int count = hero.knows(necromant_potions) ? 1 : 0;
  for (int slot = 1; slot <= ekip_slots; ++slot) {
    if (hero.special(slot) == spec_potion_boost) ++count;
  }
  return count;
}

void restore(double& value, double most, int share, int boosts) {
  // A share of 0 means that the potion leaves this value alone. Without the early return the
  // boosts would still add their part, and a mana potion would heal.
  if (share == 0) return;
  // Each boost adds a tenth of the maximum, not of the potion's own share. With a maximum of 200,
  // a share of 30 and two boosts this is 60 + 2 * 20 = 100. The sum is capped at the maximum, and
  // a full share sets the maximum itself.
  const int amount = percent(most, share) + boosts * percent(most, boost_share);
  value = share == in_full ? most : std::min(value + amount, most);
}

}  // namespace

void drink(game_world& stage, item_id potion) {
  const auto* row = std::ranges::find(potions, potion, &potion_row::id);
  if (row == potions.end()) return;

  hero_state& hero = stage.global;
  restore(hero.hp, hero.maxhp, row->hp, boosts(hero));
  restore(hero.mana, hero.maxmana, row->mana, boosts(hero));
  if (row->buff) {
    // The running buff has to end first, because give_status refuses a kind that still runs. A
    // second potion of the same kind thus starts again at three kills.
    end_potion_buff(stage);
    give_status(stage, *row->buff, buff_kills);
  }
  if (row->eternal) hero.raise(*row->eternal, eternal_gain);
  if (row->act != nullptr) row->act(stage);
  if (row->flash != fx_none) hero_of(stage).show(row->flash);
}

}  // namespace mirefall
