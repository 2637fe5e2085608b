#pragma once

#include "enemies/enemy.h"

namespace mirefall {

/// The icon of a status, which floats at a corner of its monster. Only `enemy` makes them.
class effect_hero final : public level_entity {
 public:
  const handle<enemy> obj;
  const enemy_status status;

  effect_hero(enemy& bearer, enemy_status of) : obj(bearer), status(of) {}

  std::string_view kind() const override { return picture->name; }

 private:
  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_animation_end() override;

  bool lapsed() const;
};

}  // namespace mirefall
