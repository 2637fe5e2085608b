#pragma once

#include "level/level_entity.h"

namespace mirefall {

/// The hero's figure, which waits on his tile while another body is played.
class effect_bolvan final : public blocker {
 public:
  explicit effect_bolvan(const sprite_sheet& likeness) { picture = &likeness; }

  std::string_view kind() const override { return "effect_bolvan"; }

 private:
  void on_press() override;
};

}  // namespace mirefall
