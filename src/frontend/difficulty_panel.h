#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The choice of difficulty before a run. Its buttons act five frames after the last press on any of them,
/// unless ten frames after a release have let go of them first.
class difficulty_panel final : public window {
 public:
  static constexpr vec2 place{240, 350};
  static constexpr zone left_arrow_zone{-122, -110, -70, -48};
  static constexpr zone right_arrow_zone{70, -110, 120, -48};
  static constexpr zone start_zone{-122, 106, -4, 158};
  static constexpr zone back_zone{2, 106, 122, 158};

  difficulty_panel() : window(layer::upper_window, hero_hold::none) {}

  std::string_view kind() const override { return "difficulty"; }
  difficulty_level choice() const { return choice_; }

 private:
  struct timer {
    enum { act, let_go };
  };

  void on_open() override;
  void on_timer(int timer) override;
  void on_press_at(vec2 point) override;
  void on_release_anywhere() override { start(timer::let_go, 10); }
  void on_draw(canvas& out) const override;

  bool run_in_progress() const { return global().dunge > 1; }
  void turn_choice(int steps);
  void start_or_warn();

  difficulty_level choice_ = medium;
  button left_arrow_{left_arrow_zone, sprite::options_button4};
  button right_arrow_{right_arrow_zone, sprite::options_button5};
  button start_{start_zone, {sprite::options_button6, sprite::options_button6_ru}};
  button back_{back_zone, {sprite::options_button7, sprite::options_button7_ru}};
};

}  // namespace mirefall
