#pragma once

#include <functional>

#include "core/button.h"
#include "core/window.h"

namespace mirefall {

/// The message box: a question with YES and NO, or a notice with OK.
class message final : public window {
 public:
  /// What YES does. It runs just before the box closes, where it closes.
  using action = std::function<void(game_world&)>;
  /// Whether YES closes the box, or leaves it open and holding the hero until the scene changes.
  enum class after_yes { close, stay };

  static constexpr vec2 corner{view_width / 2.0 - 206, view_height / 2.0 - 160};
  static constexpr zone yes_zone{120, 156, 194, 206};
  static constexpr zone no_zone{218, 156, 290, 206};
  static constexpr zone ok_zone{168, 156, 242, 206};

  static message& ask(game_world& stage, const phrase& question, action on_yes,
                      after_yes then = after_yes::close);
  static message& tell(game_world& stage, const phrase& notice);

  message(std::string_view text, action on_yes, after_yes then);

  std::string_view kind() const override { return "message"; }
  std::string_view text() const { return text_; }
  bool is_question() const { return static_cast<bool>(on_yes_); }

 private:
  struct timer {
    enum { declined };
  };

  void on_open() override;
  void on_press_at(vec2 point) override;
  void on_timer(int /*timer*/) override { destroy(); }
  void on_draw(canvas& out) const override;

  std::string_view text_;
  action on_yes_;
  after_yes then_;
};

}  // namespace mirefall
