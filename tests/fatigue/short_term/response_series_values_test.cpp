// A global response series with a value that is no finite number (a global analysis that
// diverged writes NaN; a conversion factor can carry a large value past the range of a real)
// ends the short-term fatigue analysis with the file, the series and the step named in its
// error block (and the factor with its line, where the file's value is finite), instead of
// passing on damages that the value has silently made zero.
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "short_term_fixture.hpp"

namespace {

class ResponseSeriesValues : public ShortTermTest {};

TEST_F(ResponseSeriesValues, AValueThatIsNoFiniteNumberEndsTheAnalysis) {
  struct Case {
    const char* name;
    int series;  // 2 Z-curvature, 3 tension
    float value;
    const char* more;  // fatigue data keywords
    const char* identifier;
    const char* reason;  // the first line of the block
    std::vector<std::string> more_lines = {};  // after the step's
    size_t index = 7;  // of the value in the series of 41 steps (the read takes four at a time)
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"NaN curvature", 2, nan, "", "kz", "     Value that is not a finite number in global response timeseries"},
      {"infinite tension", 3, -inf, "", "te", "     Value that is not a finite number in global response timeseries"},
      {"a curvature that the conversion factor makes infinite", 2, 1.0e30f,
       "CURVATURE CONVERSION FACTOR\n1.0E10\n", "kz",
       "     The curvature conversion factor 1e+10 of line 6 of fatigue.dat makes a value of the series "
       "not a finite number",
       {"     Series value..: 1e+30"}},
      {"NaN curvature at the last step", 2, nan, "", "kz",
       "     Value that is not a finite number in global response timeseries", {}, 40},
      {"a curvature that the conversion factor makes infinite at the first step", 2, 1.0e30f,
       "CURVATURE CONVERSION FACTOR\n1.0E10\n", "kz",
       "     The curvature conversion factor 1e+10 of line 6 of fatigue.dat makes a value of the series "
       "not a finite number",
       {"     Series value..: 1e+30"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nte\n", c.more)));
    GlobalResponse r = harmonic_response(41, 0.5f, 0.5, 10.0, 1000.0, 10.0);
    r.series[static_cast<size_t>(c.series)][c.index] = c.value;
    write_global_response("cond", r);
    EXPECT_EQ(helix_fatigue("cond"), -1);
    std::vector<std::string> block = {"", "     ** Error in routine HELIX_FATIGUE**", c.reason,
                                      "     File name.....: cond.ts",
                                      std::string("     Identifier....: ") + c.identifier,
                                      "     Time step.....: " + std::to_string(c.index + 1)};
    block.insert(block.end(), c.more_lines.begin(), c.more_lines.end());
    EXPECT_TRUE(has_block(printed(), block)) << printed_text();
    EXPECT_FALSE(std::filesystem::exists("cond.sfd"));
  }
}

// With an analysis time window only the steps in it are taken: a value that is no finite
// number before the window changes nothing, one in it is named by its step of the file.
TEST_F(ResponseSeriesValues, OnlyTheStepsOfTheWindowAreTaken) {
  const std::string window = "ANALYSIS TIME WINDOW\n5.0 15.0\n";  // steps 11 to 31
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const int index : {7, 20}) {
    SCOPED_TRACE(index);
    fresh();
    ASSERT_TRUE(read_fatigue(fatigue_data(kLiner, "ZERO\nkz\nte\n", window)));
    GlobalResponse r = harmonic_response(41, 0.5f, 0.5, 10.0, 1000.0, 10.0);
    r.series[2][static_cast<size_t>(index)] = nan;
    write_global_response("cond", r);
    if (index < 10) {
      EXPECT_EQ(helix_fatigue("cond"), 0) << printed_text();
      EXPECT_TRUE(std::filesystem::exists("cond.sfd"));
      continue;
    }
    EXPECT_EQ(helix_fatigue("cond"), -1);
    EXPECT_TRUE(has_block(printed(),
                          {"     Value that is not a finite number in global response timeseries",
                           "     File name.....: cond.ts", "     Identifier....: kz",
                           "     Time step.....: 21"}))
        << printed_text();
  }
}

}  // namespace
