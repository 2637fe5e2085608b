#pragma once

#include <array>

#include "core/text_up.h"
#include "enemies/enemy_kinds.h"
#include "level/level_entity.h"

namespace mirefall {

struct rank_traits;

enum enemy_condition { cond_normal, cond_stunned, cond_frozen };

/// What one of a monster's four status slots holds.
enum enemy_status {
  e_none,
  e_poison,
  e_fire,
  e_dfdown,  ///< Its armour is broken.
  e_strah,   ///< Fear.
  e_razdel,  ///< It shares the pain that it deals.
  e_nemota,  ///< Silence.
  e_blood,
  e_health,  ///< The three buffs of a totem.
  e_attack,
  e_defenc,
  e_proklyat,  ///< A curse.
};

enum class rank { monster, boss };

/// A monster or a boss: the two differ by a row of traits. Its kind is its `frame`. It never walks.
class enemy final : public blocker, public enemy_values {
 public:
  bool key = false;    ///< Carries a key, or in one challenge a crystal.
  bool item = true;    ///< May drop loot.
  bool dead = false;   ///< Fading away.
  bool stp = false;    ///< Held back by the demoness's air strike.
  bool dkrit = false;  ///< Has had its one duel.
  int gipno = 0;       ///< Strikes left against its neighbours, under temptation.
  double flash = 0;    ///< The opacity of its white flash.
  enemy_condition eff = cond_normal;

  /// Its kind and values are rolled for the scene as it is created. It is not counted into `enemycol`.
  explicit enemy(rank of = rank::monster) : rank_(of) {}

  std::string_view kind() const override { return is_boss() ? "boss" : "enemy1"; }
  bool is_boss() const { return rank_ == rank::boss; }
  const rank_traits& traits() const;
  kind_trait trait() const { return is_boss() ? kind_trait::none : trait_of(frame); }
  bool undead() const { return type == type_undead; }
  bool is_archer() const { return trait() == kind_trait::archer; }
  /// Where it stands when no blow has nudged it.
  vec2 home() const { return home_; }
  /// What its resistance leaves of a spell's damage.
  int resisted(int damage) const;

  void become(int new_kind, const enemy_values& values);

  bool has(enemy_status status) const;
  /// Gives a status with its icon, unless it has that one or no slot is free; true if it did.
  bool give(enemy_status status);
  /// Doubles health, attack or defence for as long as the totem stands; once for each of the three.
  void buff(enemy_status which, entity& totem);
  /// With stars over its head.
  void stun();
  /// Ends a stun, a freeze and fear, as a blow that lands does.
  void rouse();

  /// Takes health and shows the number over it.
  void hurt(int amount, text_colours colours = text_ink::damage, std::string_view label = {});
  /// After a blow: it starts to die, or else recoils and, if it can, replies. True if it replies.
  bool reel();
  /// Gives the turn back to the monsters in a moment, as after a blow that it survived.
  void reply();
  /// Its chance to act from afar: a monster tries its ranged abilities, and a boss charges its cast.
  void notice_tap();

  /// Takes it out of the level without a kill, to be moved or possessed. `enemycol` stays.
  void vanish();

 private:
  struct timer {
    enum { reply, returns_home, fade, stars, sparks, cast_tick, temptation };
  };

  /// A boss's cast: the player's taps charge it, and it goes off while the rings tick down.
  struct charged_cast {
    int kind = 0;  ///< The boss kind whose cast it is, whatever the boss looks like by now.
    int taps_left = 0;
    int rings_left = 3;
  };

  void on_create() override;
  void on_timer(int which) override;
  void on_press() override;
  void on_step() override;
  void on_draw(canvas& out) const override;
  void on_destroy() override;

  void resume_exchange();
  /// Starts to die, and true; false if it makes the mirror turn instead, which takes the rest of its step.
  bool fall();
  void mirror_hero();
  void fade();
  void nudge(vec2 way);
  void show_stars();
  void mark_minimap();
  void shed_lapsed_buffs();
  void strike_neighbour();
  void charge_cast();
  void tick_cast();
  bool disguised() const;

  rank rank_;
  vec2 home_;
  std::array<enemy_status, 4> statuses_{};
  std::array<handle<entity>, 3> totems_;  ///< Of health, attack and defence.
  charged_cast cast_;
  double ash_ = 0;        ///< The opacity of the overlay of death.
  int false_health_ = 0;  ///< The number that an illusion shows in this frame.
  bool vanished_ = false;
};

/// A new monster appears with a flash, and is counted into `enemycol`.
enemy& call_up_monster(game_world& stage, vec2 at);

/// Lets every monster in view notice the press under way, before that sets the hero walking.
void provoke_monsters(game_world& stage);

/// How a monster's strike ends, which decides who acts next.
enum class strike_end { plain, stun, frost, web, hero_teleported, blinked };

/// The engaged neighbour strikes the hero: all of it but what its end does to the turn.
strike_end strike_hero(enemy& foe);

}  // namespace mirefall
