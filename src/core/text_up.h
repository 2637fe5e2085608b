// Damage numbers and short words that rise over whom they concern.
#pragma once

#include <string>

#include "core/game_entity.h"

namespace mirefall {

struct text_colours {
  colour outline;
  colour fill;
};

namespace text_ink {
// The inks for hits share a white outline and differ in the fill; word and gold have maroon
// outside instead.
inline constexpr text_colours damage{ink::white, ink::maroon};
inline constexpr text_colours poison{ink::white, ink::green};
inline constexpr text_colours fire{ink::white, ink::orange};
inline constexpr text_colours blood{ink::white, ink::red};
inline constexpr text_colours frost{ink::white, ink::blue};
inline constexpr text_colours word{ink::maroon, ink::white};
inline constexpr text_colours gold{ink::maroon, ink::yellow};
}  // namespace text_ink

// It destroys itself once it has faded, so a reference returned by text_up must not be kept for
// later frames.
class text_up_popup final : public game_entity {
 public:
  text_up_popup(std::string text, text_colours colours) : text_(std::move(text)), colours_(colours) {}

  std::string_view kind() const override { return "text_up_popup"; }
  const std::string& text() const { return text_; }

 private:
  void on_create() override;
  void on_step() override;
  void on_draw(canvas& out) const override;

  std::string text_;
  text_colours colours_;
};

// Only the position of `over` is handed on, so the popup does not follow it.
text_up_popup& text_up(const game_entity& over, std::string text, text_colours colours);
// The language is applied at the call, so changing it later leaves the popup's text as it is.
text_up_popup& text_up(const game_entity& over, const phrase& word, text_colours colours = text_ink::word);

/// "-7", with a second line if there is a label.
void show_damage(const game_entity& over, double amount, text_colours colours = text_ink::damage,
                 std::string_view label = {});

}  // namespace mirefall
