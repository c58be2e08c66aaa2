// The files of a condition taken from an earlier run, read before the run's analyses: its
// trace against the files beside it and this run's data; its damage file read whole and kept;
// its distribution file read whole and kept, against the fatigue data (results, classes, fixed
// limits) and against the damage file (the largest stress range of a result in the highest
// class that holds its cycles and, with automatic classes, at their top; no cycles where the
// damage file has none), so that another condition's file is refused, and files made with
// another stress factor are refused as such.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fatigue/files/condition_trace.hpp"
#include "fatigue/long_term/earlier_condition_files.hpp"
#include "framework/reader/input_file.hpp"
#include "framework/title_banner.hpp"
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
  // traced: the condition's trace checked its files.
  std::vector<std::string> check(bool traced = true) const {
    CycleDistributions cycles;
    const UntracedFileCheck its_own = [](const TraceLine&) { return std::vector<std::string>{}; };
    return READ_CONDITION_DISTRIBUTIONS("sea_cycles.dis", "sea.sfd", damage(), ids(), FATIGUE_INPUT_DATA,
                                        traced ? its_own : UntracedFileCheck(), cycles);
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

// What the read keeps is the file's content, which the accumulation takes in its place.
TEST_F(EarlierConditionTest, TheDistributionsAreKeptAsTheFileHoldsThem) {
  const Values first = {0.1f, 0.05f, 0.02f, 0.0f};
  write_counts(first);
  CycleDistributions cycles;
  ASSERT_EQ(READ_CONDITION_DISTRIBUTIONS("sea_cycles.dis", "sea.sfd", damage(), ids(), FATIGUE_INPUT_DATA,
                                        {}, cycles),
            std::vector<std::string>{});
  EXPECT_EQ(cycles.nclas, 4);
  EXPECT_EQ(cycles.records, 5);
  EXPECT_EQ(Values(cycles.limits_of(1), cycles.limits_of(1) + 5), kLimits);
  EXPECT_EQ(Values(cycles.limits_of(2), cycles.limits_of(2) + 5), kLimits);
  EXPECT_EQ(Values(cycles.counts_of(1), cycles.counts_of(1) + 4), first);
  EXPECT_EQ(Values(cycles.counts_of(2), cycles.counts_of(2) + 4), Values(4, 0.0f));
}

TEST_F(EarlierConditionTest, ADistributionFileThatIsNotTheConditionsIsRefused) {
  struct Case {
    const char* what;
    void (*write)();
    std::vector<std::string> says;
  };
  const Case cases[] = {
      // One result with cycles: a stress factor of 3.125 or more puts its range in class 1.
      {"made with another stress factor: its cycles end in class 1",
       [] { write_counts({0.1f, 0.0f, 0.0f, 0.0f}); },
       {"The condition's files were made with another stress factor than this run's",
        "Damage file...: sea.sfd",
        "give a stress factor of at least 3.125; this run's data give 1.25",
        "(the stress concentration factor 1.25 times the thickness correction factor 1)"}},
      {"made with another stress factor: cycles above the largest range",
       [] { write_counts({0.1f, 0.0f, 0.0f, 0.01f}); },
       {"made with another stress factor", "give a stress factor of at most 1.0416666"}},
      // Two results with cycles that no one factor puts in their classes.
      {"another condition's",
       [] {
         write_sfd("sea", 600.0f, {SfdResult{2e-9f, 25.0f * kSf}, SfdResult{1e-9f, 25.0f * kSf}});
         write_dis("sea", {kLimits, kLimits}, {{0.1f, 0.0f, 0.0f, 0.0f}, {0.1f, 0.0f, 0.0f, 0.01f}});
       },
       {"does not agree with its condition's damage file", "Damage file...: sea.sfd",
        "Result........: case1_layer2_component1_hotspot1",
        "largest stress range of 31.25 (25 over the stress factor 1.25), in class 3 (20 to 30); "
        "the highest class with cycles of its distribution is class 1",
        "The two files are not of one condition"}},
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
    EXPECT_FALSE(says(failure, "without a trace")) << testing::PrintToString(failure);
    ASSERT_FALSE(failure.empty());
    EXPECT_TRUE(says(failure, "File name.....: sea_cycles.dis")) << testing::PrintToString(failure);
    for (const std::string& text : c.says) EXPECT_TRUE(says(failure, text)) << text << "\n" << testing::PrintToString(failure);
    EXPECT_FALSE(says(failure, "Unit")) << testing::PrintToString(failure);
  }
  // A condition whose trace did not check its files: the refusal says what is missing.
  write_sfd("sea", 600.0f, {SfdResult{2e-9f, 25.0f * kSf}, SfdResult{0.0f, 0.0f}});
  write_counts({0.1f, 0.0f, 0.0f, 0.0f});
  EXPECT_TRUE(says(check(false), "The condition comes without a trace that names the data it was made with"))
      << testing::PrintToString(check(false));
}

// A condition's trace against the lines of this run's data: the same data pass; a warning of
// the analysis that made the damage, a damage without its trace, a trace of an earlier or of
// another build are warnings; another condition's trace, other data, a distribution file that
// the trace's run did not write, or a trace that cannot be read refuse the condition.
TEST_F(EarlierConditionTest, TheTraceAgainstThisRunsData) {
  const std::vector<TraceLine> data = {{"fatigue data: stress concentration factor", {1.25f}},
                                       {"SN curve: segment 1", {1.0e12f, 3.0f, 0.0f}}};
  const std::vector<TraceLine> other_factor = {{"fatigue data: stress concentration factor", {1.3f}}, data[1]};
  const std::vector<TraceLine> files = {{std::string(kTracedDamageFile), {std::string("0123456789abcdef")}},
                                        {std::string(kTracedDistributionFile), {std::string("fedcba9876543210")}}};
  // The trace of another build: its program line changed; of format 1: without its format; of
  // format 0: without its program, format and files.
  const auto another_build = [] {
    std::string t = file_text("sea_trace.txt");
    t.replace(t.find(PROGRAM_VERSION_AND_BUILD()), PROGRAM_VERSION_AND_BUILD().size(),
              "QUELTA 4.0-02 build 0123456789ab");
    write_file("sea_trace.txt", t);
  };
  const auto format_1 = [] {
    std::string t = file_text("sea_trace.txt");
    t.erase(t.find("FORMAT\n"), t.find("CONDITION\n") - t.find("FORMAT\n"));
    write_file("sea_trace.txt", t);
  };
  const auto earlier_build = [] {
    std::string t = file_text("sea_trace.txt");
    t.erase(t.find("PROGRAM\n"), t.find("CONDITION\n") - t.find("PROGRAM\n"));
    t.erase(t.find("FILES\n"), t.find("DATA\n") - t.find("FILES\n"));
    write_file("sea_trace.txt", t);
  };
  struct Case {
    const char* what;
    std::string condition;  // the trace's; empty: no trace file
    int status;             // the analysis' status that the trace holds
    std::vector<TraceLine> lines;
    std::function<void()> then;  // what happens to the trace after it is written
    int check;                   // the status of the check
    std::vector<std::string> says;
    bool files_traced = false;
  };
  const Case cases[] = {
      {"the same data", "sea", 0, data, {}, reader::READ_OK, {}, true},
      {"the same condition in a folder of its own", "states/sea", 0, data, {}, reader::READ_OK, {}, true},
      {"an analysis that ended with a warning", "sea", 1, data, {}, reader::READ_WARNING,
       {"The analysis that made the condition's damage ended with a warning", "Condition.....: sea",
        "File name.....: sea_trace.txt"},
       true},
      {"no trace", "", 0, data, {}, reader::READ_WARNING,
       {"comes without its trace", "Condition.....: sea", "File name.....: sea_trace.txt (no such file)"}},
      {"another condition's trace", "swell", 0, data, {}, reader::READ_FAILED,
       {"The condition's trace is that of another condition", "Condition.....: sea",
        "Its condition.: swell"}},
      {"another stress concentration factor", "sea", 0, other_factor, {}, reader::READ_FAILED,
       {"The condition's damage was made with other data than this run's", "Condition.....: sea",
        "File name.....: sea_trace.txt",
        "Line 16 of the trace: fatigue data: stress concentration factor = 1.3",
        "This run's data give: fatigue data: stress concentration factor = 1.25",
        "Rerun the condition's task with this run's data"}},
      {"a quantity the trace lacks", "sea", 0, {data[1]}, {}, reader::READ_FAILED,
       {"The trace has no line of: fatigue data: stress concentration factor"}},
      {"a trace of another build", "sea", 0, data, another_build, reader::READ_WARNING,
       {"made by another build of the program", "QUELTA 4.0-02 build 0123456789ab",
        "This run is.....: " + PROGRAM_VERSION_AND_BUILD()},
       true},
      {"a trace of another build that lacks a quantity", "sea", 0, {data[1]}, another_build,
       reader::READ_WARNING,
       {"Not checked: no line of the trace gives: fatigue data: stress concentration factor"}, true},
      {"a trace of another build with other data", "sea", 0, other_factor, another_build,
       reader::READ_FAILED, {"Line 16 of the trace: fatigue data: stress concentration factor = 1.3"}},
      // A trace of an earlier format names what it leaves unchecked, its files among them.
      {"a trace of format 0", "sea", 0, {data[1]}, earlier_build, reader::READ_WARNING,
       {"The condition's trace is of an earlier format than this build's (format 0, not 2)",
        "Written by....: a build that named no program",
        "the fatigue life, may differ from that of one run with this run's data",
        "Not checked: whether the damage and distribution files beside the trace are its own",
        "Not checked: no line of the trace gives: fatigue data: stress concentration factor",
        "Condition.....: sea"}},
      {"a trace of format 1", "sea", 0, data, format_1, reader::READ_WARNING,
       {"The condition's trace is of an earlier format than this build's (format 1, not 2)",
        "Written by....: " + PROGRAM_VERSION_AND_BUILD(),
        "Not checked: whether the damage and distribution files beside the trace are its own"}},
      {"a trace of format 0 with other data", "sea", 0, other_factor, earlier_build,
       reader::READ_FAILED, {"fatigue data: stress concentration factor = 1.3"}},
      {"a trace of format 1 with other data", "sea", 0, other_factor, format_1,
       reader::READ_FAILED, {"Line 14 of the trace: fatigue data: stress concentration factor = 1.3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("sea_trace.txt");
    if (!c.condition.empty()) {
      ASSERT_EQ(WRITE_CONDITION_TRACE(95, "sea_trace.txt", c.condition, c.status, files, c.lines),
                std::vector<std::string>{});
    }
    if (c.then) c.then();
    const TraceCheck check = CHECK_CONDITION_TRACE("sea", "sea_trace.txt", true, data);
    EXPECT_EQ(check.status, c.check);
    EXPECT_EQ(check.lines.empty(), c.says.empty());
    EXPECT_EQ(check.files_traced, c.files_traced);
    if (c.files_traced) {
      EXPECT_EQ(check.files.size(), 2u);
    }
    for (const std::string& text : c.says)
      EXPECT_TRUE(says(check.lines, text)) << text << "\n" << testing::PrintToString(check.lines);
  }
  // A run that reads a distribution file its trace's run did not write.
  ASSERT_EQ(WRITE_CONDITION_TRACE(95, "sea_trace.txt", "sea", 0, {files[0]}, data), std::vector<std::string>{});
  const TraceCheck without = CHECK_CONDITION_TRACE("sea", "sea_trace.txt", true, data);
  EXPECT_EQ(without.status, reader::READ_FAILED);
  EXPECT_TRUE(says(without.lines, "wrote no cycle distribution file")) << testing::PrintToString(without.lines);
  EXPECT_EQ(CHECK_CONDITION_TRACE("sea", "sea_trace.txt", false, data).status, reader::READ_OK);
  // A trace that cannot be read names the condition, the file and the line.
  write_file("sea_trace.txt", "CONDITION\nsea\nSTATUS\n");
  const TraceCheck damaged = CHECK_CONDITION_TRACE("sea", "sea_trace.txt", false, data);
  EXPECT_EQ(damaged.status, reader::READ_FAILED);
  EXPECT_EQ(damaged.lines.at(0), "File read Error");
  EXPECT_EQ(damaged.lines.at(1), "Condition.....: sea");
  EXPECT_TRUE(says(damaged.lines, "Line 4: the status NORMAL or WARNING is expected"))
      << testing::PrintToString(damaged.lines);
}

// A file as read, against the check sum that the condition's trace holds of it: the same
// passes; another is refused naming the trace's line and what the file gives, and what to do;
// a distribution file is refused so before its cycles are compared with the damage file.
TEST_F(EarlierConditionTest, AFileThatIsNotTheTracesIsRefused) {
  write_counts({0.1f, 0.05f, 0.02f, 0.0f});
  CycleDistributions cycles;
  ASSERT_EQ(READ_CONDITION_DISTRIBUTIONS("sea_cycles.dis", "sea.sfd", damage(), ids(), FATIGUE_INPUT_DATA, {}, cycles),
            std::vector<std::string>{});
  const ConditionDamage d = damage();
  const TraceLine damage_line = DAMAGE_FILE_TRACE_LINE(d.leading, ids(), 2, d.values);
  const std::vector<ConditionTrace::Line> traced = {{11, TRACE_LINE_TEXT(damage_line)},
                                                    {12, TRACE_LINE_TEXT(DISTRIBUTION_FILE_TRACE_LINE(cycles))}};
  EXPECT_EQ(UNTRACED_FILE_REFUSAL("sea", "sea.sfd", "sea_trace.txt", traced, damage_line), std::vector<std::string>{});
  // The reads take the same sums as the values pass.
  DamageFileSum read_sum;
  ConditionDamage again;
  ASSERT_EQ(READ_CONDITION_DAMAGE("sea.sfd", ids(), 2, again, &read_sum), std::vector<std::string>{});
  EXPECT_EQ(TRACE_LINE_TEXT(read_sum.line()), TRACE_LINE_TEXT(damage_line));
  const UntracedFileCheck untraced = [&](const TraceLine& held) {
    return UNTRACED_FILE_REFUSAL("sea", "sea_cycles.dis", "sea_trace.txt", traced, held);
  };
  EXPECT_EQ(READ_CONDITION_DISTRIBUTIONS("sea_cycles.dis", "sea.sfd", damage(), ids(), FATIGUE_INPUT_DATA, untraced,
                                         cycles),
            std::vector<std::string>{});

  ConditionDamage other = d;
  other.values[0] = 3e-9f;
  const std::vector<std::string> refused =
      UNTRACED_FILE_REFUSAL("sea", "sea.sfd", "sea_trace.txt", traced,
                            DAMAGE_FILE_TRACE_LINE(other.leading, ids(), 2, other.values));
  for (const std::string& text : {std::string("The condition's files are not those its trace was written with"),
                                  std::string("Condition.....: sea"), std::string("File name.....: sea.sfd"),
                                  std::string("Its trace.....: sea_trace.txt"),
                                  "Line 11 of the trace: " + traced[0].text,
                                  std::string("The file beside it gives: damage file (check sum of its values) = "),
                                  std::string("Rerun the condition's task with this run's data")})
    EXPECT_TRUE(says(refused, text)) << text << "\n" << testing::PrintToString(refused);
  // A trace without the file's line refuses it too.
  EXPECT_TRUE(says(UNTRACED_FILE_REFUSAL("sea", "sea.sfd", "sea_trace.txt", {traced[1]}, damage_line),
                   "The trace has no line of: damage file (check sum of its values)"));

  // Another condition's distribution file: refused as not the trace's, not by its cycles.
  write_counts({0.1f, 0.0f, 0.0f, 0.0f});
  const std::vector<std::string> distribution =
      READ_CONDITION_DISTRIBUTIONS("sea_cycles.dis", "sea.sfd", damage(), ids(), FATIGUE_INPUT_DATA, untraced, cycles);
  EXPECT_TRUE(says(distribution, "Line 12 of the trace: cycle distribution file (check sum of its values)"))
      << testing::PrintToString(distribution);
  EXPECT_FALSE(says(distribution, "stress factor")) << testing::PrintToString(distribution);
}

// Automatic classes span each result's own ranges, from the smallest to the largest: their
// top is the largest range that the damage file gives (1.1 times it for ranges all but equal,
// whose classes are widened), and their counting may move a range by a class.
TEST_F(EarlierConditionTest, AutomaticClassesEndAtTheLargestRangeOfTheDamageFile) {
  FATIGUE_INPUT_DATA.CLASS_LIMIT_MODE = 2;
  const Values own = {0.0f, 6.25f, 12.5f, 18.75f, 25.0f};
  struct Case {
    const char* what;
    Values counts, limits;
    bool passes;
  };
  const Case cases[] = {
      {"its own, cycles in the top class", {0.1f, 0.0f, 0.0f, 0.02f}, own, true},
      {"its own, the largest counted a class lower", {0.1f, 0.0f, 0.02f, 0.0f}, own, true},
      {"its own, widened about ranges all but equal", {0.0f, 0.0f, 0.3f, 0.0f},
       {22.5f, 23.75f, 25.0f, 26.25f, 27.5f}, true},
      {"cycles two classes below the top", {0.1f, 0.02f, 0.0f, 0.0f}, own, false},
      // Another condition's ranges: 6.9 % lower, in classes of its own that end below the
      // largest range of this damage file, with cycles in its top class.
      {"another condition's", {0.1f, 0.0f, 0.0f, 0.02f}, {0.0f, 5.82f, 11.64f, 17.46f, 23.275f}, false},
      {"another condition's, a few ten-thousandths above", {0.1f, 0.0f, 0.0f, 0.02f},
       {0.0f, 6.25f, 12.5f, 18.75f, 25.01f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write_counts(c.counts, c.limits);
    EXPECT_EQ(check().empty(), c.passes) << testing::PrintToString(check());
  }
  // One result whose classes end at its largest range under a factor of 31.25 / 23.275.
  write_counts({0.1f, 0.0f, 0.0f, 0.02f}, {0.0f, 5.82f, 11.64f, 17.46f, 23.275f});
  EXPECT_TRUE(says(check(), "give a stress factor of 1.3426423; this run's data give 1.25"))
      << testing::PrintToString(check());
  // Two whose classes fit no one factor.
  write_sfd("sea", 600.0f, {SfdResult{2e-9f, 25.0f * kSf}, SfdResult{1e-9f, 25.0f * kSf}});
  write_dis("sea", {{0.0f, 5.82f, 11.64f, 17.46f, 23.275f}, {0.0f, 5.0f, 10.0f, 15.0f, 20.0f}},
            {{0.1f, 0.0f, 0.0f, 0.02f}, {0.1f, 0.0f, 0.0f, 0.02f}});
  EXPECT_TRUE(says(check(), "largest stress range of 31.25 (25 over the stress factor 1.25); its "
                            "distribution's classes, which end at the largest range, end at 23.275"))
      << testing::PrintToString(check());
  write_sfd("sea", 600.0f, {SfdResult{2e-9f, 25.0f * kSf}, SfdResult{0.0f, 0.0f}});
  // Limits that do not rise over the first class cannot be spread by the accumulation.
  write_counts({0.1f, 0.0f, 0.0f, 0.02f}, {5.0f, 5.0f, 12.5f, 18.75f, 25.0f});
  EXPECT_TRUE(says(check(), "The class limits of its distribution do not ascend"));
}

}  // namespace
}  // namespace long_term
