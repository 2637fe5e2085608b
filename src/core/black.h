#pragma once

#include "core/game_entity.h"

namespace mirefall {

/// A layer over the whole view. While any exists the game is modal, and no tap reaches the level.
class black : public game_entity {
 public:
  std::string_view kind() const final { return "black"; }

 protected:
  black() { pin_to_view(); }

  void on_draw(canvas& out) const final { out.fill_view(fill_, look.alpha); }
  void on_destroy() override { stage().spend_touch(); }

  colour fill_ = ink::black;
};

}  // namespace mirefall
