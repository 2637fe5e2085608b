#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// A lost girl. A tap from anywhere lets the player lead her to the hatch, while the hero waits.
class zabluda final : public dungeon_object {
 public:
  zabluda();
  std::string_view kind() const override { return "zabluda"; }

  bool usable() const override { return true; }

 private:
  void use() override;
  dmap_code map_code() const override { return dmap_obelisk; }
  void on_create() override;
};

}  // namespace mirefall
