// Counts of the fatigue data that size the axi-symmetric tabulations: one whose arrays need
// more memory than the run can hold (here 1 GB) is a read error of its line naming the count
// and both amounts; one that fits is taken.
#include <cstdio>
#include <string>

#include "../../support/fake_system_services.hpp"
#include "fatigue_input_fixture.hpp"

namespace {

TEST_F(FatigueInputTest, TabulationCountsBeyondTheMemoryAreReadErrorsOfTheirLine) {
  const FakeMachineMemory machine(1000000000);
  struct Case {
    const char* keyword;
    const char* fitting;  // nullptr: the tabulation would run at the end of the reading
    const char* beyond;
    const char* need;  // the beginning of the detail line
  };
  const Case cases[] = {
      {"AXIS-SYMMETRICAL RESPONSE TABULATION\n0. 1.E6 ", nullptr, "20000000",
       "20000000 tabulation points need 1.3 GB of memory"},
      {"AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n", "1000", "200000000",
       "200000000 interpolation points need "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword);
    if (c.fitting != nullptr) {
      fresh_run();
      EXPECT_EQ(read(fatigue_file(std::string(c.keyword) + c.fitting + "\n")), 0) << printed_text();
    }
    fresh_run();
    EXPECT_EQ(read(fatigue_file(std::string(c.keyword) + c.beyond + "\n")), -1);
    const std::string text = printed_text();
    EXPECT_NE(text.find("     Read error in line    11 on input file\n     " +
                        std::string(c.need)),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" of memory\n     The run can hold 1.0 GB (the machine's memory, or the "
                        "limit set on the process)\n"),
              std::string::npos);
  }
}

}  // namespace
