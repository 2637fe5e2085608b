// All that the hero uses by walking up to it. A tap from beside an object uses it at once. A tap from afar
// arms it, and it is used when he arrives, unless another press has come between.
#pragma once

#include <cstdint>

#include "level/level_entity.h"
#include "level/minimap.h"

namespace mirefall {

/// Where the kinds of object differ in how they are used. No kind is used while the game is modal.
struct object_guards {
  bool own_body = true;       ///< Not by a borrowed body.
  bool not_held = true;       ///< Not while a window or a hint holds the hero.
  bool walk_settled = false;  ///< Not while a walk is fresh.
  bool on_arrival = true;     ///< A tap from afar arms it.
  bool tap_if_armed = false;  ///< A tap uses it even when it is armed.
  bool tap_from_afar = false;
  bool blocks = true;
  spell_id seen_with = vor_seeing_eye;  ///< The skill that puts it on the minimap at any distance.
};

class dungeon_object : public blocker {
 public:
  bool activ = false;  ///< Armed: the hero is on his way to it.

  /// For a walking tap on it. It is armed in the next frame, unless that very tap has used it.
  void arm();

  /// Whether a use would do anything, were the hero free and beside it.
  virtual bool usable() const = 0;

 protected:
  /// A subclass numbers its timers from `first_own`, and hears them in `on_own_timer`.
  struct timer {
    enum { arming, first_own };
  };

  dungeon_object(const sprite_sheet& sheet, const object_guards& guards) : guards_(guards) {
    picture = &sheet;
  }

  virtual void use() = 0;
  /// `dmap_none` keeps it off the minimap.
  virtual dmap_code map_code() const = 0;
  virtual void on_own_timer() {}

  // A subclass that overrides these calls them too.
  void on_create() override;
  void on_press() override;
  void on_step() override;
  void on_destroy() override;

 private:
  void on_timer(int which) final;
  void on_press_anywhere() final { activ = false; }
  void on_collisions() final;

  bool guards_hold() const;

  object_guards guards_;
  std::int64_t tapped_in_frame_ = -1;
};

}  // namespace mirefall
