/*
 * Declares a window whose controls share one deferred step: a press holds a button, and a single
 * timer later acts on those held. A button's held flag is thus also the note of what is still to
 * be done. Edits go straight to the global settings, and drop_changes() undoes them from the
 * saves.
 */
#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The options window, at the view's corner. A change takes effect at once, but only OK makes it last.
class gui_options final : public window {
 public:
  // The zones are measured from the window's position and do not overlap, so one tap reaches at
  // most one control.
  static constexpr zone close_zone{354, 48, 416, 112};
  static constexpr zone music_zone{130, 150, 350, 200};
  static constexpr zone sound_zone{130, 218, 350, 266};
  static constexpr zone guides_zone{130, 284, 350, 332};
  static constexpr zone left_arrow_zone{118, 372, 170, 422};
  static constexpr zone right_arrow_zone{308, 372, 360, 422};
  static constexpr zone ok_zone{118, 458, 238, 510};
  static constexpr zone cancel_zone{242, 458, 360, 510};

  gui_options() : window(layer::upper_window, hero_hold::none) {}

  std::string_view kind() const override { return "gui_options"; }

 private:
  struct timer {
    enum { act };
  };

  void on_open() override;
  void on_press_at(vec2 point) override;
  void on_timer(int timer) override;
  void on_draw(canvas& out) const override;

  // Puts the saved settings back in force but leaves the window open; its callers destroy it.
  void drop_changes();

  button music_{music_zone, {sprite::options_button1, sprite::options_button1_ru}};
  button sound_{sound_zone, {sprite::options_button2, sprite::options_button2_ru}};
  button guides_{guides_zone, {sprite::options_button3, sprite::options_button3_ru}};
  button left_arrow_{left_arrow_zone, sprite::options_button4};
  button right_arrow_{right_arrow_zone, sprite::options_button5};
  button ok_{ok_zone, {sprite::options_button6, sprite::options_button6_ru}};
  button cancel_{cancel_zone, {sprite::options_button7, sprite::options_button7_ru}};
};

}  // namespace mirefall
