#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// A chalice's frame.
enum chasha_kind { chasha_hp, chasha_mana, chasha_empty };

/// A chalice: it fills health or mana once, and stands empty from then on.
class chasha final : public dungeon_object {
 public:
  chasha();
  std::string_view kind() const override { return "chasha"; }

  bool usable() const override { return frame != chasha_empty; }

 private:
  // Rows of the picture, between which the drink lies.
  static constexpr int brim = 10;
  static constexpr int bottom = 36;

  void use() override;
  dmap_code map_code() const override;
  void on_create() override;
  void on_own_timer() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  bool draining() const { return frame == chasha_empty && pusto_ < bottom; }

  int drink_ = chasha_empty;  ///< The frame that it had when full.
  int pusto_ = brim;          ///< How many rows from the top are empty.
};

}  // namespace mirefall
