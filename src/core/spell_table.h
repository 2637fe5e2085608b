// The sixty spells and passive skills as data, for the skill window, the spell bar, the casts and the floor's
// highlight.
#pragma once

#include <optional>
#include <string>

#include "core/hero_state.h"
#include "media/language.h"

namespace mirefall {

inline constexpr int highest_spell_level = 3;

/// What an armed spell is to be tapped on.
enum class spell_target {
  passive,  ///< Never armed: it acts wherever a rule asks whether the hero knows it.
  hero,
  monster,
  monster_in_line,
  adjacent_monster,
  near_monster,
  distant_monster,  ///< With a clear run up to it.
  crowded_monster,  ///< With another beside it.
  ordinary_monster,
  ordinary_undead,
  susceptible_monster,  ///< Of low resistance.
  wall,
  free_tile,
  // These three change once the first cast has been made.
  free_tile_then_body,
  monster_then_body,
  monster_then_free_tile,
};

/// What each learning of a skill gives for good.
struct skill_gain {
  std::optional<characteristic> raised;  ///< By twice the new level.
  int atk = 0;
  int brn = 0;

  static constexpr int at_level(int level) { return 2 * level; }
};

struct spell_row {
  spell_id id = no_spell;
  spell_target target = spell_target::passive;
  int cost = 0;  ///< In mana; for each level, if it has levels.
  bool levelled = false;
  skill_gain gain;
  phrase title;  ///< With `{level}`, `{cost}` and `{gain}` still to be filled in, as is the text.
  phrase text;

  bool passive() const { return target == spell_target::passive; }
  int cost_at(int level) const { return levelled ? cost * level : cost; }
  /// A title or text with its numbers for a level.
  std::string filled_in(std::string_view wording, int level) const;
};

/// Not for `no_spell`.
const spell_row& row_of(spell_id spell);

}  // namespace mirefall
