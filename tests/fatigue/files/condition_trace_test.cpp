// The trace of a fatigue condition: written with the check sums of its files and read back,
// compared quantity by quantity, and which of the run's values its lines follow (those the
// damage and distribution files depend on) and which they do not (the accumulation time, the
// switches of listings and exports, the limits of automatic classes).
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "data/fatigue/fatigue_input_data.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "data/model/helix_component_data.hpp"
#include "data/model/helix_layer_data.hpp"
#include "data/model/layer_data.hpp"
#include "data/model/layer_section_data.hpp"
#include "data/model/cross_section_model_reset.hpp"
#include "data/model/model_scalars.hpp"
#include "data/model/thermal_load_data.hpp"
#include "fatigue/files/condition_trace.hpp"
#include "fatigue/files/condition_trace_lines.hpp"
#include "fatigue/files/dis_file.hpp"
#include "fatigue/files/file_check_sums.hpp"
#include "fatigue/files/sfd_file.hpp"
#include "fatigue/files/trace_comparison.hpp"
#include "framework/title_banner.hpp"
#include "framework/reader/trace_lines.hpp"
#include "framework/reader/value_uses.hpp"
#include "platform/fixed_text.hpp"

namespace {

using Lines = std::vector<std::string>;
constexpr int kUnit = 95;

// Fatigue data of layer 2, component 1, 2 load cases, 4 positions and 2 hot-spots on the
// second SN curve of a library of two, with fixed classes; a model of two layers.
class ConditionTraceTest : public FatigueTest {
 protected:
  void SetUp() override {
    FatigueTest::SetUp();
    set_data();
  }
  // The data above, on areas emptied first.
  static void set_data() {
    FATIGUE_INPUT_DATA = {};
    FATIGUE_CONDITION_DATA = {};
    SN_CURVE_DATA = {};
    RESET_CROSS_SECTION_MODEL();
    RESET_THERMAL_LOAD_DATA();
    FatigueInputData& f = FATIGUE_INPUT_DATA;
    f.LAYER = 2;
    f.iht = 1;
    f.ISNCURVE = 2;
    f.SCF = 1.15f;
    f.NCASE = 2;
    for (const char* id : {"ky1", "ky2"}) f.YCURV_ID.push_back(recio::fixed(id, kFatigueIdLength));
    for (const char* id : {"kz1", "kz2"}) f.ZCURV_ID.push_back(recio::fixed(id, kFatigueIdLength));
    for (const char* id : {"te1", "te2"}) f.TENSION_ID.push_back(recio::fixed(id, kFatigueIdLength));
    f.NPOS = f.NHEPOS = 4;
    for (int p = 0; p < 4; ++p) f.hepos[static_cast<size_t>(p)] = 1.5707964f * static_cast<float>(p);
    f.NHOT = 2;
    f.x2[0] = 0.002;
    f.x2[1] = -0.002;
    f.CYCLE_DISTRIBUTION = 1;
    f.NCLASS = 2;
    f.CLASS_LIMIT_MODE = 1;
    f.CLASS_LIMITS = {0.0f, 200.0f, 400.0f};
    SnCurveData& sn = SN_CURVE_DATA;
    sn.SN_CURVE_COUNT = 2;
    for (int c = 0; c < 2; ++c) {
      sn.SN_CURVE_ID[static_cast<size_t>(c)] = recio::fixed(c == 0 ? "air" : "seawater", kSnCurveIdLength);
      sn.SN_SEGMENT_COUNT[static_cast<size_t>(c)] = 1;
      sn.SN_SEGMENT_TABLE[static_cast<size_t>(c)][0] = 11.764f;
      sn.SN_SEGMENT_TABLE[static_cast<size_t>(c)][1] = 3.0f;
    }
    MODEL_SCALARS.nlay = 2;
    LAYER_DATA.type(1) = layer_type::THIN_CYLINDER;
    LAYER_DATA.type(2) = layer_type::HELIX_TENDON;
    LAYER_DATA.geometry(2)(layer_geom::LAY_ANGLE) = 0.61;
    HELIX_LAYER_DATA.type_count(2) = 1;
    HELIX_LAYER_DATA.component(1, 2) = 1;
    HELIX_COMPONENT_DATA.record(1)(component_field::MODULUS) = 2.07e11;
  }
  // This run's data lines, the main input's given; the run's held ends and analyses by uses.
  static std::vector<TraceLine> held(const TracedResponse& response = {}, const reader::RunValueUses& uses = {}) {
    std::vector<TraceLine> lines = FATIGUE_DATA_TRACE_LINES(
        {{"main input: helix contact force model", {1}}}, FATIGUE_INPUT_DATA, {}, response, SN_CURVE_DATA, uses);
    lines.push_back(CONDITIONS_TRACE_LINE(FATIGUE_CONDITION_DATA));
    return lines;
  }
  static Lines texts(const std::vector<TraceLine>& lines) {
    Lines t;
    for (const TraceLine& line : lines) t.push_back(TRACE_LINE_TEXT(line));
    return t;
  }
  // A trace's lines of these texts, numbered from 12.
  static std::vector<ConditionTrace::Line> numbered(const Lines& text) {
    std::vector<ConditionTrace::Line> lines;
    for (size_t i = 0; i < text.size(); ++i) lines.push_back({static_cast<int>(i) + 12, text[i]});
    return lines;
  }
  // The damage file of two results (leading value 600) and the distribution file of two
  // distributions of two classes that a trace is written with.
  static const std::vector<std::string>& ids() {
    static const std::vector<std::string> ids = {"case1_hotspot1", "case1_hotspot2"};
    return ids;
  }
  static const std::vector<float>& damage() {
    static const std::vector<float> values = {2.0e-9f, 31.25f, 0.0f, 0.0f};
    return values;
  }
  static CycleDistributions distributions() {
    return {2, 5, {0.0f, 200.0f, 400.0f, 0.0f, 200.0f, 400.0f}, {0.25f, 0.5f, 0.0f, 0.0f}};
  }
  // Writes the two files; the FILES lines as their writer takes them, from the values as a read
  // of the damage file takes them (what the short-term processing does as it writes).
  static std::vector<TraceLine> write_files(const std::vector<float>& values = damage()) {
    DamageFileSum damage_sum;
    float as_read[2] = {};
    EXPECT_EQ(CREATE_SFD_FILE(kUnit, "sea.sfd"), 0);
    EXPECT_EQ(WRITE_SFD_LEADING_VALUE(kUnit, 600.0f, SfdLayout::ShortTerm, as_read), 0);
    damage_sum.leading(as_read[0]);
    for (size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(WRITE_SFD_RESULT(kUnit, ids()[k], values.data() + 2 * k, 2, SfdLayout::ShortTerm, as_read), 0);
      damage_sum.result(ids()[k], as_read, 2);
    }
    recio::close_unit(kUnit);
    const CycleDistributions d = distributions();
    DistributionFileSum distribution_sum(2, 2);
    EXPECT_EQ(CREATE_DIS_FILE(kUnit, "sea_cycles.dis", 2, 2), 0);
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(WRITE_DISTRIBUTION(kUnit, k, 2, d.limits_of(k), d.counts_of(k)), 0);
      distribution_sum.distribution(d.limits_of(k), d.counts_of(k));
    }
    recio::close_unit(kUnit);
    return {damage_sum.line(), distribution_sum.line()};
  }
  // The FILES lines of the files as a read takes them (the test's own read, value by value).
  static std::vector<TraceLine> read_files() {
    SfdReader sfd(kUnit, "sea.sfd", -1);
    EXPECT_EQ(sfd.open(), 0);
    float leading = 0.0f;
    EXPECT_EQ(sfd.read_leading_value(leading), SFD_READ_OK);
    std::vector<std::string> read_ids(2);
    std::vector<float> values(4);
    for (size_t k = 0; k < 2; ++k) EXPECT_EQ(sfd.read_result(read_ids[k], values.data() + 2 * k, 2), SFD_READ_OK);
    sfd.close();
    DisFileReader dis(kUnit);
    EXPECT_EQ(dis.open("sea_cycles.dis"), DIS_READ_OK);
    CycleDistributions cycles = distributions();
    for (int k = 1; k <= 2; ++k)
      EXPECT_EQ(dis.read(k, cycles.limits.data() + 3 * (k - 1), cycles.counts.data() + 2 * (k - 1)), DIS_READ_OK);
    return {DAMAGE_FILE_TRACE_LINE(leading, read_ids, 2, values), DISTRIBUTION_FILE_TRACE_LINE(cycles)};
  }
  // The FILES lines of the files as written.
  static std::vector<TraceLine> files() { return write_files(); }
};

// A file's check sum is that of its values as the reads take them: the writer's, taken as it
// writes, is that of a read of the files it wrote, though the damage file's text rounds a
// value; another text of the same values changes nothing, another value changes it.
TEST_F(ConditionTraceTest, AFilesCheckSumIsThatOfItsValuesAsRead) {
  // 108.484825 does not keep its last bit in the 8 digits of the damage file's layout.
  std::vector<float> rounded = damage();
  rounded[1] = 108.484825f;
  const std::vector<TraceLine> written = write_files(rounded);
  ASSERT_EQ(written.size(), 2u);
  const std::vector<TraceLine> read = read_files();
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(TRACE_LINE_TEXT(written[i]), TRACE_LINE_TEXT(read[i]));
  EXPECT_NE(TRACE_LINE_TEXT(written[0]), TRACE_LINE_TEXT(DAMAGE_FILE_TRACE_LINE(600.0f, ids(), 2, rounded)));
  EXPECT_TRUE(TRACE_LINE_TEXT(written[0]).starts_with("damage file (check sum of its values) = "));
  EXPECT_TRUE(TRACE_LINE_TEXT(written[1]).starts_with("cycle distribution file (check sum of its values) = "));

  std::string text = file_text("sea.sfd");
  for (size_t at = text.find("E-"); at != std::string::npos; at = text.find("E-", at)) text[at] = 'e';
  write("sea.sfd", text);
  EXPECT_EQ(TRACE_LINE_TEXT(read_files()[0]), TRACE_LINE_TEXT(written[0]));

  std::vector<float> other = rounded;
  other[0] = 2.0000002e-9f;
  const std::vector<TraceLine> changed = write_files(other);
  EXPECT_NE(TRACE_LINE_TEXT(changed[0]), TRACE_LINE_TEXT(written[0]));
  EXPECT_EQ(TRACE_LINE_TEXT(changed[1]), TRACE_LINE_TEXT(written[1]));
  CycleDistributions counted = distributions();
  counted.counts[3] = 0.125f;
  EXPECT_NE(TRACE_LINE_TEXT(DISTRIBUTION_FILE_TRACE_LINE(counted)), TRACE_LINE_TEXT(written[1]));
}

TEST_F(ConditionTraceTest, AWrittenTraceReadsBackWithItsProgramFilesStatusAndLines) {
  const std::vector<TraceLine> data = held();
  const std::vector<TraceLine> file_lines_written = files();
  ASSERT_EQ(WRITE_CONDITION_TRACE(kUnit, "sea_trace.txt", "sea" + std::string(20, ' '), 1,
                                  file_lines_written, data),
            Lines{});
  EXPECT_FALSE(recio::unit_is_open(kUnit));
  const Lines text = file_lines("sea_trace.txt");
  ASSERT_GE(text.size(), 14 + data.size());
  EXPECT_EQ(Lines(text.begin() + 3, text.begin() + 15),
            (Lines{"PROGRAM", PROGRAM_VERSION_AND_BUILD(), "FORMAT", "2", "CONDITION", "sea", "STATUS", "WARNING", "FILES",
                   TRACE_LINE_TEXT(file_lines_written[0]), TRACE_LINE_TEXT(file_lines_written[1]), "DATA"}));
  EXPECT_TRUE(PROGRAM_VERSION_AND_BUILD().starts_with("QUELTA 4.0-02 build "));
  EXPECT_EQ(text.back(), "END");
  // What a reader of the file sees: the values of the data as the run holds them.
  const Lines data_text = texts(data);
  for (const char* line : {"main input: helix contact force model = 1",
                           "fatigue data: stress concentration factor = 1.15",
                           "fatigue data: load case 2 (y-curvature, z-curvature, tension) = ky2 kz2 te2",
                           "fatigue data: hot-spot coordinates x2 = 0.002 -0.002",
                           "fatigue data: class limits = 0 200 400", "SN curve: identifier = seawater",
                           "SN curve: segment 1 (a, m, lower range of N = a S^-m) = 11.764 3 0",
                           "conditions: short-term uncertainty assessment (switch) = 0"})
    EXPECT_NE(std::find(data_text.begin(), data_text.end(), line), data_text.end()) << line;

  ConditionTrace trace;
  ASSERT_EQ(READ_CONDITION_TRACE(kUnit, "sea_trace.txt", trace), Lines{});
  EXPECT_EQ(trace.program, PROGRAM_VERSION_AND_BUILD());
  EXPECT_EQ(trace.condition, "sea");
  EXPECT_EQ(trace.status, "WARNING");
  EXPECT_EQ(trace.format, kTraceFormat);
  ASSERT_EQ(trace.files.size(), 2u);
  EXPECT_EQ(trace.files[0].number, 13);
  ASSERT_EQ(trace.lines.size(), data.size());
  EXPECT_EQ(trace.lines.front().number, 16);
  EXPECT_EQ(trace.lines.front().text, data_text.front());
  EXPECT_TRUE(TRACE_DIFFERENCE(trace.lines, data, TraceScope::Whole).refused.empty());
  EXPECT_TRUE(TRACE_DIFFERENCE(trace.files, file_lines_written, TraceScope::Whole).refused.empty());
  // Comment lines anywhere are passed over, and blank lines among the files' and the data's.
  std::string noted = "** a note\n" + file_text("sea_trace.txt");
  for (const std::string line : {"\nFILES\n", "\nDATA\n", "\nEND\n"})
    noted.insert(noted.find(line) + (line == "\nEND\n" ? 1 : line.size()), "\n  \n");
  write("sea_trace.txt", noted);
  ASSERT_EQ(READ_CONDITION_TRACE(kUnit, "sea_trace.txt", trace), Lines{});
  EXPECT_EQ(trace.files.size(), 2u);
  EXPECT_EQ(trace.lines.size(), data.size());
  EXPECT_TRUE(TRACE_DIFFERENCE(trace.lines, data, TraceScope::Whole).refused.empty());
}

// A blank identifier and a tab in a text that the data hold read back as the data give them.
TEST_F(ConditionTraceTest, BlankAndTabbedTextsReadBackAsTheDataGiveThem) {
  FATIGUE_INPUT_DATA.TENSION_ID[1] = std::string(kFatigueIdLength, ' ');
  SN_CURVE_DATA.SN_CURVE_ID[1] = recio::fixed("sea\twater", kSnCurveIdLength);
  const std::vector<TraceLine> data = held();
  ASSERT_EQ(WRITE_CONDITION_TRACE(kUnit, "sea_trace.txt", "sea", 0, files(), data), Lines{});
  ConditionTrace trace;
  ASSERT_EQ(READ_CONDITION_TRACE(kUnit, "sea_trace.txt", trace), Lines{});
  EXPECT_TRUE(TRACE_DIFFERENCE(trace.lines, data, TraceScope::Whole).refused.empty());
}

TEST_F(ConditionTraceTest, ItsLinesFollowTheValuesThatTheDamageDependsOn) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string line;  // this run's line that differs, from its start; empty: none differs
    size_t differences = 1;  // the quantities that differ, the line's first
  };
  const Case cases[] = {
      {"the stress concentration factor", [] { FATIGUE_INPUT_DATA.SCF = 1.2f; },
       "fatigue data: stress concentration factor = 1.2"},
      {"the slope of the SN curve used", [] { SN_CURVE_DATA.SN_SEGMENT_TABLE[1][1] = 3.5f; },
       "SN curve: segment 1 (a, m, lower range of N = a S^-m) = 11.764 3.5"},
      {"a load case", [] { FATIGUE_INPUT_DATA.TENSION_ID[1] = recio::fixed("te3", kFatigueIdLength); },
       "fatigue data: load case 2 ("},
      {"the fixed class limits", [] { FATIGUE_INPUT_DATA.CLASS_LIMITS[2] = 500.0f; },
       "fatigue data: class limits ="},
      {"the short-term uncertainty assessment",
       [] {
         FATIGUE_CONDITION_DATA.SHORT_TERM_UNCERTAINTY_SWITCH = 1;
         FATIGUE_CONDITION_DATA.ST_RESAMPLE_COUNT = 200;
       },
       "conditions: short-term uncertainty assessment (switch, samples, seed offset) = 1 200 0"},
      {"a lay angle of the analysed layer", [] { LAYER_DATA.geometry(2)(layer_geom::LAY_ANGLE) = 0.62; },
       "cross section: layer 2 check sum ="},
      {"the modulus of the layer's component",
       [] { HELIX_COMPONENT_DATA.record(1)(component_field::MODULUS) = 2.1e11; },
       "cross section: layer 2 check sum ="},
      {"another layer", [] { LAYER_DATA.type(1) = layer_type::THICK_CYLINDER; }, "cross section: layer 1 check sum ="},
      // What the damage rates do not depend on.
      {"the accumulation time", [] { FATIGUE_INPUT_DATA.ACCUMULATION_TIME = 1.0f; }, ""},
      {"the listing and export switches",
       [] {
         FATIGUE_INPUT_DATA.PRINT_CYCLE_DISTRIBUTION = 1;
         FATIGUE_INPUT_DATA.STRESS_EXPORT = 2;
         FATIGUE_INPUT_DATA.SCF_CLASSES = 0;
         FATIGUE_INPUT_DATA.SORTED_SUMMARY = 1;
       },
       ""},
      {"the SN curve not used", [] { SN_CURVE_DATA.SN_SEGMENT_TABLE[0][1] = 5.0f; }, ""},
      {"the reference strength without a correction (method 0)",
       [] {
         FATIGUE_INPUT_DATA.MEAN_STRESS_REFERENCE = 900.0f;
         const Lines before = texts(held());
         FATIGUE_INPUT_DATA.MEAN_STRESS_REFERENCE = 1500.0f;
         EXPECT_NE(texts(held()), before);
       },
       ""},
      {"the reference strength of a correction",
       [] {
         FATIGUE_INPUT_DATA.MEAN_STRESS_SWITCH = 1;
         FATIGUE_INPUT_DATA.MEAN_STRESS_METHOD = 1;
         FATIGUE_INPUT_DATA.MEAN_STRESS_REFERENCE = 900.0f;
       },
       "fatigue data: mean stress correction (switch, method, reference) = 1 1 900"},
      {"the limits that automatic classes leave behind",
       [] {
         FATIGUE_INPUT_DATA.CLASS_LIMIT_MODE = 2;
         const Lines before = texts(held());
         FATIGUE_INPUT_DATA.CLASS_LIMITS = {1.0f, 2.0f, 3.0f};
         EXPECT_EQ(texts(held()), before);
       },
       "fatigue data: cycle distribution (switch, classes, class limit mode) = 1 2 2", 2},
  };
  const std::vector<ConditionTrace::Line> before = numbered(texts(held()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_data();
    c.change();
    const Lines difference = TRACE_DIFFERENCE(before, held(), TraceScope::Whole).refused;
    if (c.line.empty()) {
      EXPECT_EQ(difference, Lines{});
      continue;
    }
    // One quantity, named once with both lines, though the names of its values differ.
    ASSERT_EQ(difference.size(), 2 * c.differences) << testing::PrintToString(difference);
    EXPECT_TRUE(difference[0].starts_with("Line ")) << difference[0];
    EXPECT_TRUE(difference[1].starts_with("This run's data give: " + c.line)) << difference[1];
  }
}

// Each quantity is found by its name wherever it stands: a line left out or given twice, and
// one this run does not give, are named as such; a trace that need not be complete (of
// another build) has those noted as not checked instead, and its values still compared.
TEST_F(ConditionTraceTest, TheTraceIsComparedQuantityByQuantity) {
  const std::vector<TraceLine> data = held();
  const Lines all = texts(data);
  const std::string scf = "fatigue data: stress concentration factor = 1.15";
  const auto without = [&](const std::string& line) {
    Lines t = all;
    t.erase(std::find(t.begin(), t.end(), line));
    return t;
  };
  Lines reordered = all;
  std::reverse(reordered.begin(), reordered.end());
  EXPECT_TRUE(TRACE_DIFFERENCE(numbered(reordered), data, TraceScope::Whole).refused.empty());

  EXPECT_EQ(TRACE_DIFFERENCE(numbered(without(scf)), data, TraceScope::Whole).refused,
            (Lines{"The trace has no line of: fatigue data: stress concentration factor",
                   "This run's data give: " + scf}));
  Lines twice = all;
  twice.push_back("fatigue data: stress concentration factor = 1.150");
  const Lines again = TRACE_DIFFERENCE(numbered(twice), data, TraceScope::Whole).refused;
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1], "It gives the quantity of line " +
                          std::to_string(12 + (std::find(all.begin(), all.end(), scf) - all.begin())) + " again");
  Lines more = all;
  more.push_back("fatigue data: wave spectrum = 3");
  EXPECT_EQ(TRACE_DIFFERENCE(numbered(more), data, TraceScope::Whole).refused,
            (Lines{"Line " + std::to_string(12 + all.size()) + " of the trace: fatigue data: wave spectrum = 3",
                   "This run's data give no such quantity"}));
  // However many lines give quantities that this run does not hold, the first is named and the
  // others are counted after it.
  Lines many = all;
  many.insert(many.begin() + 1, "fatigue data: wave spectrum = 3");
  for (int k = 0; k < 1000; ++k) many.push_back("fatigue data: wave height " + std::to_string(k) + " = 1");
  std::replace(many.begin(), many.end(), scf, std::string("fatigue data: stress concentration factor = 1.2"));
  const std::string last = std::to_string(12 + many.size() - 1);
  const Lines refused_many = TRACE_DIFFERENCE(numbered(many), data, TraceScope::Whole).refused;
  ASSERT_EQ(refused_many.size(), 5u) << testing::PrintToString(refused_many);
  EXPECT_EQ(Lines(refused_many.begin(), refused_many.begin() + 3),
            (Lines{"Line 13 of the trace: fatigue data: wave spectrum = 3", "This run's data give no such quantity",
                   "Nor the quantities of 1000 more lines of the trace, the last line " + last}));
  EXPECT_EQ(refused_many[4], "This run's data give: " + scf);
  EXPECT_EQ(TRACE_DIFFERENCE(numbered(many), data, TraceScope::Shared).unchecked,
            (Lines{"the trace's line 13, which this run's data do not give: fatigue data: wave spectrum = 3",
                   "nor those of the trace's 1000 more lines, the last line " + last}));
  // Two texts of one value are one value.
  Lines retyped = all;
  std::replace(retyped.begin(), retyped.end(), scf, std::string("fatigue data: stress concentration factor = 1.1500"));
  EXPECT_TRUE(TRACE_DIFFERENCE(numbered(retyped), data, TraceScope::Whole).refused.empty());

  // Another build's trace: what it lacks or has beyond this run is not checked; a value is.
  TraceDifference other = TRACE_DIFFERENCE(numbered(without(scf)), data, TraceScope::Shared);
  EXPECT_EQ(other.refused, Lines{});
  EXPECT_EQ(other.unchecked, Lines{"no line of the trace gives: fatigue data: stress concentration factor"});
  other = TRACE_DIFFERENCE(numbered(more), data, TraceScope::Shared);
  EXPECT_EQ(other.refused, Lines{});
  EXPECT_EQ(other.unchecked.size(), 1u);
  Lines changed = all;
  std::replace(changed.begin(), changed.end(), scf, std::string("fatigue data: stress concentration factor = 1.2"));
  EXPECT_EQ(TRACE_DIFFERENCE(numbered(changed), data, TraceScope::Shared).refused.size(), 2u);

  // A trace of another format: its check sums, of another kind, are not compared but named as
  // not checked; its other values are compared.
  Lines other_sums;
  std::vector<std::string> sums;
  for (std::string line : all) {
    if (line.find("check sum") != std::string::npos) {
      sums.push_back(line.substr(0, line.find(" =")));
      line = line.substr(0, line.rfind(' ')) + " 0123456789abcdef";
    }
    other_sums.push_back(line);
  }
  ASSERT_EQ(sums.size(), 3u);  // the model's and the two layers'
  EXPECT_FALSE(TRACE_DIFFERENCE(numbered(other_sums), data, TraceScope::Shared).refused.empty());
  const TraceDifference earlier = TRACE_DIFFERENCE(numbered(other_sums), data, TraceScope::SharedWithoutCheckSums);
  EXPECT_EQ(earlier.refused, Lines{});
  ASSERT_EQ(earlier.unchecked.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_TRUE(earlier.unchecked[k].ends_with(", a check sum of another kind: " + sums[k])) << earlier.unchecked[k];
  }
  std::replace(other_sums.begin(), other_sums.end(), scf, std::string("fatigue data: stress concentration factor = 1.2"));
  EXPECT_EQ(TRACE_DIFFERENCE(numbered(other_sums), data, TraceScope::SharedWithoutCheckSums).refused.size(), 2u);
}

TEST_F(ConditionTraceTest, ATraceOfAnotherFormIsAReadErrorNamingItsLine) {
  ASSERT_EQ(WRITE_CONDITION_TRACE(kUnit, "sea_trace.txt", "sea", 0, files(), held()), Lines{});
  const std::string whole = file_text("sea_trace.txt");
  struct Case {
    const char* what;
    std::string text;
    std::string says;
  };
  const auto without = [&](const std::string& cut) {
    std::string t = whole;
    t.erase(t.find(cut), cut.size());
    return t;
  };
  const Case cases[] = {
      {"empty", "", "Line 1: the line PROGRAM is expected"},
      {"no program", without(PROGRAM_VERSION_AND_BUILD() + "\n"), "Line 5: the program and its build are expected"},
      {"no format", without("2\nCONDITION\n"), "Line 7: the format, a whole number from 2, is expected"},
      {"a format below 2", without("FORMAT\n2\n").insert(whole.find("FORMAT"), "FORMAT\n1\n"),
       "Line 7: the format, a whole number from 2, is expected"},
      {"a format not a number", without("FORMAT\n2\n").insert(whole.find("FORMAT"), "FORMAT\n2b\n"),
       "Line 7: the format, a whole number from 2, is expected"},
      {"no status", without("STATUS\nNORMAL\n"), "Line 10: the line STATUS is expected"},
      {"another status", without("NORMAL\n").insert(whole.find("NORMAL"), "FINE\n"),
       "Line 11: the status NORMAL or WARNING is expected"},
      {"no files", without("FILES\n"), "Line 12: the line FILES is expected"},
      {"cut in the files", whole.substr(0, whole.find("DATA\n")), "the line DATA is expected after the files"},
      {"a file's check sum twice",
       std::string(whole).insert(whole.find("DATA\n"), whole.substr(whole.find("cycle distribution file"),
                                                                   whole.find("DATA\n") - whole.find("cycle distribution file"))),
       "Line 15: the quantity of line 14 again"},
      {"cut short", whole.substr(0, whole.find("fatigue data:")), "the line END is expected after the data"},
      {"a line too long to read", std::string(whole).replace(whole.find("STATUS\n"), 6, std::string(size_t{1} << 21, 'x')),
       "Line 10: The line is longer than 1048576 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("sea_trace.txt", c.text);
    ConditionTrace trace;
    const Lines failure = READ_CONDITION_TRACE(kUnit, "sea_trace.txt", trace);
    ASSERT_EQ(failure.size(), 3u);
    EXPECT_EQ(failure[0], "File read Error");
    EXPECT_TRUE(failure[1].starts_with("File name.....: sea_trace.txt"));
    EXPECT_NE(failure[2].find(c.says), std::string::npos) << failure[2];
    EXPECT_FALSE(recio::unit_is_open(kUnit));
  }
  // A trace of format 0: no program, no files.
  write("sea_trace.txt", "CONDITION\nsea\nSTATUS\nNORMAL\nDATA\nfatigue data: load cases = 2\nEND\n");
  ConditionTrace trace;
  ASSERT_EQ(READ_CONDITION_TRACE(kUnit, "sea_trace.txt", trace), Lines{});
  EXPECT_EQ(trace.program, "");
  EXPECT_EQ(trace.format, 0);
  EXPECT_EQ(trace.files.size(), 0u);
  ASSERT_EQ(trace.lines.size(), 1u);
  EXPECT_EQ(trace.lines[0].number, 6);
  // Of format 1: a program and files, no format line; of a later format.
  write("sea_trace.txt", without("FORMAT\n2\n"));
  ASSERT_EQ(READ_CONDITION_TRACE(kUnit, "sea_trace.txt", trace), Lines{});
  EXPECT_EQ(trace.program, PROGRAM_VERSION_AND_BUILD());
  EXPECT_EQ(trace.format, 1);
  EXPECT_EQ(trace.files.size(), 2u);
  write("sea_trace.txt", without("FORMAT\n2\n").insert(whole.find("FORMAT"), "FORMAT\n3\n"));
  ASSERT_EQ(READ_CONDITION_TRACE(kUnit, "sea_trace.txt", trace), Lines{});
  EXPECT_EQ(trace.format, 3);
}

// A value of the model that the run does not use enters the check sums as though it were not
// given, so that the trace of a run with it and that of a run without it are one; the sums of the
// same values as given (an earlier build's) match as well; and the same value where the run uses
// it is named.
TEST_F(ConditionTraceTest, TheModelsValuesNotUsedEnterItsCheckSumsAsTheRunTakesThem) {
  reader::RunValueUses no_axisym;
  no_axisym.not_taken[static_cast<size_t>(reader::TakingAnalysis::Axisym)] = {
      true, "axi-symmetric analysis", "NO AXI-SYMMETRICAL ANALYSIS", 4};
  const reader::RunValueUses every_analysis;
  // Layer 2 a contact layer whose elements press on their neighbours (a ring).
  const auto contact_layer = [] {
    LAYER_DATA.type(2) = layer_type::HELIX_CONTACT;
    LAYER_DATA.ring_flag(2) = 1;
    LAYER_DATA.geometry(2)(layer_geom::CONTACT_DIRECTION) = 1.0;
    LAYER_DATA.circumferential_friction(2) = 0.1;
  };
  struct Case {
    const char* what;
    std::function<void()> give;   // the value given
    reader::RunValueUses uses;    // a run that does not use it
    const char* used_line;        // the line that names it where the run uses it; none: never used
    std::function<void()> fixture = nullptr;
  };
  const Case cases[] = {
      {"the thermal loads of a cylinder layer",
       [] {
         LAYER_SECTION_DATA.section(1)(layer_section::THERMAL_EXPANSION) = 1.0e-4;
         LAYER_SECTION_DATA.section(1)(layer_section::TEMPERATURE_CHANGE) = 30.0;
         MODEL_SCALARS.NTHERM_CYL = 1;
       },
       no_axisym, "cross section: model (layers, check sum) ="},
      {"the thermal loads of a helix layer",
       [] {
         THERMAL_LOAD_DATA.CTE(2, 1) = 1.2e-5;
         THERMAL_LOAD_DATA.DT(2, 1) = 18.0;
         MODEL_SCALARS.NTHERM_HELIX = 1;
       },
       no_axisym, "cross section: model (layers, check sum) ="},
      {"the initial contact pressures of a cylinder layer",
       [] {
         LAYER_SECTION_DATA.initial_inner_contact_pressure(1) = 1.0e6;
         LAYER_SECTION_DATA.initial_contact_flag(1) = 1;
       },
       no_axisym, "cross section: layer 1 check sum ="},
      {"the initial contact pressures of a helix layer",
       [] {
         LAYER_SECTION_DATA.initial_outer_contact_pressure(2) = 1.0e6;
         LAYER_SECTION_DATA.initial_contact_flag(2) = 1;
       },
       every_analysis, nullptr},
      {"the initial helix contact pressure", [] { MODEL_SCALARS.initial_helix_contact_pressure = 1.0e5; },
       no_axisym, "cross section: model (layers, check sum) ="},
      {"the additional end-cap force", [] { MODEL_SCALARS.additional_endcap_force = 1.0e4; }, no_axisym,
       "cross section: model (layers, check sum) ="},
      {"the circumferential friction of a contact layer", [] { LAYER_DATA.circumferential_friction(2) = 0.3; },
       no_axisym, "cross section: layer 2 check sum =", contact_layer},
  };
  // The model's data with the value given or not, the lines of a run of those uses.
  const auto lines = [](const Case& c, bool given, const reader::RunValueUses& uses) {
    set_data();
    MODEL_SCALARS.nhlay = 1;
    if (c.fixture) c.fixture();
    if (given) c.give();
    return held({}, uses);
  };
  // The lines as an earlier build wrote them: each check sum over the values as given.
  const auto as_given = [](std::vector<TraceLine> lines) {
    for (TraceLine& line : lines)
      if (!line.given_values.empty()) line.values = line.given_values;
    return texts(lines);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<TraceLine> with = lines(c, true, c.uses), without = lines(c, false, c.uses);
    EXPECT_EQ(texts(with), texts(without));
    EXPECT_NE(as_given(with), texts(with));
    EXPECT_EQ(TRACE_DIFFERENCE(numbered(as_given(with)), with, TraceScope::Whole).refused, Lines{});
    if (c.used_line == nullptr) continue;
    const Lines used = TRACE_DIFFERENCE(numbered(texts(lines(c, true, every_analysis))),
                                        lines(c, false, every_analysis), TraceScope::Whole).refused;
    ASSERT_GE(used.size(), 2u);
    EXPECT_TRUE(used[1].starts_with(std::string("This run's data give: ") + c.used_line)) << used[1];
    // A trace made without the value is no trace of a run that takes it, as taken or as given.
    EXPECT_FALSE(TRACE_DIFFERENCE(numbered(texts(without)), lines(c, true, every_analysis), TraceScope::Whole)
                     .refused.empty());
  }
}

TEST_F(ConditionTraceTest, ItsLinesFollowTheAxiSymmetricResponseThatTheDataGive) {
  const TracedResponse solved;  // the model solved at each step: no line of its own
  EXPECT_EQ(texts(held(solved)), texts(held()));

  const TracedResponse tabulated{true, 1.0e5, 2.0e6, 20, nullptr};
  const AretabTable table{2, {1.0e5, 2.0e6}, {10.0, 20.0}, {100.0, 200.0}, {1.0, 2.0}};
  AretabTable changed_table = table;
  changed_table.BSTRESS[1] = 2.5;
  const TracedResponse given{false, 0.0, 0.0, 0, &table};
  const auto trace_of = [&](const TracedResponse& response) { return numbered(texts(held(response))); };
  EXPECT_TRUE(TRACE_DIFFERENCE(trace_of(tabulated), held(tabulated), TraceScope::Whole).refused.empty());
  EXPECT_TRUE(TRACE_DIFFERENCE(trace_of(given), held(given), TraceScope::Whole).refused.empty());

  struct Case {
    const char* what;
    TracedResponse made_with;
    TracedResponse now;
    std::string line;  // what this run's data give, from its start
  };
  const Case cases[] = {
      {"another last tension", tabulated, {true, 1.0e5, 3.0e6, 20, nullptr},
       "This run's data give: fatigue data: response tabulation (first tension, last tension, points) ="},
      {"other points", tabulated, {true, 1.0e5, 2.0e6, 40, nullptr},
       "This run's data give: fatigue data: response tabulation (first tension, last tension, points) ="},
      {"a value of the table given", given, {false, 0.0, 0.0, 0, &changed_table},
       "This run's data give: fatigue data: response table given (points, check sum) = 2 "},
      {"the table given instead of the tabulation", tabulated, given,
       "This run's data give no such quantity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines difference = TRACE_DIFFERENCE(trace_of(c.made_with), held(c.now), TraceScope::Whole).refused;
    ASSERT_GE(difference.size(), 2u);
    EXPECT_TRUE(difference[1].starts_with(c.line)) << difference[1];
  }
  // A run that solves the model at each step is refused a trace made with a tabulation.
  EXPECT_FALSE(TRACE_DIFFERENCE(trace_of(tabulated), held(solved), TraceScope::Whole).refused.empty());
}

}  // namespace
