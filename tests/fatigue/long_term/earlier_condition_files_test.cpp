// The files of a condition taken from an earlier run, read before the run's analyses: its
// damage file read whole and kept; its distribution file against the fatigue data (results,
// classes, fixed limits) and against the damage file (the largest stress range of a result in
// the highest class that holds its cycles, no cycles where the damage file has none), so that
// another condition's file is refused.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fatigue/long_term/earlier_condition_files.hpp"
#include "long_term_fixture.hpp"

namespace long_term {
namespace {

namespace fs = std::filesystem;

// One case, two hot-spots (two results), four fixed classes of 10 up to 40, SF 1.25. Result 1
// has cycles up to 25 (class 3), result 2 none.
class EarlierConditionTest : public LongTermTest {
 protected:
  void SetUp() override {
    LongTermTest::SetUp();
    FatigueInputData& f = FATIGUE_INPUT_DATA;
    f.SCF = kSf;
    f.CYCLE_DISTRIBUTION = 1;
    f.CLASS_LIMIT_MODE = 1;
    f.NCLASS = 4;
    f.CLASS_LIMITS = kLimits;
    write_sfd("sea", 600.0f, {SfdResult{2e-9f, 25.0f * kSf}, SfdResult{0.0f, 0.0f}});
  }
  std::vector<std::string> ids() const {
    std::vector<std::string> padded;
    for (const std::string& id : identifiers()) padded.push_back(recio::fixed(id, kFatigueIdLength));
    return padded;
  }
  ConditionDamage damage() const {
    ConditionDamage d;
    EXPECT_EQ(READ_CONDITION_DAMAGE("sea.sfd", ids(), 2, d), std::vector<std::string>{});
    return d;
  }
  std::vector<std::string> check() const {
    return CHECK_CONDITION_DISTRIBUTIONS("sea_cycles.dis", "sea.sfd", damage(), ids(), FATIGUE_INPUT_DATA);
  }
  // The distribution file of the two results with these counts of result 1.
  static void write_counts(const Values& first, const Values& limits = kLimits) {
    write_dis("sea", {limits, limits}, {first, Values(first.size(), 0.0f)});
  }
};

// Whether one of the lines holds the text.
bool says(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

TEST_F(EarlierConditionTest, TheDamageFileIsReadWholeAndNoMore) {
  const ConditionDamage d = damage();
  EXPECT_EQ(d.leading, 600.0f);
  EXPECT_EQ(d.values, (Values{2e-9f, 25.0f * kSf, 0.0f, 0.0f}));
  // Blank lines after the last result are nothing.
  write_file("sea.sfd", file_text("sea.sfd") + "\n\n");
  EXPECT_EQ(damage().values.size(), 4u);
  // A result beyond those of the fatigue data: the file is another data's.
  write_file("sea.sfd", file_text("sea.sfd") + "case2_layer2_component1_hotspot1\n1e-9 3\n");
  ConditionDamage other;
  const std::vector<std::string> failure = READ_CONDITION_DAMAGE("sea.sfd", ids(), 2, other);
  ASSERT_EQ(failure.size(), 3u);
  EXPECT_EQ(failure[0], "Inconsistent response identifiers");
  EXPECT_TRUE(failure[1].starts_with("File name.....: sea.sfd"));
  EXPECT_EQ(failure[2], "Line 8: the file holds more results than the 2 of the fatigue data");
  EXPECT_FALSE(says(failure, "Unit"));
}

TEST_F(EarlierConditionTest, ItsOwnDistributionsPass) {
  struct Case {
    const char* what;
    Values counts;
  };
  const Case cases[] = {
      {"the largest range in the highest class with cycles", {0.1f, 0.05f, 0.02f, 0.0f}},
      {"no cycles below it", {0.0f, 0.0f, 0.02f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_counts(c.counts);
    EXPECT_EQ(check(), std::vector<std::string>{});
  }
  // A range above the last limit counts in the last class.
  write_sfd("sea", 600.0f, {SfdResult{2e-9f, 55.0f * kSf}, SfdResult{0.0f, 0.0f}});
  write_counts({0.1f, 0.0f, 0.0f, 0.02f});
  EXPECT_EQ(check(), std::vector<std::string>{});
  // A distribution that holds no data is not compared.
  write_counts({-1.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_EQ(check(), std::vector<std::string>{});
}

TEST_F(EarlierConditionTest, ADistributionFileThatIsNotTheConditionsIsRefused) {
  struct Case {
    const char* what;
    void (*write)();
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {"another condition's: its cycles end in class 1",
       [] { write_counts({0.1f, 0.0f, 0.0f, 0.0f}); },
       {"is not that of its condition's damage file", "Damage file...: sea.sfd",
        "Result........: case1_layer2_component1_hotspot1",
        "largest stress range of 31.25 (25 over the stress factor 1.25), in class 3 (20 to 30); "
        "the highest class with cycles of its distribution is class 1"}},
      {"another condition's: cycles above the largest range",
       [] { write_counts({0.1f, 0.0f, 0.0f, 0.01f}); },
       {"is not that of its condition's damage file", "is class 4"}},
      {"no cycles where the damage file has some",
       [] { write_counts({0.0f, 0.0f, 0.0f, 0.0f}); },
       {"Its distribution holds no cycles; the damage file gives the result a largest stress "
        "range of 31.25 and a damage rate of 2e-09"}},
      {"fewer classes than the fatigue data",
       [] { write_dis("sea", {{0, 10, 20, 40}, {0, 10, 20, 40}}, {{0.1f, 0.0f, 0.2f}, {0.0f, 0.0f, 0.0f}}); },
       {"does not have the classes of the fatigue data",
        "Its distributions have 3 classes; the fatigue data ask for 4"}},
      {"other class limits",
       [] { write_counts({0.1f, 0.0f, 0.0f, 0.0f}, {0, 20, 40, 60, 80}); },
       {"does not match the fatigue data", "Result........: case1_layer2_component1_hotspot1",
        "The class limits of its distribution are not those of the fatigue data"}},
      {"the distributions of other results",
       [] { write_dis("sea", {kLimits, kLimits, kLimits}, {Values(4, 0.0f), Values(4, 0.0f), Values(4, 0.0f)}); },
       {"Inconsistent response identifiers", "The file holds 3 distributions; the fatigue data have 2 results"}},
      {"a count that is not a number",
       [] {
         write_counts({0.1f, 0.05f, 0.0f, 0.0f});
         // Count 2 of result 1 (record 3 of five words) made a NaN, which no writer writes.
         std::fstream file("sea_cycles.dis", std::ios::in | std::ios::out | std::ios::binary);
         const float nan = std::nanf("");
         file.seekp(2 * 5 * 4 + 4);
         file.write(reinterpret_cast<const char*>(&nan), sizeof nan);
       },
       {"A class limit or count of its distribution is not a finite number"}},
      {"a file cut short",
       [] {
         write_counts({0.1f, 0.05f, 0.02f, 0.0f});
         fs::resize_file("sea_cycles.dis", 3 * 5 * 4);
       },
       {"The cycle distribution file is cut short", "It holds 3 of its 5 records"}},
      {"a missing file", [] { fs::remove("sea_cycles.dis"); },
       {"File open Error", "File name.....: sea_cycles.dis", "No such file or directory"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_sfd("sea", 600.0f, {SfdResult{2e-9f, 25.0f * kSf}, SfdResult{0.0f, 0.0f}});
    c.write();
    const std::vector<std::string> failure = check();
    ASSERT_FALSE(failure.empty());
    EXPECT_TRUE(says(failure, "File name.....: sea_cycles.dis")) << testing::PrintToString(failure);
    for (const std::string& text : c.says) EXPECT_TRUE(says(failure, text)) << text << "\n" << testing::PrintToString(failure);
    EXPECT_FALSE(says(failure, "Unit")) << testing::PrintToString(failure);
  }
}

// Automatic classes span each result's own ranges; their counting may move a range by a class.
TEST_F(EarlierConditionTest, AutomaticClassesAllowOneClassEitherSide) {
  FATIGUE_INPUT_DATA.CLASS_LIMIT_MODE = 2;
  const Values limits = {0.0f, 6.25f, 12.5f, 18.75f, 25.0f};
  struct Case {
    Values counts;
    bool passes;
  };
  const Case cases[] = {{{0.1f, 0.0f, 0.0f, 0.02f}, true},
                        {{0.1f, 0.0f, 0.02f, 0.0f}, true},
                        {{0.1f, 0.02f, 0.0f, 0.0f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.counts));
    write_counts(c.counts, limits);
    EXPECT_EQ(check().empty(), c.passes) << testing::PrintToString(check());
  }
  // Limits that do not rise over the first class cannot be spread by the accumulation.
  write_counts({0.1f, 0.0f, 0.0f, 0.02f}, {5.0f, 5.0f, 12.5f, 18.75f, 25.0f});
  EXPECT_TRUE(says(check(), "The class limits of its distribution do not ascend"));
}

}  // namespace
}  // namespace long_term
