// Spells that take a while, and stay where they were cast.
#pragma once

#include "level/level_entity.h"

namespace mirefall {

class enemy;

/// The warrior's whirlwind, which strikes the four neighbouring tiles in turn.
class effect_vihr final : public level_entity {
 public:
  std::string_view kind() const override { return "effect_vihr"; }

 private:
  struct timer {
    enum { sweep };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;

  int roll_damage() const;

  std::size_t sides_swept_ = 0;
};

/// The mage's explosion as it gathers, before it sends a fireball to each side. The rain of fire over him is
/// only a look, which a strike or a potion may cut short; the balls fly all the same.
class fiery_explosion final : public level_entity {
 public:
  static constexpr int fuse_frames = 30;

  std::string_view kind() const override { return "fiery_explosion"; }

 private:
  struct timer {
    enum { bursts };
  };

  void on_create() override { start(timer::bursts, fuse_frames); }
  void on_timer(int timer) override;
};

/// The mage fades, and comes back at a tile's centre.
class effect_port final : public level_entity {
 public:
  explicit effect_port(vec2 destination) : destination_(destination) {}

  std::string_view kind() const override { return "effect_port"; }

 private:
  struct timer {
    enum { arrives };
  };

  void on_create() override;
  void on_timer(int timer) override;
  void on_step() override;

  vec2 destination_;
};

/// While the finger rests, the necromancer's health ebbs into a blood ball and flows back again. The release
/// fires all that he has lost since the press; one that cannot fire gives back what has ebbed.
class blood_charge final : public level_entity {
 public:
  explicit blood_charge(enemy& target);

  std::string_view kind() const override { return "blood_charge"; }

 private:
  void on_create() override;
  void on_release_anywhere() override;
  void on_step() override;

  handle<enemy> target_;
  double hpn_ = 0;      ///< His health at the press.
  double drained_ = 0;  ///< What the charge itself has taken of it, as against wounds.
  bool draining_ = true;
};

/// A monster that the demoness has picked up and not yet put down. It still counts as one of the level's.
class black_hole final : public level_entity {
 public:
  explicit black_hole(enemy& prey);

  std::string_view kind() const override { return "black_hole"; }

  /// Lets it out as a fresh monster of the same kind, with the health and the key that it had.
  void put_down(vec2 at);
  /// Where it was picked up, or as near as there is room.
  void send_back();

 private:
  void on_create() override;

  int held_kind_;
  int held_hp_;
  bool held_key_;
};

}  // namespace mirefall
