#pragma once

#include "core/game_entity.h"

namespace mirefall {

/// Also the frames of the icons.
enum share_service { share_vk, share_facebook, share_google_plus, share_twitter };

/// One for each service, along the menu's top edge.
void place_share_icons(game_world& stage);

/// Opens a service's page for sharing the game, even from under a window.
class social_icon final : public game_entity {
 public:
  explicit social_icon(share_service service);

  std::string_view kind() const override { return "social_icon"; }

 private:
  void on_press() override;
};

}  // namespace mirefall
