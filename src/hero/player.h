// The hero. His code lies in five files: player.cpp (his frame and timers), exchange.cpp, charge.cpp,
// bodies.cpp (death and borrowed bodies) and player_look.cpp.
#pragma once

#include <optional>

#include "core/text_up.h"
#include "level/level_entity.h"

namespace mirefall {

class effect_bolvan;
class enemy;
enum class strike_end;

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

  std::string_view kind() const override { return "player"; }

  bool in_own_body() const { return priziv == body_hero; }
  /// In stealth: monsters pass him over, and his next blow is sure and critical.
  bool hidden() const { return look.alpha == 0.5; }
  /// Neither hidden nor fading, so that ranged abilities find him.
  bool in_plain_sight() const { return look.alpha == 1; }
  void hide() { look.alpha = 0.5; }
  /// Walking along a path, or flying in the warrior's charge. A path leaves his speed at 0.
  bool moving() const { return following() || speed() != 0; }
  void reveal() { look.alpha = 1; }

  /// One that follows another takes over what is left of its time. A new level also refills him.
  void show(hero_effect fx);
  hero_effect shown() const { return fx_; }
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
  /// Puts him somewhere at once, which ends his walk.
  void move_to(vec2 place);
  /// The warrior's charge: all monsters stand stunned while he flies at one, and the first that he meets
  /// takes the damage.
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

 private:
  struct charge {
    handle<enemy> target;
    int arrow;     ///< The damage that it still carries.
    vec2 footing;  ///< The centre of the last free tile that he crossed.
  };

  /// Where a strike has knocked him from, and to.
  struct recoil {
    vec2 from;
    vec2 to;
  };

  void on_create() override;
  void on_timer(int which) override;
  void on_step() override;
  void on_path_end() override;
  void on_collisions() override;
  void on_draw(canvas& out) const override;

  void record_class();
  void award_late_achievements();
  void mark_on_map();
  void provoke_archers();

  enemy* neighbour(vec2 way) const;
  void notice_fight_end();
  void scan_sides();
  void try_air_strike(enemy& foe);
  bool may_strike(const enemy& foe) const;
  void engage(enemy& foe, vec2 way);
  void halt_scan(int until_timer, int frames);
  void pass_to_next_side();
  bool strike_is_due() const;
  /// False if the strike has moved him or the monster away, which ends his frame.
  bool take_strike();
  void lose_turn(strike_end cause);
  void fade_lost_turn_sign() const;
  void start_recoil();
  void end_recoil();

  void watch_charge();
  void end_charge();

  /// False if he has just risen again, which ends his frame.
  bool check_death();
  bool rise_again();
  void fall();
  void enter_body(priziv_body body, vec2 at);
  void enter_fighting_body(priziv_body body, vec2 at, const body_values& values);
  void return_to_figure();
  void restart_exchange();
  void watch_for_hatch();

  const sprite_sheet& class_sprite() const;
  void run_effect();
  void end_effect();
  void stir_aura();
  /// Dead or frozen. The lost one has no such look.
  void draw_stricken(canvas& out, int frame_offset, const sprite_sheet& puppet_overlay) const;

  vec2 foe_side_;                 ///< The step from him to the engaged neighbour.
  bool air_strike_used_ = false;  ///< In this fight.
  std::optional<recoil> recoil_;
  std::optional<charge> charge_;

  bool fallen_ = false;  ///< This death has had its chance of a revival.
  handle<effect_bolvan> figure_;
  bool puppet_key_ = false;  ///< The possessed monster carries a key.

  hero_effect fx_ = fx_none;
  bool level_gained_ = false;  ///< The refill and its text are still to come.
  vec2 aura_shift_;
  vec2 echo_shift_;  ///< Of the raging warrior's double, which is drawn behind him.

  std::optional<tile> marked_tile_;  ///< Where the minimap shows him.
  bool played_every_class_ = false;
};

}  // namespace mirefall
