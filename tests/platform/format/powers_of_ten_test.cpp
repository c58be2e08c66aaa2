// The formatter's table of powers of ten: every entry the double nearest to 10^k, as the
// library's correctly rounded conversion reads "1e<k>".
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "platform/powers_of_ten.hpp"

namespace {

TEST(PowersOfTen, EachIsTheNearestDoubleToItsPower) {
  using recio::detail::kPowersOfTen;
  using recio::detail::kPowersOfTenBelow;
  for (int k = -kPowersOfTenBelow; k <= kPowersOfTenBelow; ++k) {
    const std::string text = "1e" + std::to_string(k);
    double nearest = -1.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), nearest);
    ASSERT_EQ(error, std::errc()) << text;
    EXPECT_EQ(kPowersOfTen[k + kPowersOfTenBelow], nearest) << text;
  }
  // Those that a double holds exactly, by multiplication.
  double exact = 1.0;
  for (int k = 0; k <= 22; ++k, exact *= 10.0) EXPECT_EQ(kPowersOfTen[k + kPowersOfTenBelow], exact) << k;
}

}  // namespace
