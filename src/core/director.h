#pragma once

#include <optional>

#include "core/codes.h"

namespace mirefall {

class shop;

/// What lower floors may ask about.
enum class panel { bag, guide, achievement, doors, game_over };

/// The few calls that go up the house. Those about the hero do nothing in a scene without one.
class director {
 public:
  virtual ~director() = default;

  /// No tap walks him until he is freed.
  virtual void hold_hero() = 0;
  /// Ends his walk on the tile where he is.
  virtual void stop_hero() = 0;
  virtual void free_hero(int after_frames) = 0;

  virtual void open_bag() = 0;
  virtual void open_shop(shop& merchant) = 0;
  virtual void open_skills() = 0;
  virtual void open_crafting(craft_mode mode) = 0;
  virtual void open_cards() = 0;
  virtual void open_level_map() = 0;
  virtual void open_pause() = 0;
  virtual bool is_open(panel which) = 0;

  /// Puts the quick slots' icons on the top bar, in place of any that are there. From then on the icons
  /// follow the belongings by themselves.
  virtual void lay_out_icons() = 0;
  /// Whether a potion's icon stands on the quick slot. None does while the bag slides in, nor while the
  /// finger holds the slot's own icon away from it.
  virtual bool potion_icon_on_quick_slot(int slot) = 0;

  /// Starts the chain unless it has been seen or guides are off; true if it did.
  virtual bool show_guide(guide_chain chain) = 0;
  /// Shows the hint if it is due: each kind knows its own flag, and whether it waits for other hints.
  virtual void show_hint(hint_kind kind) = 0;
  virtual std::optional<hint_kind> oldest_hint() = 0;
  virtual void remove_hints() = 0;
  /// Queues the popup.
  virtual void show_achievement(achievement won) = 0;

  /// The stone doors part on a new level.
  virtual void open_doors() = 0;
  /// The stone doors shut, and a fresh level follows.
  virtual void close_doors() = 0;
  virtual void cancel_closing_doors() = 0;
};

}  // namespace mirefall
