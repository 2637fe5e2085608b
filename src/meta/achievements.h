#pragma once

#include "core/codes.h"
#include "media/language.h"

namespace mirefall {

/// What the player reads of an achievement. A '#' breaks the line.
struct achievement_row {
  achievement id{};
  phrase title{};
  phrase condition{};
  phrase on_scroll{};  ///< The title as the popup's narrow scroll has it, where that differs.

  constexpr const phrase& scroll_title() const { return on_scroll.en.empty() ? title : on_scroll; }
};

const achievement_row& row_of(achievement which);

}  // namespace mirefall
