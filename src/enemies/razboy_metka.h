#pragma once

#include "level/level_entity.h"

namespace mirefall {

/// An unseen ambush spot: a monster appears on it whenever something comes within reach anew.
class razboy_metka final : public level_entity {
 public:
  bool activ = false;  ///< Spent, until its monster is gone and nothing is in reach.

  explicit razboy_metka(bool spent = false) : activ(spent) { fixed_box = box::whole_tile; }

  std::string_view kind() const override { return "razboy_metka"; }

 private:
  void on_step() override;

  bool anything_in_reach() const;
};

}  // namespace mirefall
