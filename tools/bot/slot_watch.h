// The files of a watched game: everything passes on to the files beneath, and every save slot written
// through it is kept as it was written, so that it can be read back before play goes on.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/codes.h"
#include "platform/files.h"

namespace mirefall {

class slot_watch final : public storage {
 public:
  struct written_slot {
    hero_class of;
    std::string bytes;
  };

  explicit slot_watch(storage& files) : files_(files) {}

  bool exists(std::string_view name) const override { return files_.exists(name); }
  std::optional<std::string> read(std::string_view name) const override { return files_.read(name); }
  bool replace(std::string_view name, std::string_view bytes, std::string_view temporary) override;
  void remove(std::string_view name) override { files_.remove(name); }
  void keep_as_bad(std::string_view name) override { files_.keep_as_bad(name); }

  /// The slots written since the last call, oldest first.
  std::vector<written_slot> take_written() { return std::exchange(written_, {}); }

 private:
  storage& files_;
  std::vector<written_slot> written_;
};

}  // namespace mirefall
