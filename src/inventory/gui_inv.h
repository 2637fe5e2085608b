#pragma once

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// What the merchant behind the bag buys. Without one, the sell cell is a bin.
enum sell_mode { sell_none, sell_zeliy, sell_ekip };

/// The bag, which slides in over the whole view: five pages of two rows, the equipment and the hero's
/// figures. It moves no item: that is for its icons.
class gui_inv final : public window {
 public:
  static constexpr int rows_per_page = 2;
  static constexpr int cells_per_page = rows_per_page * bag_columns;
  static constexpr int pages = bag_rows / rows_per_page;

  static constexpr zone close_zone{324, 112, 388, 176};
  static constexpr zone previous_page_zone{35, 424, 86, 458};
  static constexpr zone next_page_zone{296, 424, 348, 458};
  static constexpr vec2 repair_button{191, 730};
  static constexpr vec2 page_dot(int page) { return {72.0 + 40 * page, 440}; }

  // Where an icon can be dropped.
  static constexpr zone bag_zone{34, 476, 348, 682};
  static constexpr zone sell_zone{390, 624, 466, 700};
  static constexpr one_based<zone, quick_slots> quick_zones{
      {{{20, 18, 102, 100}, {136, 18, 218, 100}, {250, 18, 332, 100}}}};
  static constexpr one_based<zone, ekip_slots> ekip_zones{{{{42, 208, 124, 290},
                                                            {154, 208, 230, 290},
                                                            {260, 208, 340, 290},
                                                            {42, 318, 124, 396},
                                                            {152, 318, 230, 396},
                                                            {260, 318, 340, 396}}}};

  /// Where a place's icon rests in the view; a bag cell's, when its page is shown.
  static vec2 centre_of(place where);
  static constexpr int page_of(place cell) { return (cell.index - 1) / cells_per_page + 1; }

  explicit gui_inv(sell_mode sell = sell_none) : window(layer::low_window, hero_hold::hold), sell_(sell) {}

  std::string_view kind() const override { return "gui_inv"; }

  /// It has slid in, and has icons from now on.
  bool arrived() const { return pos.x == 0; }
  /// Whether its icons answer the finger. Unlike its buttons they do so under the guide, who teaches
  /// dragging.
  bool icons_live() const { return in_front() || stage().is_open(panel::guide); }
  int page() const { return page_; }
  sell_mode sell() const { return sell_; }
  /// Whether there is a merchant who takes such items.
  bool buys(item_type type) const { return sell_ == (slot_for(type) == ekip_none ? sell_zeliy : sell_ekip); }

 private:
  struct timer {
    enum { layout };
  };

  void on_open() override;
  void on_timer(int timer) override;
  void on_press_at(vec2 point) override;
  void on_press_anywhere() override;
  void on_release_anywhere() override;
  void on_step() override;
  void on_draw(canvas& out) const override;
  void on_close() override;

  void turn_to(int page);
  void ask_for_layout();
  /// The type of the item under the finger, if there is one.
  item_type drop() const;
  void draw_figures(canvas& out) const;
  void draw_highlights(canvas& out) const;

  sell_mode sell_;
  int page_ = 1;
};

}  // namespace mirefall
