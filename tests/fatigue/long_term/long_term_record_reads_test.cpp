// The long-term processing reads the working files through their record routines: a record
// that a file lacks (a condition, the largest ranges, a condition of the deviations' twin) is
// the read error of the record reader followed by the error block of LT_FPROS naming the file.
#include <string>
#include <vector>

#include "data/fatigue/fatigue_condition_data.hpp"
#include "fatigue/files/damage_contributions_file.hpp"
#include "fatigue/long_term/long_term_processing.hpp"
#include "long_term_fixture.hpp"

namespace long_term {
namespace {

using Lines = std::vector<std::string>;

constexpr int kContributions = 109;
constexpr int kTwin = 107;

class LongTermRecordReads : public LongTermTest {
 protected:
  // A working file of two conditions (nres = 2) holding the condition records up to
  // `conditions` and, when asked, the largest ranges.
  static void write_working_file(int unit, std::string_view name, int conditions, bool ranges) {
    ASSERT_EQ(CREATE_CONTRIBUTIONS_FILE(unit, name, 2, 2), 0);
    for (int i = 1; i <= conditions; ++i) {
      float v[2] = {1.0e-9f, 2.0e-9f};
      ASSERT_EQ(WRITE_CONDITION_CONTRIBUTIONS(unit, i, v, 2, 0.5f, 100.0f), 0);
    }
    const float largest[2] = {50.0f, 60.0f};
    if (ranges) {
      ASSERT_EQ(WRITE_LARGEST_RANGES(unit, 2, largest, 2), 0);
    }
    ASSERT_EQ(recio::flush_unit(unit), 0);
  }
};

TEST_F(LongTermRecordReads, AMissingRecordIsAReadErrorNamingTheFile) {
  struct Case {
    const char* what;
    int conditions;        // condition records of the contributions file
    bool ranges;           // whether it holds the largest ranges
    bool twin;             // deviations' twin with one condition record only
    int record;            // the record that cannot be read
    int unit;
    const char* file;
  };
  const Case cases[] = {
      {"a condition", 1, false, false, 3, kContributions, "fatigue_damage_contributions.dat"},
      {"the largest ranges", 2, false, false, 4, kContributions,
       "fatigue_damage_contributions.dat"},
      {"a condition of the twin", 2, true, true, 3, kTwin, "fatigue_damage_uncertainty.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RESET_FATIGUE_CONDITION_DATA();
    add_condition("sea1", 0.5f);
    add_condition("sea2", 0.5f);
    FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH = c.twin ? 1 : 0;
    write_working_file(kContributions, "fatigue_damage_contributions.dat", c.conditions, c.ranges);
    if (c.twin) write_working_file(kTwin, "fatigue_damage_uncertainty.dat", 1, false);
    const std::vector<std::string> ids = identifiers();
    const size_t before = printed().size();
    int ierr = 0;
    LT_FPROS(kContributions, kTwin, kPrint, 6, ids.data(), 100.0f, ierr);
    EXPECT_EQ(ierr, -1);
    const Lines all = printed();
    const Lines after(all.begin() + static_cast<long>(before), all.end());
    const std::string unit = std::to_string(c.unit);
    EXPECT_TRUE(has_block(after, {"", "     ** Error in routine RRAREC **",
                                  "     Read error from Direct access ,unformatted file ",
                                  "     Array type ..................... : Real",
                                  "     No of data points .............. :    2",
                                  "     Record number................... :    " +
                                      std::to_string(c.record),
                                  "     Logical file unit .............. :  " + unit}))
        << printed_text();
    EXPECT_TRUE(has_block(after, {"", "     ** Error in LT_FPROS **", "     File read Error",
                                  "     File Unit.....:   " + unit,
                                  std::string("     File name.....: ") + c.file}))
        << printed_text();
    recio::close_unit(kContributions);
    recio::close_unit(kTwin);
  }
}

}  // namespace
}  // namespace long_term
