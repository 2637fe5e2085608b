/*
 * Builds two scenes that need no input: each puts up the title picture and an entity whose timer,
 * started on creation, leads on by itself, from the first scene after 5 frames and from the second
 * after 10.
 */
#include "frontend/startup.h"

#include "frontend/menu.h"

namespace mirefall {
namespace {

class forwarder final : public game_entity {
 public:
  forwarder(std::string_view name, int frames, scene next) : name_(name), frames_(frames), next_(next) {}

  std::string_view kind() const override { return name_; }

 private:
  struct timer {
    enum { move_on };
  };

  void on_create() override { start(timer::move_on, frames_); }
  void on_timer(int /*timer*/) override { stage().go_to(next_); }

  // Only a view is kept, so the text must outlive the entity, as a literal does.
  std::string_view name_;
  int frames_;
  scene next_;
};

}  // namespace

void build_startup(game_world& stage) {
  place_title_picture(stage);
  stage.spawn<forwarder>({}, "go", 5, scene::reklama);
}

void build_reklama(game_world& stage) {
  place_title_picture(stage);
  stage.spawn<forwarder>({}, "reklama", 10, scene::menu);
  stage.host.show_advert();
}

}  // namespace mirefall
