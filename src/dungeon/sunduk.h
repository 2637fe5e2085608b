#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

struct challenge_prize;

/// A chest's frame.
enum chest_state { chest_closed, chest_open, chest_locked };

/// What the three kinds of chest share: the lid, and the fading once nothing is left inside.
class chest : public dungeon_object {
 public:
  bool usable() const override { return frame != chest_open; }

 protected:
  using dungeon_object::dungeon_object;

  virtual bool emptied() const { return frame == chest_open; }

  void open_lid();
  void refuse() const;

 private:
  dmap_code map_code() const final { return dmap_sunduk; }
  void on_step() final;
};

/// The plain chest: it opens once, drops its loot and fades.
class sunduk final : public chest {
 public:
  bool kristall = false;  ///< Holds one of the three elemental crystals.

  sunduk();
  std::string_view kind() const override { return "sunduk"; }

 private:
  void use() override;
};

/// The locked chest of a wall niche: a piece of equipment for a key.
class sunduk2 final : public chest {
 public:
  sunduk2();
  std::string_view kind() const override { return "sunduk2"; }

  bool usable() const override;

 private:
  void use() override;
  void on_press() override;
};

/// A challenge's reward. It pays the gold or the skill point as it appears, and a potion at each opening.
class sunduk_prize final : public chest {
 public:
  static constexpr int keys_needed = 3;

  sunduk_prize();
  std::string_view kind() const override { return "sunduk_prize"; }

 private:
  static constexpr int lid_open_frames = 30;

  void use() override;
  bool emptied() const override;
  void on_create() override;
  void on_own_timer() override { frame = chest_closed; }

  const challenge_prize& prize() const;
  void try_keys();

  std::size_t prizes_given_ = 0;
};

}  // namespace mirefall
