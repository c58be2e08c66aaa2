// The global response blocks written with the caller's layout: the items in their order, the
// step count as an integer or as a text, and the series in their order, each behind its label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/unit_capture.hpp"
#include "numerics/report/global_response_blocks.hpp"

namespace {

constexpr int kUnit = 77;

TEST(GlobalResponseBlocks, TimeSeriesInformationTakesTheLayoutsItems) {
  UnitCapture out(kUnit);
  ASSERT_EQ(out.open_status(), 0);
  // The name loses its trailing blanks; the count goes to an I edit or, as text, to an A edit.
  PRINT_TIME_SERIES_INFORMATION(kUnit, "(5X,A,'|',I4,'|',3F6.2)", "sea  ", 41, 0.5f, 1.0f, 21.0f);
  PRINT_TIME_SERIES_INFORMATION(kUnit, "(5X,A,'|',A,'|',3F6.2)", "sea", std::string("123456"),
                                0.25f, -1.0f, 2.0f);
  out.close();
  EXPECT_EQ(out.text(),
            "     sea|  41|  0.50  1.00 21.00\n"
            "     sea|123456|  0.25 -1.00  2.00\n");
}

TEST(GlobalResponseBlocks, StatisticsBlockGivesEachSeriesItsLabelAndLines) {
  UnitCapture out(kUnit);
  ASSERT_EQ(out.open_status(), 0);
  const float a[] = {1.0f}, b[] = {2.0f};
  const LabelledSeries series[] = {{"First :", a}, {"Second :", b}};
  std::vector<const float*> seen;
  PRINT_SERIES_STATISTICS_BLOCK(kUnit, "(/,5X,'Head',/,5X,4('-'))", series, [&](const float* x) {
    seen.push_back(x);
    recio::write(kUnit, "(5X,F4.1)", x[0]);
  });
  // No series: the head alone.
  PRINT_SERIES_STATISTICS_BLOCK(kUnit, "(5X,'Head')", {}, [&](const float* x) { seen.push_back(x); });
  out.close();
  EXPECT_EQ(seen, (std::vector<const float*>{a, b}));
  EXPECT_EQ(out.text(),
            "\n     Head\n     ----\n"
            "\n     First :\n\n      1.0\n"
            "\n     Second :\n\n      2.0\n"
            "     Head\n");
}

}  // namespace
