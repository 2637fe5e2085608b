// The three buttons of the bottom bar. Each opens its window only for a hero who is free to look at it.
#pragma once

#include "hero/hud.h"

namespace mirefall {

class hud_button : public level_entity {
 protected:
  explicit hud_button(const sprite_sheet& face);

  /// A press that the button accepts.
  virtual void on_click() = 0;
  virtual int face_frame() const { return held_ ? 1 : 0; }
  bool held() const { return held_; }

  /// In his own body, out of a fight, not fresh on a walk, and with no window open.
  bool hero_is_free() const;
  /// Removes the hints if the oldest of them points at this button.
  void answer_hint(hint_kind own) const;

  void on_create() override { frame = face_frame(); }

 private:
  void on_press() final;
  void on_release_anywhere() final { set_held(false); }
  void set_held(bool held);

  bool held_ = false;
};

class gui_invbutton final : public hud_button {
 public:
  gui_invbutton() : hud_button(sprite::gui_invbutton) {}

  std::string_view kind() const override { return "gui_invbutton"; }

 private:
  void on_click() override;
};

class gui_map final : public hud_button {
 public:
  gui_map() : hud_button(sprite::gui_map) {}

  std::string_view kind() const override { return "gui_map"; }

 private:
  void on_click() override;
};

/// The frames of a portrait.
enum portrait_mood { mood_calm, mood_glad, mood_hurt };

/// The hero's portrait, which opens the skill window and wears a badge while he has points to spend.
class gui_prokachbutton final : public hud_button {
 public:
  gui_prokachbutton() : hud_button(sprite::gui_prokachbutton) {}

  std::string_view kind() const override { return "gui_prokachbutton"; }

  /// Until a second after the face last ceased to be calm.
  void show(portrait_mood mood);

 private:
  struct timer {
    enum { calms_down };
  };
  enum class badge_phase { growing, shrinking, settled };

  void on_click() override { answer_hint(hint_improvements); }
  int face_frame() const override;

  void on_timer(int /*timer*/) override { mood_ = mood_calm; }
  void on_release() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  portrait_mood mood_ = mood_calm;
  badge_phase badge_ = badge_phase::growing;
  double badge_scale_ = 0;
};

}  // namespace mirefall
