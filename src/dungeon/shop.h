#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// A merchant's frame. A level has at most one of the last three.
enum npc_kind { npc_potion_merchant, npc_equipment_merchant, npc_card_player, npc_smith, npc_alchemist };

/// One of the three things that a merchant has for sale.
struct offer {
  item_id itm;
  int col = 0;  ///< Units left.

  bool sold_out() const { return col <= 0; }
};

/// A merchant, card player, smith or alchemist. Only a tap from beside him opens his window.
class shop final : public dungeon_object {
 public:
  /// His for the whole level; his window sells from it.
  one_based<offer, 3> offers;

  shop();
  std::string_view kind() const override { return "shop"; }

  npc_kind trade() const { return static_cast<npc_kind>(frame); }
  /// The discount that the hero gets, in percent.
  int skidka() const;

  bool usable() const override;

 private:
  void use() override;
  dmap_code map_code() const override;
  void on_create() override;

  void choose_trade();
  offer random_potions() const;
  offer random_equipment() const;
};

}  // namespace mirefall
