// The histogram read before the run's analyses and the files of its conversion: the class
// pairs of every group, the conditions of the conditions file, the earlier run's class files
// that the conversion removes (pairs above every group, results of the classes above the
// last), with FOLDER; each list checked against what the converter then does to the folder
// with what the read kept. The read changes no file, and its messages go to the unit that the
// run's reads hand it.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../../support/direct_data_reads.hpp"
#include "../../support/folder_snapshot.hpp"
#include "../../support/unit_table_capture.hpp"
#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "fatigue/histogram/histogram_reader.hpp"
#include "framework/run_file_list.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/fixed_text.hpp"

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const char* const kThreeThenTwo =
    "HISTOGRAM CONDITIONS\n3\n10 0 1 1 0\n10 0 1 1 0\n20 0 1 1 0\nEND HISTOGRAM CONDITIONS\n"
    "HISTOGRAM CONDITIONS\n2\n100 0 1 1 0\n300 0 1 1 0\nEND\n";

class HistogramRunFilesTest : public FatigueTest {
 protected:
  // The read of the histogram file "histo.dat" (FOLDER in front), its messages on
  // listing_unit; the list and conditions from what it kept.
  int scan(RunFileList& files, Names& conditions, int listing_unit = -1) {
    DirectDataReads reads(listing_unit);
    const int status = READ_HISTOGRAM_FILE(recio::fixed("histo.dat", 200), -1, reads, kept_);
    HISTOGRAM_RUN_FILES(kept_.get(), files);
    conditions = HISTOGRAM_CONDITIONS(kept_.get());
    return status;
  }
  static Names paths(const std::vector<RunFile>& list) {
    Names p;
    for (const RunFile& f : list) p.push_back(f.path);
    return p;
  }
  // The converter run as the main program runs it, on what the read kept; its status.
  int convert() {
    int status = 99;
    CONVERT_HISTOGRAM(kept_.get(), kPrint, kScreen, status);
    return status;
  }
  // The condition names of the conditions file the converter wrote, as the conditions reader
  // takes them.
  Names conditions_written(const std::string& file) {
    std::string name = recio::fixed(file, 200);
    int status = 99;
    READ_FATIGUE_CONDITIONS(INPUT_UNIT, -1, name, 1, -1, status);
    EXPECT_EQ(status, 0);
    Names names;
    for (const std::string& c : FATIGUE_CONDITION_DATA.CONDITION_NAME)
      names.push_back(std::string(recio::trim_right(c)));
    return names;
  }

  Kept<HistogramRead> kept_;
};

// The list holds what the converter then creates or removes in the folder: FOLDER in front,
// three classes from the first group, two from the second, the earlier run's pairs above
// three and results of classes above two (its fatigue analysis's files of every kind, not a
// file of another ending or numbering), and the conditions file.
TEST_F(HistogramRunFilesTest, TheClassesOfEveryGroupAndTheEarlierClassFilesItRemoves) {
  fs::create_directory("out");
  FOLDER_PATH = recio::fixed("out", 200);
  write("out/histo.dat", kThreeThenTwo);
  for (const char* f : {"out/Cycle_Class2.ts", "out/Cycle_Class7.key", "out/Cycle_Class07.ts",
                        "out/Cycle_Class7.txt", "Cycle_Class9.ts", "out/Cycle_Class2.sfd",
                        "out/Cycle_Class2_cycles.dis", "out/Cycle_Class3.log", "out/Cycle_Class3.sfd",
                        "out/Cycle_Class3_fatigue_life.lis", "out/Cycle_Class3_cycles.dis",
                        "out/Cycle_Class3_cycles.lis", "out/Cycle_Class3_stress.ts",
                        "out/Cycle_Class3_stress.key", "out/Cycle_Class12_helix_response.key",
                        "out/Cycle_Class3_pf2.plo", "out/Cycle_Class3_pf02.plo", "out/Cycle_Class3_notes.txt",
                        "out/Cycle_Class3.sfd.bak", "out/Cycle_Class3_.ts", "out/Cycle_Class12_fatigue_life.lis"})
    write(f, "earlier");
  RunFileList files;
  Names conditions = {"left over"};
  ASSERT_EQ(scan(files, conditions), 0);
  EXPECT_TRUE(files.inputs().empty());
  const Names listed = paths(files.outputs());
  ASSERT_EQ(listed.size(), 18u);
  EXPECT_EQ(Names(listed.begin(), listed.begin() + 6),
            (Names{"out/Cycle_Class1.ts", "out/Cycle_Class1.key", "out/Cycle_Class2.ts",
                   "out/Cycle_Class2.key", "out/Cycle_Class3.ts", "out/Cycle_Class3.key"}));
  EXPECT_EQ(std::set<std::string>(listed.begin() + 6, listed.end() - 1),
            (std::set<std::string>{"out/Cycle_Class7.key", "out/Cycle_Class3.log", "out/Cycle_Class3.sfd",
                                   "out/Cycle_Class3_fatigue_life.lis", "out/Cycle_Class3_cycles.dis",
                                   "out/Cycle_Class3_cycles.lis", "out/Cycle_Class3_stress.ts",
                                   "out/Cycle_Class3_stress.key", "out/Cycle_Class12_helix_response.key",
                                   "out/Cycle_Class3_pf2.plo", "out/Cycle_Class12_fatigue_life.lis"}));
  EXPECT_EQ(listed.back(), "out/fatigue_condition.inp");
  for (size_t k = 6; k + 1 < listed.size(); ++k) EXPECT_EQ(files.outputs()[k].fate, OutputFate::Cleared);
  EXPECT_EQ(files.outputs()[0].name, "out\\Cycle_Class1.ts");
  EXPECT_EQ(conditions, (Names{"Cycle_Class1", "Cycle_Class2"}));

  const FolderSnapshot before = folder_snapshot();
  ASSERT_EQ(convert(), 0) << printed_text();
  const FolderSnapshot after = folder_snapshot();
  std::set<std::string> changed;
  for (const auto& [file, bytes] : before)
    if (!after.contains(file) || after.at(file) != bytes) changed.insert(file);
  for (const auto& [file, bytes] : after)
    if (!before.contains(file)) changed.insert(file);
  // Class 3, written by the first group, is removed by the second: gone again afterwards.
  EXPECT_FALSE(after.contains("out/Cycle_Class3.ts"));
  changed.insert({"out/Cycle_Class3.ts", "out/Cycle_Class3.key"});
  EXPECT_EQ(changed, std::set<std::string>(listed.begin(), listed.end()));
  EXPECT_EQ(conditions_written("fatigue_condition.inp"), conditions);
}

// A file without groups names nothing and removes nothing; a file that cannot be read ends the
// run before its analyses: the read keeps nothing, and only the conditions file, which any
// group may write, is listed.
TEST_F(HistogramRunFilesTest, NoGroupsAndFaultyFiles) {
  write("Cycle_Class4.ts", "earlier");
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
    int status;
    Names outputs;
  };
  const Case cases[] = {
      {"no group", "** nothing\nEND\n", 0, {}},
      {"no file", nullptr, -1, {"fatigue_condition.inp"}},
      {"a faulty first group", "HISTOGRAM CONDITIONS\n1\n-5 0 1 1 0\nEND\n", -1, {"fatigue_condition.inp"}},
      {"a faulty second group",
       "HISTOGRAM CONDITIONS\n1\n10 0 1 1 0\nHISTOGRAM CONDITIONS\n2\n0 0 1 1 0\n0 0 1 1 0\nEND\n",
       -1, {"fatigue_condition.inp"}},
      {"no END", "HISTOGRAM CONDITIONS\n1\n10 0 1 1 0\n", -1, {"fatigue_condition.inp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove("histo.dat");
    if (c.text != nullptr) write("histo.dat", c.text);
    RunFileList files;
    Names conditions = {"left over"};
    EXPECT_EQ(scan(files, conditions), c.status);
    EXPECT_EQ(paths(files.outputs()), c.outputs);
    EXPECT_EQ(conditions, Names{});
    EXPECT_EQ(kept_.get() == nullptr, c.status < 0);
    if (kept_.get() != nullptr) {
      EXPECT_TRUE(kept_.get()->groups.empty());
    }
    EXPECT_FALSE(recio::unit_is_open(INPUT_UNIT));
  }
}

// Unknown lines and a read error: the read's banner, warning and error block go to the unit
// that the reads hand it (the run holds them for its log), and no file changes.
TEST_F(HistogramRunFilesTest, TheReadWritesToTheUnitOfItsReadsAndChangesNoFile) {
  write("Cycle_Class5.ts", "earlier");
  const struct {
    const char* text;
    int status;
    const char* message;
  } cases[] = {{"Unknown line\nHISTOGRAM CONDITIONS\n2\n10 0 1 1 0\n30 0 1 1 0\nEND\n", 0,
                "     ** Warning in routine HISTOGRAM TO TIMESERIES **"},
               {"HISTOGRAM CONDITIONS\n2\n10 0 1 1 0\nEND\n", -1,
                "     ** Error in routine HISTOGRAM TO TIMESERIES **"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    write("histo.dat", c.text);
    const FolderSnapshot before = folder_snapshot();
    const size_t from = printed().size();
    UnitTableCapture units({INPUT_UNIT, kPrint}, {kScreen});
    ASSERT_TRUE(units.connected());
    RunFileList files;
    Names conditions;
    EXPECT_EQ(scan(files, conditions, kPrint), c.status);
    EXPECT_EQ(units.touched(), Names{});
    EXPECT_EQ(folder_snapshot(), before);
    const Names all = printed();
    EXPECT_NE(std::find(all.begin() + static_cast<long>(from), all.end(), c.message), all.end())
        << printed_text();
  }
}

}  // namespace
