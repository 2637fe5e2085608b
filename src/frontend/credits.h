#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The credits: a panel that slides in from the left and scrolls its lines in an endless loop.
class about_us final : public window {
 public:
  static constexpr vec2 place{240, 350};
  static constexpr zone close_zone{155, -276, 221, -214};

  about_us() : window(layer::low_window, hero_hold::none) {}

  std::string_view kind() const override { return "about_us"; }

 private:
  struct timer {
    enum { next_beat };
  };

  void on_open() override;
  void on_timer(int timer) override;
  void on_press_at(vec2 point) override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  void draw_lines(canvas& out) const;

  int scroll_ = 0;  ///< In pixels.
  int beat_ = 0;    ///< Decides which lines show.
};

}  // namespace mirefall
