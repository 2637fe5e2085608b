#pragma once

#include <array>

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// After a level-up in a dungeon level: opens and offers each of its challenges that he is now fit for.
void offer_challenges(game_world& stage);

/// Where a panel has the parts of a challenge's details, from its centre.
struct challenge_layout {
  vec2 portrait;
  vec2 description;
  bilingual<vec2> reward_caption;
  std::array<vec2, 3> potions;  ///< Left, right and on top.
  vec2 extra;                   ///< The coin or the skill point.
  vec2 extra_amount;
  vec2 level_gate;  ///< The verdict follows it, just after the colon of its second line.
};

/// A challenge's portrait, description, reward and level, as both the offer and the world map show them.
void draw_challenge_details(canvas& out, const challenge_layout& layout, challenge_id challenge,
                            chall_state state, language lang);

/// The offer of a challenge. Declined, the challenge stays open on the world map.
class quest_open final : public window {
 public:
  static constexpr vec2 centre{view_width / 2.0, view_height / 2.0};
  static constexpr zone close_zone{146, -274, 210, -212};
  static constexpr zone accept_zone{-126, 154, -6, 206};
  static constexpr zone later_zone{4, 154, 124, 206};

  const challenge_id quest;

  explicit quest_open(challenge_id offered);
  std::string_view kind() const override { return "quest_open"; }

 private:
  void on_open() override;
  /// An accepted offer stays behind in the kept level, with any others, until that resumes.
  void on_scene_start() override { destroy(); }
  void on_press_at(vec2 point) override;
  void on_release_at(vec2 point) override;
  void on_release_anywhere() override { accept_.held = later_.held = false; }
  void on_draw(canvas& out) const override;

  button accept_;
  button later_;
};

}  // namespace mirefall
