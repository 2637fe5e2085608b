#pragma once

#include "core/game_entity.h"

namespace mirefall {

/// Keeps the icons of a level true to the belongings, whoever changes those: the quick slots' while the bag
/// is closed, and the page's and the equipment's as well while it is open.
class item_icons final : public game_entity {
 public:
  /// Replaces every icon but one that the finger holds.
  static void lay_out(game_world& stage);
  /// Whether the box of a potion's icon holds the centre of the quick slot.
  static bool potion_on_quick_slot(game_world& stage, int slot);

  std::string_view kind() const override { return "item_icons"; }

 private:
  void on_end_step() override;

  void renew();
  void show(place source);

  belongings shown_;
};

}  // namespace mirefall
