#include "meta/achiv_sunduk.h"

#include <array>

#include "core/arithmetic.h"
#include "media/fonts.h"
#include "media/inks.h"
#include "media/sounds.h"
#include "meta/achievements.h"

namespace mirefall {
namespace {

/// The frame of the show in which each of the popup's timers fires.
constexpr std::array timeline{40, 50, 85, 113, 203, 223};
constexpr double fade_step = 0.05;
constexpr double opening_speed = 0.3;

/// A piece of the show, named after its picture. Its animation plays once.
class achiv_piece : public game_entity {
 public:
  /// `lead` is how much nearer than the popup it lies.
  achiv_piece(const sprite_sheet& sheet, int lead) {
    picture = &sheet;
    depth = layer::achievement - layer::window_lead - lead;
  }

  std::string_view kind() const final { return picture->name; }

 protected:
  bool played() const { return frame_speed == 0 && frame == picture->frames - 1; }

 private:
  void on_animation_end() final {
    frame_speed = 0;
    frame = picture->frames - 1;
  }
};

/// The scroll ("svitok").
class achiv_svitok final : public achiv_piece {
 public:
  explicit achiv_svitok(achievement won) : achiv_piece(sprite::achiv_svitok, 3), won_(won) {}

 private:
  void on_draw(canvas& out) const override {
    achiv_piece::on_draw(out);
    if (!played()) return;
    out.shadowed_text(
        row_of(won_).scroll_title()[lang()], pos + vec2{0, -26},
        {.font = &font::font1, .alignment = align::centre, .fill = ink::maroon, .alpha = look.alpha},
        ink::parchment, {0, -2});
  }

  achievement won_;
};

void resize(entity& piece, double goal) {
  approach(piece.look.scale.x, goal, 0.05);
  piece.look.scale.y = piece.look.scale.x;
}

}  // namespace

void achiv_sunduk::on_open() {
  // Where the view is as the show begins: it stays there, in the scene, should the view move on.
  pos = {view_width / 2.0, view_height / 2.0};
  pin_to_scene();
  play(sound::achiv);
  chest_ = spawn<achiv_piece>(pos - vec2{0, 117}, sprite::achiv_sunduk_open, 2);
  glow_ = spawn<achiv_piece>(pos, sprite::achiv_siyanie, 1);
  scroll_ = spawn<achiv_svitok>(pos + vec2{0, 40}, won_);
  chest_->look.alpha = scroll_->look.alpha = 0;
  glow_->look = {.scale = {0.2, 0.2}, .alpha = 0.2};
  for (int moment = 0; const int frames : timeline) start(moment++, frames);
}

void achiv_sunduk::on_close() { stage().destroy_all<achiv_piece>(); }

void achiv_sunduk::on_timer(int timer) {
  switch (timer) {
    case timer::scroll_unrolls:
      scroll_->frame_speed = opening_speed;
      break;
    case timer::chest_opens:
      chest_->frame_speed = opening_speed;
      medal_ = spawn<achiv_piece>(pos, sprite::achiv_up, 4);
      medal_->frame = won_ - 1;
      medal_->velocity.y = -5;
      break;
    case timer::medal_sinks:
      medal_->velocity.y = 2;
      break;
    case timer::medal_rests:
      medal_->velocity.y = 0;
      break;
    case timer::fade_out:
      fading_ = true;
      break;
    default:
      destroy();
  }
}

void achiv_sunduk::on_step() {
  ++glow_->look.angle;
  resize(*glow_, fading_ ? 1 : 2);
  if (fading_) {
    for (achiv_piece& piece : stage().all<achiv_piece>()) approach(piece.look.alpha, 0, fade_step);
  } else {
    approach(chest_->look.alpha, 1, fade_step);
    approach(scroll_->look.alpha, 1, fade_step);
    approach(glow_->look.alpha, 1, 0.02);
  }
}

void achiv_queue::add(game_world& stage, achievement won) {
  auto* queue = stage.first<achiv_queue>();
  if (queue == nullptr) queue = &stage.spawn<achiv_queue>({});
  queue->waiting_.push_back(won);
  queue->show_next();
}

void achiv_queue::show_next() {
  // The doors and the guide's page stand in front of the show and would hide it, so it waits for them, as it
  // does for the show before it.
  if (stage().exists<achiv_sunduk>() || stage().is_open(panel::doors) || stage().is_open(panel::guide))
    return;
  spawn<achiv_sunduk>({}, waiting_.front());
  waiting_.pop_front();
  if (waiting_.empty()) destroy();
}

}  // namespace mirefall
