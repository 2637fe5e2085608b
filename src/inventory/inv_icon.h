#pragma once

#include "level/level_entity.h"

namespace mirefall {

class gui_inv;

/// The picture of what one place holds. In the open bag it is dragged to wear, stow or sell the item; on a
/// quick slot of the closed bag it is pressed to drink. It owns nothing: `item_icons` makes and ends it.
class inv_icon final : public level_entity {
 public:
  const place source;

  inv_icon(place of, const item_stack& item);

  std::string_view kind() const override;

  item_type type() const { return made_for_.type; }
  /// From a press in the open bag to its release.
  bool held() const { return hold_ != hold_rest; }
  /// Its place holds something else by now.
  bool stale() const { return stack().empty() || stack().id() != made_for_.id(); }

 private:
  enum icon_hold { hold_rest, hold_pressed, hold_drag };

  void on_create() override;
  void on_press() override;
  void on_release() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  const item_stack& stack() const { return global().items[source]; }
  item_id shown_item() const;
  vec2 home() const;
  bool drinking_allowed() const;

  void drop(const gui_inv& bag) const;
  void give_up(const gui_inv& bag) const;

  void draw_scroll(canvas& out) const;
  void draw_price(canvas& out) const;

  item_stack made_for_;
  icon_hold hold_ = hold_rest;
  double scr_ = 0;  ///< How far its scroll has unrolled, from 0 to 1.
};

}  // namespace mirefall
