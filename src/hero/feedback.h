// The short-lived things that give a fight its feel. Only the lost-turn sign touches the rules.
#pragma once

#include "level/level_entity.h"

namespace mirefall {

/// A shake of the view. Each of several makes its own jolts.
class tryaska final : public game_entity {
 public:
  std::string_view kind() const override { return "tryaska"; }

 private:
  struct timer {
    enum { jolt };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_destroy() override;

  int shake_ = 15;  ///< The next jolt, in pixels.
};

/// Has no picture: it sends out particles for some frames, and ends.
class fountain : public game_entity {
 protected:
  explicit fountain(int frames) : frames_(frames) {}

 private:
  struct timer {
    enum { runs_dry };
  };

  void on_create() final { start(timer::runs_dry, frames_); }
  void on_timer(int /*timer*/) final { destroy(); }

  int frames_;
};

/// Holy light that falls on one of the undead. It is created 80 pixels above the monster.
class light_udar final : public fountain {
 public:
  light_udar() : fountain(15) {}

  std::string_view kind() const override { return "light_udar"; }

 private:
  void on_step() override;
};

/// The sign of a lost turn, seen only when a web caused it. No spell is cast while one exists, and its end
/// gives the hero the turn.
class effect_web final : public level_entity {
 public:
  bool fading = false;

  std::string_view kind() const override { return "effect_web"; }

 private:
  void on_create() override;
  void on_step() override;
  void on_destroy() override;
};

/// Plays its picture once, and ends.
class one_shot : public game_entity {
 public:
  std::string_view kind() const final { return picture->name; }

 protected:
  /// `lead` is how much nearer it is drawn than what stands at its height.
  one_shot(const sprite_sheet& sheet, double speed, double lead);

  void on_create() override { depth = -pos.y - lead_; }

 private:
  void on_animation_end() final { destroy(); }

  double lead_;
};

/// The burst of a death.
class effect_dead final : public one_shot {
 public:
  effect_dead() : one_shot(sprite::effect_dead, 0.4, 0) {}

 private:
  void on_create() override;
};

/// An explosion.
class effect_exp final : public one_shot {
 public:
  effect_exp() : one_shot(sprite::effect_exp, 0.5, 8) {}
};

/// The flash in which something appears.
class enemy_create final : public one_shot {
 public:
  enemy_create() : one_shot(sprite::enemy_create, 0.2, 10) {}
};

/// A stolen coin.
class effect_gold_vor final : public game_entity {
 public:
  std::string_view kind() const override { return "effect_gold_vor"; }

 private:
  void on_create() override;
  void on_step() override;
};

class effect_portal final : public fountain {
 public:
  /// Where it is created, from the centre of the tile that a body leaves or reaches.
  static constexpr vec2 above_tile{0, -60};

  effect_portal() : fountain(40) {}

  std::string_view kind() const override { return "effect_portal"; }

 private:
  void on_step() override;
};

/// The frames of the wings.
enum wing_look { wing_revival, wing_burn, wing_poison, wing_frost };

/// A pair of wings that unfold as they rise.
class effect_wing final : public game_entity {
 public:
  explicit effect_wing(wing_look of) { frame = of; }

  std::string_view kind() const override { return "effect_wing"; }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  double fold_ = 90;  ///< Degrees.
};

// Bursts of particles on a body.
void show_poison(const game_entity& over);
void show_impact(const game_entity& on, const particle_preset& sparks);
void show_drain(const game_entity& from, const particle_preset& drops, int count);

}  // namespace mirefall
