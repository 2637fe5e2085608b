#pragma once

#include <span>

#include "enemies/enemy.h"
#include "hero/player.h"

namespace mirefall {

/// One tap with a spell armed. Unless the spell says otherwise, it costs nothing and ends the armed state.
struct cast {
  game_world& stage;
  global_controll& global;
  player& hero;
  vec2 point;
  enemy* monster = nullptr;  ///< The one that the tap is on.
  bool on_hero = false;
  bool stays_armed = false;

  void pay() const { global.mana -= hero.spellcena; }
  void play(const sound_clip& clip) const { stage.audio.play(clip); }
  /// Those in view.
  entity_range<enemy> monsters() const { return stage.all<enemy>(); }

  bool on_top_bar() const;
  bool on_object() const;
  /// On a tile where the armed spell finds room, and not through the top bar.
  bool finds_room() const;
  /// From the hero to the monster.
  double heading() const { return direction_to(hero.pos, monster->pos); }

  /// Starts the buff that lasts until the next kill, and pays for it, unless one runs; true if it did.
  bool begin_buff(brs_buff buff, const sound_clip& sound) const;
  /// Turns the monster into another kind, with so many percent less attack, defence and health, and pays.
  void transform(int kind, int share) const;
  /// The ring that spreads from the hero at a great cast.
  void show_ring() const { stage.burst(global.particles.boss, hero.pos, 1); }
  /// The rings of a cry or a prayer.
  void show_rings(const std::array<colour, 3>& colours) const;
};

/// What a spell does with a tap. One that is cast on the hero or on a monster hears only of taps on its
/// target.
struct spell_action {
  spell_id spell;
  void (*act)(cast&);
  /// Whether a tap off target leaves the spell armed; none does without this.
  bool (*shrugs_off)(const cast&) = nullptr;
};

/// The action of both spells that veil the screen.
void veil_screen(cast& tap);

using spell_book = std::span<const spell_action>;

spell_book vor_spells();
spell_book mag_spells();
spell_book voin_spells();
spell_book paladin_spells();
spell_book necromant_spells();
spell_book demonessa_spells();

}  // namespace mirefall
