#pragma once

#include <filesystem>

#include "platform/resources.h"

namespace mirefall {

/// Where the files of pictures, fonts and sounds lie.
class asset_folder {
 public:
  explicit asset_folder(std::filesystem::path root) : root_(std::move(root)) {}

  /// The folder beside the executable or, once installed, in the data folder. Throws if there is none.
  static asset_folder locate();

  std::filesystem::path file_of(const sprite_sheet& sheet, int frame = 0) const;
  std::filesystem::path file_of(const font_face& font) const;
  std::filesystem::path file_of(const sound_clip& clip) const;

  /// Throws unless all of a table's files are there: better now than in the middle of a dungeon.
  template <class Table>
  void require(const Table& table) const {
    for (const auto* resource : table) require_file(file_of(*resource));
  }

 private:
  static void require_file(const std::filesystem::path& file);

  std::filesystem::path root_;
};

}  // namespace mirefall
