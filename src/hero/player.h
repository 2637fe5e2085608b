#pragma once

#include "core/text_up.h"
#include "level/level_entity.h"

namespace mirefall {

class enemy;

/// Whose turn ("hod") it is.
enum hod_state { hod_lost = -1, hod_enemy = 0, hod_hero = 1, hod_reply = 2 };

/// What is seen to be happening to the hero.
enum hero_effect {
  fx_none,
  fx_heal,
  fx_mana,
  fx_levelup,
  fx_fiery_explosion,
  fx_light_ray,
  fx_hit,
  fx_stunned,
  fx_frozen,
};

/// The buff that lasts until the next kill.
enum brs_buff { brs_none, brs_rage, brs_divine_shield };

/// The body that is played ("priziv", a summoning).
enum priziv_body { body_hero, body_skeleton, body_ghost, body_puppet, body_zabluda };

/// The hero on the floor of a level, and the monsters' side of the exchange of blows.
class player final : public level_entity {
 public:
  struct timer {
    enum {
      container_lock,  ///< Ends `press` after a chest or barrel was used.
      recoil,
      effect_ends,
      enemy_strikes,
      next_side,  ///< Moves the scan on after a strike, or gives him the turn.
      late_achievements,
      lost_one_returns,
    };
  };

  // The exchange.
  bool boy = false;  ///< In a fight.
  hod_state hod = hod_enemy;
  handle<enemy> obj;    ///< The engaged neighbour.
  int enstep = 0;       ///< The side that the scan has come to, in `side::clockwise`.
  bool find = false;    ///< The scan has passed a monster in this round.
  bool stop = false;    ///< The scan waits.
  bool attack = false;  ///< The engaged neighbour may strike.
  bool press = false;   ///< A step of the exchange is pending, or a container is in use: no tap walks.
  bool go = false;      ///< Held by a window or a hint.

  spell_id spell = no_spell;  ///< Armed for the next tap.
  int spellcena = 0;          ///< What it will cost.
  brs_buff brs = brs_none;
  int prev = 0;  ///< Kills until his weakness ends.
  priziv_body priziv = body_hero;
  int arrow = 0;  ///< The damage of the warrior's charge under way.

  std::string_view kind() const override { return "player"; }

  bool in_own_body() const { return priziv == body_hero; }
  /// In stealth: monsters pass him over, and his next blow is sure and critical.
  bool hidden() const { return look.alpha == 0.5; }
  /// Neither hidden nor fading, so that ranged abilities find him.
  bool in_plain_sight() const { return look.alpha == 1; }
  void hide() { look.alpha = 0.5; }
  void reveal() { look.alpha = 1; }

  void show(hero_effect effect);
  /// The portrait on the bottom bar, for a second.
  void look_glad();
  void look_hurt();

  /// In a fight, lets the monsters' round start again from the left.
  void restart_scan();
  /// Leaves the fight for a walk.
  void break_off();
  /// No tap walks him for a moment after a chest or barrel was used.
  void lock_for_container();

  /// Takes health and shows the number over him.
  void hurt(double amount, text_colours colours = text_ink::damage, std::string_view label = {});
  /// Knocks the weapon, if any, out of his hand; it lies at his feet.
  void drop_weapon();
  /// The warrior's charge: he flies at the monster and deals the damage to the first that he meets.
  void charge_at(enemy& foe, int damage);

  /// Leaves his figure waiting where he stands and plays a skeleton or a ghost at a tile's centre.
  void summon(priziv_body body, vec2 at);
  /// Plays the monster, which leaves the level without dying.
  void possess(enemy& puppet);
  /// Plays the lost girl who stood there.
  void escort(vec2 at);
  /// Returns to the figure by choice; a puppet becomes a monster again.
  void dismiss_body();
  /// Returns to the figure because the body died or he gained a level.
  void lose_body();

  /// What every counted kill does to his weakness, buff, statuses and lost turn.
  void count_kill();
};

}  // namespace mirefall
