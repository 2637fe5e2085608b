#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// A socket for the crystal of its colour: red, yellow or blue, in the order of creation.
class obelisk_quest final : public dungeon_object {
 public:
  static constexpr int colours = 3;  ///< The frames of the filled sockets follow those of the empty ones.

  obelisk_quest();
  std::string_view kind() const override { return "obelisk_quest"; }

  bool usable() const override { return frame < colours; }

 private:
  void use() override;
  dmap_code map_code() const override { return dmap_obelisk; }
  void on_create() override;
};

}  // namespace mirefall
