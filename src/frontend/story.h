// The story pages: the opening, the hero's death and the three victories.
#pragma once

#include "core/game_entity.h"

namespace mirefall {

void build_opening_story(game_world& stage);
/// Also ends the run.
void build_closing_story(game_world& stage);

struct story_page;

/// Shows the page of its scene, until a press anywhere fades it out.
class book final : public game_entity {
 public:
  std::string_view kind() const override { return "book"; }

 private:
  void on_create() override;
  void on_press_anywhere() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  void draw_accumulation(canvas& out) const;

  const story_page* page_ = nullptr;
  phrase body_;
  double darkness_ = 0;
};

}  // namespace mirefall
