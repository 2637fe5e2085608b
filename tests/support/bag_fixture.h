// A level with a merchant to the hero's right, and the taps that work the bag and the shop.
#pragma once

#include "dungeon/shop.h"
#include "inventory/gui_inv.h"
#include "shop/gui_magazin.h"
#include "support/level_fixture.h"

namespace mirefall {

class bag_test : public level_test {
 protected:
  static constexpr vec2 bin = gui_inv::sell_zone.centre();

  belongings& items = global.items;

  /// The hero carries nothing.
  bag_test() {
    level({"@s"});
    items = {};
  }

  static vec2 at(place where) { return gui_inv::centre_of(where); }

  void await_icons() {
    wait_until([&] { return the<gui_inv>().arrived(); });
    wait(1);
  }
  void open_bag() {
    stage.open_bag();
    await_icons();
  }
  void close_bag() { tap(the<gui_inv>(), gui_inv::close_zone); }

  gui_magazin& open_shop(const one_based<offer, 3>& stock) {
    the<shop>().offers = stock;
    stage.open_shop(the<shop>());
    wait_until([&] { return the<gui_magazin>().full_size(); });
    return the<gui_magazin>();
  }
  void buy(int slot) {
    tap(the<gui_magazin>(), gui_magazin::goods_zone(slot));
    tap(the<gui_magazin>(), gui_magazin::buy_zone);
  }
  void start_selling() {
    tap(the<gui_magazin>(), gui_magazin::sell_zone);
    await_icons();
  }
};

}  // namespace mirefall
