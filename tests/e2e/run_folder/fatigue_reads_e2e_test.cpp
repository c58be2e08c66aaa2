// The fatigue steps read their files before the run's first analysis and find there every
// error that the inputs decide: in the folder of a finished gallery fatigue run, a series of a
// condition missing or cut, a blank line in a key file, a load case that a key file lacks, a
// conditions file without a condition (its group keyword misspelt), a condition taken from the
// earlier run with a damage or distribution file that is not its own, fatigue data that the
// model or the SN library cannot take, a histogram cut short: each ends the run before its
// analyses, every earlier result as it was, the error naming the file (and line) and never a
// unit. A run that takes every condition from the earlier run opens each damage file once and
// gives the long-term results of the run that analysed them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/preloaded_library.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/refused_read.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const GalleryRun kRiserFatigue = gallery("flexible_pipe", "riser_fatigue.inp");
const GalleryRun kHistogramFatigue = gallery("flexible_pipe", "riser_histogram_fatigue.inp");

constexpr const char* kKeys = "Read global response key files";
constexpr const char* kFatigueData = "Read fatigue analysis data from file";
constexpr const char* kConditions = "Read short-term fatigue conditions from file";

// The conditions of the riser's run taken from that run instead of analysed again.
void read_back_every_condition(const fs::path& at) {
  replace_line(at / "riser_conditions.inp", "SHORT TERM CONDITIONS",
               "READ SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS");
}

// The first line (1-based) of the file after which a line is inserted.
int insert_after(const fs::path& file, int k, const std::string& line) {
  std::vector<std::string> lines = file_lines(file);
  lines.insert(lines.begin() + k, line);
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  write_file(file, text);
  return k + 1;
}

// A distribution file of the riser's results (2 cases, 16 positions, 4 hot-spots) with nclas
// classes of zero counts, as the short-term processing writes one.
void write_distributions(const fs::path& file, int32_t nclas) {
  constexpr int32_t kResults = 128;
  std::vector<int32_t> header(static_cast<size_t>(nclas) + 1, 0);
  header[0] = nclas + 1;
  header[1] = 2 * kResults + 1;
  std::string bytes(reinterpret_cast<const char*>(header.data()), 4 * header.size());
  bytes += std::string(4 * header.size() * 2 * kResults, '\0');
  write_file(file, bytes);
}

struct FatigueReadCase {
  const char* what;
  GalleryRun run;
  // Spoils the finished folder; returns the line of the file at fault that the error names
  // (0: none).
  std::function<int(const fs::path& at)> spoil;
  std::string file;    // the file the error names
  std::string read;    // the status text of the read that fails
  std::string reason;  // a text of the error's reason
};

void PrintTo(const FatigueReadCase& c, std::ostream* os) { *os << c.what; }

class FatigueReadsTest : public ::testing::TestWithParam<FatigueReadCase> {};

TEST_P(FatigueReadsTest, AnErrorOfTheFatigueInputsEndsTheRunBeforeItsAnalyses) {
  const FatigueReadCase& c = GetParam();
  ScratchFolder folder("fatigue_reads");
  const fs::path at = finished_run(folder, c.run);
  const int line = c.spoil(at);
  expect_refused_by_its_read(at, c.run.main_input, {c.file, line, c.reason, c.read});
}

INSTANTIATE_TEST_SUITE_P(
    FatigueInputs, FatigueReadsTest,
    ::testing::Values(
        // The series of the conditions analysed, against their key files.
        FatigueReadCase{"SeriesOfAConditionMissing", kRiserFatigue,
                        [](const fs::path& at) { return fs::remove(at / "hs2_tp8.ts") ? 0 : -1; },
                        "hs2_tp8.ts", kKeys, "No such file or directory"},
        FatigueReadCase{"SeriesOfAConditionCutShort", kRiserFatigue,
                        [](const fs::path& at) {
                          fs::resize_file(at / "hs3_tp10.ts", fs::file_size(at / "hs3_tp10.ts") / 2);
                          return 0;
                        },
                        "hs3_tp10.ts", kKeys, "shorter than its key file"},
        FatigueReadCase{"BlankLineInAKeyFile", kRiserFatigue,
                        [](const fs::path& at) { return insert_after(at / "hs1_tp6.key", 2, ""); },
                        "hs1_tp6.key", kKeys, "is blank: it names a series of a blank identifier"},
        FatigueReadCase{"LoadCaseThatNoKeyFileHolds", kRiserFatigue,
                        [](const fs::path& at) {
                          replace_line(at / "riser_fatigue.fat", "END FATIGUE LOAD CASES",
                                       "ky_touchdown\nkz_touchdown\nte_touchdown\nEND FATIGUE LOAD CASES");
                          return 0;
                        },
                        "hs1_tp6.key", kKeys, "load case 3, y-curvature"},
        FatigueReadCase{"IdentifierRenamedInOneKeyFile", kRiserFatigue,
                        [](const fs::path& at) {
                          replace_line(at / "hs3_tp10.key", "te_hangoff", "te_hang_off");
                          return 0;
                        },
                        "hs3_tp10.key", kKeys, "load case 2, tension"},
        FatigueReadCase{"SeriesOfTheGlobalResponseCutShort", kRiserFatigue,
                        [](const fs::path& at) {
                          replace_line(at / "riser_fatigue.inp", "riser_conditions.inp",
                                       "GLOBAL RESPONSE FILE = hs1_tp6");
                          fs::resize_file(at / "hs1_tp6.ts", fs::file_size(at / "hs1_tp6.ts") / 2);
                          return 0;
                        },
                        "hs1_tp6.ts", kKeys, "shorter than its key file"},
        // The conditions file.
        FatigueReadCase{"ConditionsGroupKeywordMisspelt", kRiserFatigue,
                        [](const fs::path& at) {
                          replace_line(at / "riser_conditions.inp", "SHORT TERM CONDITIONS",
                                       "SHORT TERM CONDITION");
                          return line_of(at / "riser_conditions.inp", "END");
                        },
                        "riser_conditions.inp", kConditions, "gives no short-term fatigue condition"},
        FatigueReadCase{"ConditionsFileWithoutACondition", kRiserFatigue,
                        [](const fs::path& at) {
                          write_file(at / "riser_conditions.inp", "** No sea states yet.\nEND\n");
                          return 2;
                        },
                        "riser_conditions.inp", kConditions, "gives no short-term fatigue condition"},
        // The conditions taken from the earlier run.
        FatigueReadCase{"AnotherConditionsCycleDistribution", kRiserFatigue,
                        [](const fs::path& at) {
                          read_back_every_condition(at);
                          fs::copy_file(at / "hs3_tp10_cycles.dis", at / "hs2_tp8_cycles.dis",
                                        fs::copy_options::overwrite_existing);
                          return 0;
                        },
                        "hs2_tp8_cycles.dis", "Read cycle distribution files",
                        "The condition's files are not those its trace was written with"},
        FatigueReadCase{"CycleDistributionOfOtherClasses", kRiserFatigue,
                        [](const fs::path& at) {
                          read_back_every_condition(at);
                          write_distributions(at / "hs1_tp6_cycles.dis", 20);
                          return 0;
                        },
                        "hs1_tp6_cycles.dis", "Read cycle distribution files",
                        "Its distributions have 20 classes; the fatigue data ask for 50"},
        // 8 positions in place of 16: result 33 (case 2, position 1, hot-spot 1) meets the
        // identifier of position 9 of case 1, on line 2 x 33 (the condition without the trace
        // that would refuse it first).
        FatigueReadCase{"DamageFileOfOtherFatigueData", kRiserFatigue,
                        [](const fs::path& at) {
                          read_back_every_condition(at);
                          fs::remove(at / "hs1_tp6_trace.txt");
                          replace_line(at / "riser_fatigue.fat", "16", "8");
                          return 66;
                        },
                        "hs1_tp6.sfd", "Read short-term fatigue damage files",
                        "Inconsistent response identifiers"},
        FatigueReadCase{"DamageFileMissing", kRiserFatigue,
                        [](const fs::path& at) {
                          read_back_every_condition(at);
                          return fs::remove(at / "hs5_tp12.sfd") ? 0 : -1;
                        },
                        "hs5_tp12.sfd", "Read short-term fatigue damage files",
                        "No such file or directory"},
        // The fatigue data against the SN library and the model.
        FatigueReadCase{"SnCurveThatTheLibraryLacks", kRiserFatigue,
                        [](const fs::path& at) {
                          replace_line(at / "riser_sn_curves.lib", "Armour wire seawater CP",
                                       "Armour wire seawater");
                          return line_of(at / "riser_fatigue.fat", "Armour wire seawater CP");
                        },
                        "riser_fatigue.fat", kFatigueData, "Unidentified SN-curve"},
        FatigueReadCase{"LayerBeyondTheModel", kRiserFatigue,
                        [](const fs::path& at) {
                          return replace_line(at / "riser_fatigue.fat", "7 Tensile armour wire 12x4",
                                              "12 Tensile armour wire 12x4");
                        },
                        "riser_fatigue.fat", kFatigueData, "Impossible layer specification"},
        // The histogram, read whole before its first group is converted.
        FatigueReadCase{"HistogramCutShort", kHistogramFatigue,
                        [](const fs::path& at) {
                          const fs::path histogram = at / "curvature_histogram.dat";
                          std::vector<std::string> lines = file_lines(histogram);
                          lines.resize(lines.size() - 2);
                          std::string text;
                          for (const std::string& l : lines) text += l + "\n";
                          write_file(histogram, text);
                          return static_cast<int>(lines.size()) + 1;
                        },
                        "curvature_histogram.dat", "Read histogram from file", "Read error in line"}),
    [](const auto& info) { return std::string(info.param.what); });

// A run that takes every condition from the earlier run reads each damage file once, before
// its analyses, and gives the long-term results of the run that analysed the conditions.
TEST(ConditionsTakenFromAnEarlierRun, GiveItsLongTermResultsWithEachDamageFileOpenedOnce) {
  ScratchFolder folder("fatigue_read_back");
  const fs::path at = finished_run(folder, kRiserFatigue);
  const std::string damage = file_text(at / "accumulated_fatigue_damage.sfd");
  const std::string distributions = file_text(at / "accumulated_distributions.dis");
  read_back_every_condition(at);
  const std::string trace = (at / ".trace").string();
  std::vector<std::string> environment = preloaded_library(STOPPING_FILE_CALLS);
  environment.push_back("FILE_CALL_TRACE=" + trace);
  ASSERT_EQ(run_quelta(at, {"-b", kRiserFatigue.main_input}, nullptr, environment).exit_status, 0)
      << file_text(at / "quelta.log");
  std::map<std::string, int> opens;
  for (const std::string& line : file_lines(trace)) {
    std::istringstream words(line);
    std::string number, call, path;
    if (words >> number >> call >> path && call == "open") ++opens[fs::path(path).filename().string()];
  }
  for (const char* sfd : {"hs1_tp6.sfd", "hs2_tp8.sfd", "hs3_tp10.sfd", "hs5_tp12.sfd"})
    EXPECT_EQ(opens[sfd], 1) << sfd << "\n" << file_text(trace);
  // No series is read: the conditions' damage is the earlier run's.
  EXPECT_EQ(opens["hs1_tp6.key"] + opens["hs1_tp6.ts"], 0);
  EXPECT_EQ(file_text(at / "accumulated_fatigue_damage.sfd"), damage);
  EXPECT_EQ(file_text(at / "accumulated_distributions.dis"), distributions);
}

}  // namespace
