// Integer fields read by width (I2, I4), blanks counting for nothing.
#include "platform/integer_field.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Runs read_integer_field over a table of fields, each paired with the expected int or with
// nullopt for a refusal. Blanks drop out even after a sign, so " - 3" gives -3, while 2147483648,
// one past the int maximum, is refused.
TEST(IntegerField, ReadsAsAnIwEditWithBlanksAsNulls) {
  struct Case {
    std::string field;
    std::optional<int> value;
  };
  const Case cases[] = {
      {" 1", 1},           {"1 ", 1},       {"  ", 0},        {"", 0},
      {"0400", 400},       {"-12", -12},    {"+7", 7},        {" - 3", -3},
      {"1x", std::nullopt}, {"1-", std::nullopt}, {"--1", std::nullopt}, {"1.0", std::nullopt},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", std::nullopt}, {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(recio::read_integer_field(c.field), c.value) << "field '" << c.field << "'";
  }
}

}  // namespace
