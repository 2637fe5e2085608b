#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// A barrel's frame.
enum barrel_look { barrel_dungeon1, barrel_bush, barrel_dungeon3 };

/// A barrel, in the forest a bush. It breaks into splinters and leaves what it held.
class barrel : public dungeon_object {
 public:
  bool usable() const final { return look.alpha == 1; }

 protected:
  explicit barrel(const object_guards& guards);

  virtual void spill() = 0;

 private:
  void use() final;
  dmap_code map_code() const final { return dmap_sunduk; }
  void on_create() final;
  void on_step() final;

  void shatter();
};

/// May hold a crafting material; in a challenge, a key or a treasure.
class bochka final : public barrel {
 public:
  bochka() : barrel({.tap_if_armed = true}) {}
  std::string_view kind() const override { return "bochka"; }

 private:
  void spill() override;
};

/// Holds a monster, for which it is counted into `enemycol`.
class bochka_quest final : public barrel {
 public:
  bochka_quest() : barrel({.not_held = false, .tap_if_armed = true}) {}
  std::string_view kind() const override { return "bochka_quest"; }

 private:
  void spill() override;
};

}  // namespace mirefall
