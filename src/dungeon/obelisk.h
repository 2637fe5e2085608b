#pragma once

#include "dungeon/dungeon_object.h"

namespace mirefall {

/// Raises one characteristic for good, and fades. Its frame is that `characteristic`.
class obelisk final : public dungeon_object {
 public:
  obelisk();
  std::string_view kind() const override { return "obelisk"; }

  bool usable() const override { return !spent_; }

 private:
  void use() override;
  dmap_code map_code() const override { return dmap_obelisk; }
  void on_create() override;
  void on_step() override;

  bool spent_ = false;
};

}  // namespace mirefall
