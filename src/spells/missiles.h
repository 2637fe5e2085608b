// What the hero throws or shoots. Each keeps the heading that it was given, and strikes the first monster
// in its way, which need not be the one that was tapped.
#pragma once

#include <vector>

#include "level/level_entity.h"

namespace mirefall {

class enemy;

/// What follows a spell's hit: in a fight, a monster that survives it starts the monsters' round again.
void provoke(enemy& struck);

/// The particles that something in flight sheds in a frame.
inline constexpr int trail_density = 5;

/// Sheds particles that stream away behind something in flight.
void shed_trail(const game_entity& flier, particle_preset trail);

class missile : public level_entity {
 protected:
  explicit missile(double heading, double speed = 8) {
    fixed_box = box::projectile;
    depth = layer::projectile;
    launch(speed, heading);
  }

  /// In every frame in which it touches the monster.
  virtual void strike(enemy& foe) = 0;

  void on_outside_view() override { destroy(); }

 private:
  void on_collisions() final;
};

/// The thief's dagger, which flies on for a moment after its one hit.
class effect_noji final : public missile {
 public:
  explicit effect_noji(double heading) : missile(heading) {}

  std::string_view kind() const override { return "effect_noji"; }

 private:
  struct timer {
    enum { phase };  ///< Ends its first 5 frames, or the 10 after its hit.
  };

  void on_create() override;
  void on_timer(int which) override;
  void on_step() override;
  void strike(enemy& foe) override;
  void on_draw(canvas& out) const override;

  int uron_ = 0;
  bool spinning_ = false;
  bool struck_ = false;  ///< It flies on through, and strikes nothing more.
};

enum class ball_kind { fire, frost, blood };

/// A fireball, a frost bolt or a blood ball: it bursts on its hit.
class magic_ball final : public missile {
 public:
  magic_ball(ball_kind of, double heading, int damage) : missile(heading), of_(of), uron_(damage) {}

  std::string_view kind() const override { return picture->name; }

 private:
  struct timer {
    enum { trail_starts };
  };

  void on_create() override;
  void on_step() override;
  void strike(enemy& foe) override;

  void burn(enemy& foe) const;
  void freeze(enemy& foe) const;
  void bleed(enemy& foe) const;

  ball_kind of_;
  int uron_;
};

/// The paladin's ray, which pierces. It is seen only by the light that streams from the hero.
class effect_luch final : public missile {
 public:
  explicit effect_luch(double heading) : missile(heading, 15) {}

  std::string_view kind() const override { return "effect_luch"; }

 private:
  void on_create() override;
  void strike(enemy& foe) override;
  void on_outside_view() override {}
  void on_outside_scene() override { destroy(); }

  std::vector<handle<enemy>> pierced_;
};

/// A ball of one of the mage's spells, with the damage of his level in it.
void hurl_ball(game_world& stage, spell_id spell, double heading);

}  // namespace mirefall
