// Stress-range distributions by identifier: distribution k in records 2k (limits) and 2k + 1
// (counts); the identifiers are the caller's.
#include <string>
#include <vector>

#include "../records/scratch_files.hpp"
#include "numerics/records/exdaf_open.hpp"
#include "numerics/store/distribution_by_identifier.hpp"
#include "numerics/store/identifier_index.hpp"

namespace {

using Lines = std::vector<std::string>;

// Checks that READ_DIST finds a distribution by its identifier and reads its limits and counts, or
// reports why it cannot. Each test calls open_dis first, which resets the identifier index, writes
// the records and leaves the file open on kUnit for READ_DIST. Failures are checked by the status
// and by the lines messages() returns.
class Distributions : public ScratchFilesTest {
 protected:
  // Three distributions of 3 classes (4 limits); the third one's counts record is missing
  // from the short file.
  void open_dis(bool complete) {
    reset_identifier_index();
    std::vector<std::vector<float>> records = {{0, 1, 2, 3}, {5, 6, 7},       // first
                                               {0, 2, 4, 6}, {8, 9, 10},      // second
                                               {0, 3, 6, 9}, {11, 12, 13}};   // third
    // Drops record 7, the counts of cond_c; its limits in record 6 stay, so a lookup of cond_c
    // fails only at its second record.
    if (!complete) records.pop_back();
    write_record_file("cycles.dis", 4, 7, records);
    int irecl = 0;
    // Not a value the call gives on success, so the 0 checked below must come from the call.
    int status = 9;
    OPEN_EXDAF2(path("cycles.dis"), kUnit, irecl, kMessageUnit, status);
    ASSERT_EQ(status, 0);
  }
  const std::vector<std::string> ids_ = {"cond_a    ", "cond_b    ", "cond_c    "};
};

TEST_F(Distributions, TheThirdIdentifierReadsRecordsSixAndSeven) {
  open_dis(true);
  std::vector<float> limits(4), counts(3);
  int status = 9;
  // Position 3 gives records 2 * 3 = 6 and 2 * 3 + 1 = 7. The stored identifiers are blank-padded
  // and this one is not, yet they must match.
  READ_DIST(ids_.data(), 3, "cond_c", 3, kUnit, limits.data(), counts.data(), status, kMessageUnit);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(limits, (std::vector<float>{0, 3, 6, 9}));
  EXPECT_EQ(counts, (std::vector<float>{11, 12, 13}));
  EXPECT_TRUE(messages().empty());
}

TEST_F(Distributions, FailuresGiveStatusMinusOneAndTheirBlocks) {
  open_dis(false);
  std::vector<float> limits(4), counts(3);
  int status = 0;
  READ_DIST(ids_.data(), 3, "cond_x   ", 3, kUnit, limits.data(), counts.data(), status, kMessageUnit);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(messages(), (Lines{"", "     ** Error in routine READ_DIST **",
                               "     Response identifier not found",
                               "     File name.....: " + path("cycles.dis"),
                               "     Identifier....: cond_x"}));
  // This identifier is found, so the failure is the read of record 7, and RRAREC's block comes
  // before the READ_DIST heading. The lines of the first failure must not appear again.
  READ_DIST(ids_.data(), 3, "cond_c", 3, kUnit, limits.data(), counts.data(), status, kMessageUnit);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(messages(), (Lines{"", "     ** Error in routine RRAREC **",
                               "     Read error from Direct access ,unformatted file ",
                               "     Array type ..................... : Real",
                               "     No of data points .............. :    3",
                               "     Record number................... :    7",
                               "     Logical file unit .............. :   41",
                               "     Error code ..................... :   36",
                               "", "     ** Error in routine READ_DIST **"}));
  // With -1 as message unit the same failure shows in the status alone.
  READ_DIST(ids_.data(), 3, "cond_c", 3, kUnit, limits.data(), counts.data(), status, -1);
  EXPECT_EQ(status, -1);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
