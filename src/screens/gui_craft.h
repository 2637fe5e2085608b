#pragma once

#include <optional>

#include "core/button.h"
#include "core/recipes.h"
#include "core/window.h"

namespace mirefall {

/// The smith's and the alchemist's window, at the view's corner: five pages of four recipes.
class gui_craft final : public window {
 public:
  static constexpr zone close_zone{324, 32, 386, 94};
  static constexpr zone previous_page_zone{34, 560, 86, 602};
  static constexpr zone next_page_zone{296, 560, 340, 602};
  static constexpr zone create_zone{130, 730, 254, 882};
  static constexpr double row_pitch = 106;
  static constexpr zone row_zone(int row) { return {46, 134 + row_pitch * row, 122, 212 + row_pitch * row}; }
  static constexpr vec2 page_dot(int page) { return {70.0 + 40 * page, 586}; }

  explicit gui_craft(craft_mode mode) : window(layer::window, hero_hold::hold), mode_(mode) {}

  std::string_view kind() const override { return "gui_craft"; }

  craft_mode mode() const { return mode_; }
  int page() const { return page_; }
  std::optional<int> chosen_row() const { return chosen_row_; }
  /// How many times the bag can pay for a row of the page.
  int affordable(int row) const;
  /// While the thing just made swells and shrinks, nothing else can be made.
  bool zooming() const { return zoom_ != zoom::idle; }

 private:
  struct timer {
    enum { create_up };
  };
  enum class zoom { idle, growing, shrinking };

  void on_open() override;
  void on_press_at(vec2 point) override;
  void on_timer(int /*timer*/) override { create_.held = false; }
  void on_step() override;
  void on_draw(canvas& out) const override;

  const recipe& recipe_in(int row) const { return recipe_at(mode_, page_, row); }
  int cena() const { return craft_cost(global(), mode_, page_); }
  void turn_to(int page);
  void create(int row);
  void draw_row(canvas& out, int row) const;
  void draw_choice(canvas& out, int row) const;

  craft_mode mode_;
  int page_ = 1;
  std::optional<int> chosen_row_;
  button create_{create_zone, {sprite::gui_create, sprite::gui_create_ru}, button_pressed};
  zoom zoom_ = zoom::idle;
  double zoom_scale_ = 1;
};

}  // namespace mirefall
