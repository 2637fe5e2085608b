#pragma once

#include <array>
#include <optional>

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// What plays over a node as it is learned: its cell swells and shrinks, then the neighbours that it opens
/// light up and fade. It counts whole steps, so a restart in mid-play still comes to rest.
class learn_animation {
 public:
  /// The sides to light, in the order of `skill_grid::neighbours`.
  std::array<bool, 4> lit{};

  void play() { phase_ = phase::swell; }
  void step();

  bool playing() const { return phase_ != phase::rest; }
  bool swollen() const { return phase_ == phase::swell || phase_ == phase::shrink; }
  double scale() const { return static_cast<double>(size_) / full_size; }
  double alpha() const { return static_cast<double>(light_) / full_light; }

 private:
  enum class phase { rest, swell, shrink, light_up, fade };

  static constexpr int full_size = 10;
  static constexpr int full_light = 20;

  phase phase_ = phase::rest;
  int size_ = full_size;
  int light_ = 0;
};

/// The skill window: three columns of the grid at a time, and what the selected node would give.
class gui_prokach final : public window {
 public:
  static constexpr int columns_shown = 3;
  static constexpr int page_buttons = 5;

  static constexpr zone next_zone{288, 534, 340, 568};
  static constexpr zone previous_zone{26, 534, 78, 568};
  static constexpr zone learn_zone{128, 666, 248, 718};
  static constexpr zone close_zone{316, 0, 380, 62};
  /// From 0.
  static constexpr vec2 page_button_centre(int button) { return {101 + 40.0 * button, 549}; }

  gui_prokach() : window(layer::window, hero_hold::hold) {}

  std::string_view kind() const override { return "gui_prokach"; }

  /// The first column shown.
  int page() const { return page_; }
  bool shows(node_place place) const { return place.column >= page_ && place.column < page_ + columns_shown; }
  /// Of a node that is shown, measured from the window's position.
  vec2 centre_of(node_place place) const;
  std::optional<node_place> selected() const { return selected_; }
  bool sliding() const { return pos.x < resting_place.x; }
  /// From a tap on the learn zone to the end of its animation.
  bool learning() const { return running(timer::learn) || animation_.playing(); }

 private:
  struct timer {
    enum { learn };
  };

  static constexpr vec2 resting_place{16, 50};

  void on_open() override;
  void on_step() override;
  void on_press_at(vec2 point) override;
  void on_timer(int timer) override;
  void on_draw(canvas& out) const override;

  /// The page that one of the buttons leads to; they stand for the half of the grid that is shown.
  int page_of_button(int button) const;
  void turn_page(int by);
  void select_at(vec2 point);
  void begin_learning();

  void draw_node(canvas& out, node_place place) const;
  void draw_face(canvas& out, node_place place, bool learned, double scale) const;
  void draw_page_buttons(canvas& out) const;
  void draw_info(canvas& out, node_place place) const;
  void draw_hero(canvas& out) const;
  void draw_animation(canvas& out, node_place place) const;

  int page_ = 1;
  std::optional<node_place> selected_;
  bool info_open_ = false;
  learn_animation animation_;
};

}  // namespace mirefall
