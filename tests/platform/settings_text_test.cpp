/*
 * Checks the settings format both ways: values written and read back, text edited in place, and
 * damaged lines dropped without harm to the rest. What clean() reports is tested together with the
 * text that remains.
 */
#include "platform/settings_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace mirefall {
namespace {

TEST(settings_text, reals_read_back_exactly) {
  using limits = std::numeric_limits<double>;
  // These need full precision or strain the exponent, down to the smallest subnormal, and are
  // compared exactly.
  for (const double value : {0.0, -1.0, 0.1 + 0.2, 1.0 / 3, 1e21, limits::lowest(), -limits::denorm_min()}) {
    settings_text written;
    written.set("hero", "hp", value);
    const settings_text read(written.text());
    EXPECT_TRUE(read.clean());
    EXPECT_EQ(read.find("hero", "hp"), value);
  }
}

TEST(settings_text, a_writer_touches_only_its_own_keys) {
  settings_text settings("[guid]\r\n g1 = 1 \r\n\r\ng2=0\n[sound]\ng1=7");
  settings.set("guid", "g1", 2.5);
  settings.set("music", "mus", 100000);
  settings.set("guid", "g3", -1);
  EXPECT_TRUE(settings.clean());
  // A changed key keeps its place, a new key goes to the end of its section and a new section to
  // the end of the text. Spaces, CRs and blank lines are dropped.
  EXPECT_EQ(settings.text(), "[guid]\ng1=2.5\ng2=0\ng3=-1\n[sound]\ng1=7\n[music]\nmus=100000\n");
  EXPECT_EQ(settings.get("sound", "g2", 9), 9);
  EXPECT_EQ(settings.get("language", "g1", 9), 9);
}

TEST(settings_text, a_bad_line_is_reported_and_spares_its_neighbours) {
  for (const std::string line : {"x", "x=", "=1", "x=1,5", "x=nan", "x=inf", "x=1e999", "x=1 2", "[open"}) {
    const settings_text settings("[s]\na=1\n" + line + "\nb=2\n");
    EXPECT_FALSE(settings.clean()) << line;
    // After "[open" the key b still belongs to [s], so a broken heading starts no section.
    EXPECT_EQ(settings.text(), "[s]\na=1\nb=2\n") << line;
  }
  // A key before the first heading has no section to belong to.
  EXPECT_FALSE(settings_text("homeless=1").clean());
}

}  // namespace
}  // namespace mirefall
