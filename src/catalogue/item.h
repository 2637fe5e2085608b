// The vocabulary of items. Every number here is written to save slots, so none may change.
#pragma once

#include <compare>

namespace mirefall {

enum item_type : int {
  item_none = 0,
  item_zeliy = 1,  ///< A potion.
  item_weapon = 2,
  item_armor = 3,
  item_shlem = 4,   ///< A helmet.
  item_ojerel = 5,  ///< A necklace.
  item_ring = 6,
  item_perchat = 7,  ///< Gloves.
  item_craft = 8,    ///< A crafting material.
};

constexpr bool is_item_type(item_type type) { return type >= item_zeliy && type <= item_craft; }
constexpr bool piles_up(item_type type) { return type == item_zeliy || type == item_craft; }

/// Potions and materials have no tier; only the smith makes `crafted` equipment.
enum item_tier : int { tier_none = 0, tier1, tier2, tier3, tier4, tier5, crafted };

/// Where equipment ("ekip") is worn. The order is not that of `item_type`: go through `slot_for`.
enum ekip_slot : int {
  ekip_none = 0,
  ekip_weapon = 1,
  ekip_shlem = 2,
  ekip_perchat = 3,
  ekip_ojerel = 4,
  ekip_armor = 5,
  ekip_ring = 6,
};

/// `ekip_none` for what cannot be worn.
constexpr ekip_slot slot_for(item_type type) {
  switch (type) {
    case item_weapon:
      return ekip_weapon;
    case item_shlem:
      return ekip_shlem;
    case item_perchat:
      return ekip_perchat;
    case item_ojerel:
      return ekip_ojerel;
    case item_armor:
      return ekip_armor;
    case item_ring:
      return ekip_ring;
    default:
      return ekip_none;
  }
}

/// The power of a worn item. It acts once for every slot that holds it, the discount excepted.
enum item_special : int {
  spec_none = 0,
  spec_drain_hp = 1,         ///< A hit may heal the hero.
  spec_drain_mana = 2,       ///< A hit may restore mana.
  spec_double_hit = 3,       ///< A hit may do double damage.
  spec_stun = 4,             ///< A hit may stun.
  spec_bonus_xp = 5,         ///< A kill may give more experience. No item has it.
  spec_fire = 6,             ///< A hit may set on fire.
  spec_poison = 7,           ///< A hit may poison.
  spec_cold = 8,             ///< A hit may freeze and hurt more.
  spec_potion_boost = 10,    ///< Health and mana potions restore more.
  spec_double_gold = 11,     ///< No effect.
  spec_anti_undead = 12,     ///< Hits hurt the undead more.
  spec_fire_guard = 13,      ///< Burning hurts less.
  spec_poison_guard = 14,    ///< Poison hurts less.
  spec_cold_guard = 15,      ///< Frost hurts less.
  spec_undead_guard = 17,    ///< Strikes of the undead hurt less.
  spec_type2_guard = 18,     ///< Strikes of type 2 monsters hurt less. No item has it.
  spec_rise_again = 22,      ///< A deadly blow may leave the hero with half his health.
  spec_undead_ward = 23,     ///< No effect.
  spec_physical_guard = 24,  ///< Every strike hurts less.
  spec_extra_damage = 25,    ///< Every hit hurts more.
  spec_discount = 26,        ///< Merchants ask less.
  spec_hp_regen = 27,        ///< A kill restores health.
  spec_mana_regen = 28,      ///< A kill restores mana.
  spec_stun_guard = 29,      ///< Monsters that disarm or break bones succeed less often.
  spec_lightning = 30,       ///< A hit may send lightning at every monster.
  spec_bleeding = 31,        ///< A hit may make a monster bleed.
  spec_silence = 32,         ///< No effect.
};

/// What wearing an item adds to the hero, or the sum of it over all that he wears.
struct item_bonus {
  int atk = 0;  ///< Weapon attack.
  int brn = 0;  ///< Armour ("bronya").
  int atp = 0;  ///< Strength.
  int dfp = 0;  ///< Durability.
  int enp = 0;  ///< Energy.
  int inp = 0;  ///< Intellect.
  int agp = 0;  ///< Agility.
  int rep = 0;  ///< Resistance.

  constexpr void add(const item_bonus& other, int times = 1) {
    atk += other.atk * times;
    brn += other.brn * times;
    atp += other.atp * times;
    dfp += other.dfp * times;
    enp += other.enp * times;
    inp += other.inp * times;
    agp += other.agp * times;
    rep += other.rep * times;
  }

  constexpr bool operator==(const item_bonus&) const = default;
};

/// The numbers of the picture sheets, named like their sprites.
namespace sheet {
enum item_sheet : int {
  zeliy = 154,
  zeliy_craft = 155,
  weapon = 157,
  weapon2 = 158,
  weapon3 = 159,
  weapon4 = 160,
  weapon5 = 161,
  armor = 162,
  armor2 = 163,
  armor3 = 164,
  armor4 = 165,
  armor5 = 166,
  shlem = 167,
  shlem2 = 168,
  shlem3 = 169,
  shlem4 = 170,
  shlem5 = 171,
  craft = 172,
  ojerel = 173,
  ojerel2 = 174,
  ojerel3 = 175,
  ojerel4 = 176,
  ojerel5 = 177,
  ring = 178,
  ring2 = 179,
  ring3 = 180,
  ring4 = 181,
  ring5 = 182,
  perchat = 183,
  perchat2 = 184,
  perchat3 = 185,
  perchat4 = 186,
  perchat5 = 187,
  weapon_craft = 188,
  armor_craft = 189,
  perchat_craft = 190,
  shlem_craft = 191,
  ring_craft = 192,
};
}  // namespace sheet

/// A kind of item, and the key of every table about items. A frame of -1 is no item.
struct item_id {
  int sheet = 0;
  int frame = -1;

  constexpr auto operator<=>(const item_id&) const = default;
};

inline constexpr item_id zeliy_hp_big{sheet::zeliy, 0};
inline constexpr item_id zeliy_mana_big{sheet::zeliy, 1};
inline constexpr item_id zeliy_strength{sheet::zeliy, 2};
inline constexpr item_id zeliy_stone_skin{sheet::zeliy, 3};
inline constexpr item_id zeliy_cats{sheet::zeliy, 4};
inline constexpr item_id zeliy_resistance{sheet::zeliy, 5};
inline constexpr item_id zeliy_hp_small{sheet::zeliy, 6};
inline constexpr item_id zeliy_hp_medium{sheet::zeliy, 7};
inline constexpr item_id zeliy_mana_small{sheet::zeliy, 8};
inline constexpr item_id zeliy_mana_medium{sheet::zeliy, 9};
inline constexpr item_id zeliy_healing_salve{sheet::zeliy_craft, 1};
inline constexpr item_id zeliy_magic_salve{sheet::zeliy_craft, 3};
inline constexpr item_id zeliy_vivacity{sheet::zeliy_craft, 5};
inline constexpr item_id zeliy_purification{sheet::zeliy_craft, 7};
inline constexpr item_id zeliy_flame_bottle{sheet::zeliy_craft, 9};
inline constexpr item_id zeliy_cold_bottle{sheet::zeliy_craft, 11};
inline constexpr item_id zeliy_poison_bottle{sheet::zeliy_craft, 13};
inline constexpr item_id zeliy_lightning_bottle{sheet::zeliy_craft, 15};
inline constexpr item_id zeliy_invisibility{sheet::zeliy_craft, 17};
inline constexpr item_id zeliy_recovery_hp{sheet::zeliy_craft, 19};
inline constexpr item_id zeliy_recovery_mana{sheet::zeliy_craft, 21};
inline constexpr item_id zeliy_recovery_full{sheet::zeliy_craft, 23};
inline constexpr item_id zeliy_eternal_at{sheet::zeliy_craft, 25};
inline constexpr item_id zeliy_eternal_df{sheet::zeliy_craft, 27};
inline constexpr item_id zeliy_eternal_ag{sheet::zeliy_craft, 29};
inline constexpr item_id zeliy_eternal_re{sheet::zeliy_craft, 31};
inline constexpr item_id zeliy_eternal_en{sheet::zeliy_craft, 33};
inline constexpr item_id zeliy_eternal_in{sheet::zeliy_craft, 35};
inline constexpr item_id zeliy_cognition{sheet::zeliy_craft, 37};
inline constexpr item_id zeliy_vampire{sheet::zeliy_craft, 39};

/// The frames of `sheet::craft`.
enum craft_material : int {
  craft_iron_ore,
  craft_golden_ore,
  craft_amethyst_ore,
  craft_garnet_ore,
  craft_sapphire_ore,
  craft_bone,
  craft_amanita,
  craft_pale_mushroom,
  craft_night_mushroom,
  craft_scarlet_flower,
  craft_blue_flower,
  craft_chicken_paw,
  craft_burning_feather,
  craft_icy_feather,
  craft_radiant_feather,
  craft_claw,
  craft_dragon_tears,
};

constexpr item_id material_id(craft_material material) { return {sheet::craft, material}; }

}  // namespace mirefall
