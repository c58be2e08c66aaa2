#include "framework/value_place.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PlaceCase {
  const char* what;
  ValuePlace place;
  std::string text;
};

class ValuePlaceText : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ValuePlaceText, NamesTheLineAndFile) { EXPECT_EQ(GetParam().place.text(), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Places, ValuePlaceText,
    ::testing::Values(PlaceCase{"Line", {"riser.inp", 16}, "line 16 of riser.inp"},
                      // A name as a fixed-length text holds it: the blanks after it are no part of it.
                      PlaceCase{"BlankPaddedName", {"riser.inp   ", 3}, "line 3 of riser.inp"},
                      PlaceCase{"Column", {"riser.inp", 16, 12}, "column 12 of line 16 of riser.inp"},
                      // A value that no line gives has no place to name, whatever else is known.
                      PlaceCase{"NoLine", {"riser.inp", 0}, ""},
                      PlaceCase{"ColumnWithoutLine", {"riser.inp", 0, 4}, ""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
