// The slot machine that pays for a cleared level: one reel, four prizes, each as likely as the others.
#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// A symbol's frame, in the order in which they pass.
enum reel_symbol { reel_mana, reel_gold, reel_point, reel_hp };

enum class reel_state { waiting, pulled, spinning, stopped };

/// The panel, which runs the reel. Spawn it anywhere.
class gui_slotmachin final : public window {
 public:
  static constexpr zone ok_zone{202, 560, 278, 612};
  /// The lever is pulled by a drag from here, more than `pull_length` downward.
  static constexpr vec2 lever_grip{404, 320};
  static constexpr double pull_length = 20;

  gui_slotmachin();
  std::string_view kind() const override { return "gui_slotmachin"; }

  reel_state state() const { return state_; }
  /// How far to the left of its place the machine is drawn while it slides in.
  double slide() const { return slide_; }

  /// For the lever, at its lowest.
  void release_reel();

 private:
  struct timer {
    enum { closing };
  };

  void on_open() override;
  void on_close() override;
  void on_press_at(vec2 point) override;
  void on_timer(int /*timer*/) override { destroy(); }
  void on_step() override;
  void on_draw(canvas& out) const override;

  void start_reel();
  void turn_reel();
  void let_in_symbol(double y);
  void set_speed(int speed);
  void pay(reel_symbol prize) const;

  reel_state state_ = reel_state::waiting;
  double slide_ = view_width;
  int speed_ = 0;  ///< Of the reel, in pixels a frame.
  int next_symbol_ = reel_mana;
  handle<entity> last_symbol_;
};

}  // namespace mirefall
