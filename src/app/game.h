#pragma once

#include <cstdint>
#include <string_view>

#include "core/game_world.h"

namespace mirefall {

/// The whole game: the world with its scenes, and the director that joins the floors.
class game : public game_world {
 public:
  /// Stands in the start-up scene.
  game(storage& files, services& host_services, std::uint64_t seed);

  std::string_view scene_name() const;

  void hold_hero() final;
  void stop_hero() final;
  void free_hero(int after_frames) final;

  void open_bag() final;
  void open_shop(shop& merchant) final;
  void open_skills() final;
  void open_crafting(craft_mode mode) final;
  void open_cards() final;
  void open_level_map() final;
  void open_pause() final;
  bool is_open(panel which) final;
  void lay_out_icons() final;
  bool potion_icon_on_quick_slot(int slot) final;

  bool show_guide(guide_chain chain) final;
  void show_hint(hint_kind kind) final;
  std::optional<hint_kind> oldest_hint() final;
  void remove_hints() final;
  void show_achievement(achievement won) final;

  void open_doors() override;
  void close_doors() final;
  void cancel_closing_doors() final;

 protected:
  vec2 scene_size(int number) const final;
  void build_scene(int number) override;
};

}  // namespace mirefall
