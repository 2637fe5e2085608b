// The hero as a plain value. Whatever potions, curses, buffs and borrowed bodies do to him goes through the
// few functions here, which guarantee that his base values come back when all of it has ended.
#pragma once

#include <array>
#include <optional>

#include "catalogue/belongings.h"
#include "core/skill_grid.h"
#include "core/spell_id.h"

namespace mirefall {

/// In the order of the stat nodes, the obelisks and every list on screen.
enum class characteristic { strength, durability, energy, intellect, agility, resistance };

inline constexpr std::array all_characteristics{characteristic::strength, characteristic::durability,
                                                characteristic::energy,   characteristic::intellect,
                                                characteristic::agility,  characteristic::resistance};

/// The four that curses and buffs act on.
inline constexpr std::array changeable_characteristics{characteristic::strength, characteristic::durability,
                                                       characteristic::agility, characteristic::resistance};

inline constexpr int health_per_energy = 10;
inline constexpr int mana_per_intellect = 10;

inline constexpr int spell_slots = 6;

/// The level of the paladin's resurrection once it has worked; it is saved with him.
inline constexpr int resurrection_spent = -2;

/// What each slain boss adds to the armour.
inline constexpr int armour_per_boss = 10;

struct spell_slot {
  int spell = 0;      ///< The spell's number within the class; 0 for an empty slot.
  int spellcena = 0;  ///< Its price ("cena") in mana.
  int spelllevel = 0;

  bool operator==(const spell_slot&) const = default;
};

/// What a body brings to a fight.
struct body_values {
  double hp = 0;
  double maxhp = 0;
  double at = 0;
  double df = 0;

  bool operator==(const body_values&) const = default;
};

/// All of the hero that a lost challenge gives back.
struct hero_state {
  hero_class char_ = no_class;

  // The characteristics: with their temporary changes, without the equipment's bonuses.
  double at = 0;  ///< Strength.
  double df = 0;  ///< Durability.
  double en = 0;  ///< Energy.
  double in = 0;  ///< Intellect.
  double ag = 0;  ///< Agility.
  double re = 0;  ///< Resistance.

  // How much of each is temporary.
  double ateff = 0;
  double dfeff = 0;
  double ageff = 0;
  double reeff = 0;

  double hp = 0;
  double maxhp = 0;
  double mana = 0;
  double maxmana = 0;

  int point = 0;  ///< Unspent skill points.
  int key = 0;    ///< Keys found in this level.

  belongings items;
  one_based<spell_slot, spell_slots> spells;  ///< In the order of learning.
  skill_grid skills;

  /// His own values, while those above are a borrowed body's.
  std::optional<body_values> own_body;
  /// The borrowed body fights without his weapon, armour, item powers, or bonuses to `at` and `df`.
  bool bare_body = false;

  /// The equipment's sums as they count in the body that is played.
  item_bonus gear() const;
  /// The power that acts from an equipment slot in the body that is played.
  item_special special(int slot) const { return bare_body ? spec_none : items.spec[slot]; }
  /// Whether the equipment's sums and powers are exactly what the worn items, the skills learned and the
  /// bosses slain have given him. Belongings that await their repair cannot be judged, and pass.
  bool sums_are_earned() const;

  double value(characteristic which) const;
  int bonus(characteristic which) const;
  double temporary(characteristic which) const;
  double total(characteristic which) const { return value(which) + bonus(which); }

  double strength() const { return total(characteristic::strength); }
  double durability() const { return total(characteristic::durability); }
  double energy() const { return total(characteristic::energy); }
  double intellect() const { return total(characteristic::intellect); }
  double agility() const { return total(characteristic::agility); }
  double resistance() const { return total(characteristic::resistance); }

  /// For good. The maxima follow; health and mana do not.
  void raise(characteristic which, double amount);
  /// Works out the hero's own `maxhp` and `maxmana`; due after every change of equipment.
  void update_maxima();

  /// Until `drop_temporary_changes`. Only for the changeable characteristics.
  void change_for_now(characteristic which, double amount);
  void drop_temporary_changes();

  /// Plays a body that fights on its own values. Temporary changes are dropped.
  void take_body(const body_values& body);
  /// Plays a body that brings only its health. Temporary changes last through it.
  void take_frail_body(double health);
  void leave_frail_body();
  /// Gives him his own values back, without temporary changes.
  void leave_body();

  spell_id spell_in(int slot) const { return spell_of(char_, spells[slot].spell); }
  bool knows(spell_id spell) const { return slot_of(spell).has_value(); }
  std::optional<int> slot_of(spell_id spell) const;
  /// 0 for a spell that he does not know.
  int level_of(spell_id spell) const;

  bool operator==(const hero_state&) const = default;
};

}  // namespace mirefall
