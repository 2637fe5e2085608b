#pragma once

#include <optional>

#include "core/button.h"
#include "core/window.h"
#include "level/tiles.h"

namespace mirefall {

/// The level map. It slides in from the left, and sends the hero to the tile on which the finger is lifted.
class gui_locationmap final : public window {
 public:
  static constexpr zone close_zone{415, 0, 465, 60};
  /// The middle of a tile's icon, measured from the window's position.
  static constexpr vec2 hit_point(tile of) { return {34.0 + 20 * of.column, 110.0 + 20 * of.row}; }

  gui_locationmap() : window(layer::window, hero_hold::hold) {}

  std::string_view kind() const override { return "gui_locationmap"; }

  bool arrived() const;

 private:
  void on_open() override;
  void on_press_at(vec2 point) override;
  void on_press_anywhere() override { own_touch_ = in_front(); }
  void on_release_at(vec2 point) override;
  void on_release_anywhere() override { highlighted_.reset(); }
  void on_step() override;
  void on_draw(canvas& out) const override;

  void travel_to(tile goal);

  std::optional<tile> highlighted_;
  /// False for a touch that began on a window in front, which may be gone before the finger is lifted.
  bool own_touch_ = true;
};

}  // namespace mirefall
