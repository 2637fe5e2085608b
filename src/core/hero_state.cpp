/*
 * Works out the hero's characteristics and maxima, and lets temporary changes and borrowed bodies
 * be undone. Lookups by characteristic go through one table of member pointers. A temporary amount
 * is added both to the value and to a running tally, and dropping it subtracts that tally. A
 * borrowed body overwrites the live values while own_body holds his own.
 */
#include "core/hero_state.h"

#include <utility>

#include "catalogue/catalogue.h"
#include "core/spell_table.h"

namespace mirefall {
namespace {

struct characteristic_members {
  double hero_state::*value;
  int item_bonus::*bonus;
  double hero_state::*temporary;
};

const characteristic_members& members_of(characteristic which) {
  // The rows follow the order of the enum, whose value is the index; energy and intellect have no
  // temporary part.
  static constexpr std::array<characteristic_members, 6> table{{
      {&hero_state::at, &item_bonus::atp, &hero_state::ateff},
      {&hero_state::df, &item_bonus::dfp, &hero_state::dfeff},
      {&hero_state::en, &item_bonus::enp, nullptr},
      {&hero_state::in, &item_bonus::inp, nullptr},
      {&hero_state::ag, &item_bonus::agp, &hero_state::ageff},
      {&hero_state::re, &item_bonus::rep, &hero_state::reeff},
  }};
  return table.at(static_cast<std::size_t>(which));
}

}  // namespace

item_bonus hero_state::gear() const {
  item_bonus counted = items.sums;
  if (bare_body) counted.atk = counted.brn = counted.atp = counted.dfp = 0;
  return counted;
}

bool hero_state::sums_are_earned() const {
  // Until the repair, unfit sheets name other rows than those that were worn when the sums were made.
  if (items.awaits_repair()) return true;
  // The sums are taken apart: what each worn item and learned skill gave is subtracted, and only
  // the bosses' armour may remain.
  item_bonus rest = items.sums;
  for (int slot = 1; slot <= ekip_slots; ++slot) {
    const item_row* worn = items.granted_in(slot);
    if (items.spec[slot] != (worn != nullptr ? worn->special : spec_none)) return false;
    if (worn != nullptr) rest.add(worn->bonus, -1);
  }
  for (const skill_node& node : skills.nodes) {
    if (!node.is_skill() || node.proopen != pro_learned || char_ == no_class) continue;
    const skill_gain& gain = row_of(spell_of(char_, node.spell_number())).gain;
    rest.add({.atk = gain.atk, .brn = gain.brn}, -node.prolevel);
  }
  // Armour left at 30 passes as three bosses, while 25 or -10 fails; zeroing it lets the rest be
  // compared with an empty bonus.
  const int from_bosses = std::exchange(rest.brn, 0);
  return rest == item_bonus{} && from_bosses >= 0 && from_bosses % armour_per_boss == 0;
}

double hero_state::value(characteristic which) const { return this->*members_of(which).value; }

int hero_state::bonus(characteristic which) const { return gear().*members_of(which).bonus; }

double hero_state::temporary(characteristic which) const {
  const auto member = members_of(which).temporary;
  return member != nullptr ? this->*member : 0;
}

void hero_state::raise(characteristic which, double amount) {
  this->*members_of(which).value += amount;
  update_maxima();
}

// In a borrowed body the health maximum goes to the values put aside, so the body's own stays; a
// total energy of 12 gives 120.
void hero_state::update_maxima() {
  (own_body ? own_body->maxhp : maxhp) = energy() * health_per_energy;
  maxmana = intellect() * mana_per_intellect;
}

void hero_state::change_for_now(characteristic which, double amount) {
  const characteristic_members& members = members_of(which);
  if (members.temporary == nullptr) return;
  // A curse of -5 turns 20 into 15 with a tally of -5; dropping it adds 5 to both, giving 20 and
  // 0.
  this->*members.value += amount;
  this->*members.temporary += amount;
}

void hero_state::drop_temporary_changes() {
  for (const characteristic which : changeable_characteristics) change_for_now(which, -temporary(which));
}

// Every temporary change comes off before his own values are put aside, and is worked out anew when he
// is back: a buff that the body ends leaves no raise on him, and what still runs is given back exactly.
void hero_state::take_body(const body_values& body) {
  leave_body();
  own_body = body_values{hp, maxhp, at, df};
  bare_body = true;
  hp = body.hp;
  maxhp = body.maxhp;
  at = body.at;
  df = body.df;
}

void hero_state::take_frail_body(double health) {
  if (own_body) leave_body();
  // Strength and durability are not put aside, as this body leaves them alone and bare_body stays
  // false.
  own_body = body_values{.hp = hp, .maxhp = maxhp};
  hp = maxhp = health;
}

void hero_state::leave_frail_body() {
  if (!own_body) return;
  hp = own_body->hp;
  maxhp = own_body->maxhp;
  own_body.reset();
}

void hero_state::leave_body() {
  // Temporary amounts sit on the body's at and df, so they come off before his own are copied
  // back; leave_frail_body goes last because it empties own_body.
  drop_temporary_changes();
  if (own_body && bare_body) {
    at = own_body->at;
    df = own_body->df;
  }
  bare_body = false;
  leave_frail_body();
}

std::optional<int> hero_state::slot_of(spell_id spell) const {
  // The test for no_spell keeps an empty slot from counting as a match.
  for (int slot = 1; slot <= spell_slots && spell != no_spell; ++slot) {
    if (spell_in(slot) == spell) return slot;
  }
  return std::nullopt;
}

int hero_state::level_of(spell_id spell) const {
  const auto slot = slot_of(spell);
  return slot ? spells[*slot].spelllevel : 0;
}

}  // namespace mirefall
