// The pickups. Each rises from where it was dropped, and pays or enters the bag when it has faded out.
#pragma once

#include "level/level_entity.h"

namespace mirefall {

/// Any pickup. A tap on one never walks the hero.
class item_find : public level_entity {
 protected:
  item_find() { fixed_box = box::pickup; }

  /// A subclass that overrides it calls it first.
  void on_create() override;

  /// One frame of fading away while growing; true once it is gone from sight.
  bool swell();
};

enum class valuable { coin, treasure, kristall };

/// A pickup that needs no room in the bag.
class value_find final : public item_find {
 public:
  explicit value_find(valuable what) : what_(what) {}
  std::string_view kind() const override { return picture->name; }

 private:
  void on_create() override;
  void on_step() override;

  void claim_colour();
  void pay() const;

  valuable what_;
};

class key_find final : public item_find {
 public:
  std::string_view kind() const override { return "key_find"; }

 private:
  struct timer {
    enum { rising };
  };

  void on_create() override;
  void on_step() override;
};

/// A potion, a material or a piece of equipment. One that cannot enter the bag lies until it is tapped.
class bag_find final : public item_find {
 public:
  bool up = false;  ///< It lies on the floor, waiting to be picked up.

  bag_find(item_type type, item_id item, bool lying = false) : up(lying), type_(type), item_(item) {}

  std::string_view kind() const override;
  item_id item() const { return item_; }

 private:
  struct timer {
    enum { rising };
  };

  void on_create() override;
  void on_press() override;
  void on_step() override;

  /// Whether the bag could be opened for it now.
  bool hero_may_rummage() const;
  void store();
  void lie_down();
  void add_to_collection() const;

  item_type type_;
  item_id item_;
  vec2 dropped_at_;
};

}  // namespace mirefall
