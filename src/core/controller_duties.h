#pragma once

#include "core/game_entity.h"

namespace mirefall {

/// What `global_controll` does in every scene, ahead of all other entities: it saves the hero at a level's
/// start, keeps health and mana within bounds, watches for two achievements and answers the back key.
class controller_duties final : public game_entity {
 public:
  std::string_view kind() const override { return "global_controll"; }

 private:
  void on_scene_start() override;
  void on_step() override;
  void on_back_key() override;
};

}  // namespace mirefall
