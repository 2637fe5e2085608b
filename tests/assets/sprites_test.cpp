/*
 * Loads each frame of the listed sheets from the real assets and expects it to be blank just where
 * meant_to_be_blank() says so, which catches both an empty picture and a filled gap.
 */
#include "media/sprites.h"

#include <gtest/gtest.h>

#include "platform/sdl/renderer.h"

namespace mirefall {
namespace {

bool meant_to_be_blank(const sprite_sheet* sheet, int frame) {
  return sheet == &sprite::boss && frame >= 15 && frame <= 22;  // Between the bosses and the disguise.
}

TEST(sprites, every_row_has_a_picture_with_all_its_frames) {
  const asset_folder assets = asset_folder::locate();
  for (const sprite_sheet* sheet : sprite::all) {
    for (int i = 0; i < sheet->frames; ++i) {
      EXPECT_EQ(load_frame(assets, *sheet, i).blank(), meant_to_be_blank(sheet, i))
          << sheet->name << ", frame " << i;
    }
  }
}

}  // namespace
}  // namespace mirefall
