// The menu's progress screen: how far all heroes together have come, and the achievements.
#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The panel with the totals. It slides in from the right, wherever it is created, and brings its parts.
class progress final : public window {
 public:
  static constexpr zone close_zone{406, 20, 470, 82};

  progress() : window(layer::low_window, hero_hold::none) {}

  std::string_view kind() const override { return "progress"; }

 private:
  void on_open() override;
  void on_close() override;
  void on_press_at(vec2 point) override;
  void on_step() override;
  void on_draw(canvas& out) const override;
};

}  // namespace mirefall
