#pragma once

#include "level/level_entity.h"

namespace mirefall {

/// A trap in the floor. It is no blocker and takes no tap; it springs once each time the hero steps on it.
class lovushka final : public level_entity {
 public:
  std::string_view kind() const override { return "lovushka"; }

 private:
  void on_create() override;
  void on_step() override;

  void spring();
  bool dodged() const;
  void afflict() const;

  bool sprung_ = false;  ///< And he has not left it since.
};

}  // namespace mirefall
