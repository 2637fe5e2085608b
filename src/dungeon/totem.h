#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// A totem's frame: what it doubles.
enum totem_kind { totem_hp, totem_at, totem_df };

/// Strengthens the monsters around it until it has been touched away. It never sleeps.
class totem final : public dungeon_object {
 public:
  totem();
  std::string_view kind() const override { return "totem"; }

  bool usable() const override { return look.alpha == 1; }

 private:
  void use() override { look.alpha = 0.9; }
  dmap_code map_code() const override { return dmap_none; }
  void on_create() override;
  void on_step() override;
  void on_outside_view() override {}
};

}  // namespace mirefall
