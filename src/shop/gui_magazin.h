#pragma once

#include <optional>

#include "core/button.h"
#include "core/window.h"
#include "dungeon/shop.h"

namespace mirefall {

/// The merchant's window ("magazin", a shop). It sells straight from his stock, and steps aside for the bag
/// while the hero sells to him.
class gui_magazin final : public window {
 public:
  static constexpr int goods_slots = decltype(shop::offers)::size();

  static constexpr vec2 corner{16, 144};
  static constexpr zone close_zone{376, 18, 438, 80};
  static constexpr zone buy_zone{164, 420, 284, 472};
  static constexpr zone sell_zone{288, 524, 432, 576};
  static constexpr zone goods_zone(int slot) { return {-66.0 + 116 * slot, 150, 34.0 + 116 * slot, 250}; }

  explicit gui_magazin(shop& merchant) : window(layer::window, hero_hold::hold), torg_(merchant) {}

  std::string_view kind() const override { return "gui_magazin"; }

  /// It has grown to its size, and shows the goods.
  bool full_size() const { return look.scale.x == 1; }
  const offer& goods(int slot) const { return torg_->offers[slot]; }
  /// The price, with the discount that the hero had when it opened.
  int cena(int slot) const;
  std::optional<int> selected() const { return select_; }

 private:
  struct timer {
    enum { buy_up };
  };

  void on_open() override;
  void on_timer(int /*timer*/) override { buy_.held = false; }
  void on_press_anywhere() override;
  void on_release_at(vec2 point) override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  void zoom_to(double factor);
  /// A potion merchant who has sold out is no longer one.
  bool offers_potions() const;
  bool affordable(int slot) const { return cena(slot) <= global().gold; }
  void buy(int slot);
  void count_purchase() const;
  void draw_goods(canvas& out, int slot) const;
  void draw_choice(canvas& out, int slot) const;

  handle<shop> torg_;  ///< The merchant ("torgovets").
  int skidka_ = 0;     ///< The discount, in percent.
  std::optional<int> select_;
  double goods_alpha_ = 0;
  button buy_{buy_zone, {sprite::gui_buy, sprite::gui_buy_ru}, button_pressed};
};

}  // namespace mirefall
