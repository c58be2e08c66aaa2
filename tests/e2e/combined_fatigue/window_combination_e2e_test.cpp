// The analysis time window across a combination, in copies of a finished gallery run: each row
// a task (the run with the task's window, every condition analysed) whose conditions' files a
// combining run with its own window reads back ("READ SHORT TERM FATIGUE DAMAGE"), beside one
// run of the combining run's data that analyses the conditions itself. The riser's four sea
// states run from 0 to 3700 s in steps of 0.5 s; the histogram's eight classes from 0.00073 to
// 73.0 s in steps of 0.073 s. Where one run would take the part of each series that the task
// took, the combination is that run's: its damage, distributions and listing, its status and
// the words of its warnings (a window that lies outside the series is warned of, whatever the
// task's); where it would take another part, or where the combining run cannot tell without
// the series, it is refused, naming the window as the combining run's data give it, at its
// line, and the earlier results are left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/split_fatigue_runs.hpp"

namespace {

namespace fs = std::filesystem;

// A gallery run whose fatigue analysis takes its conditions from a conditions file.
struct Gallery {
  const char* main_input;
  const char* fatigue_data;
  const char* conditions;  // the conditions file
  // The keyword of the conditions file that the combining run's "READ ..." replaces, or before
  // which it stands.
  const char* analyse;
  bool replaces;
  // What the main input holds that writes the conditions' series and conditions file (the
  // histogram converter), which the combining run and the one run take from the finished run.
  const char* writer;
  std::vector<std::string> conditions_named;
};

const Gallery kRiser{"riser_fatigue.inp", "riser_fatigue.fat", "riser_conditions.inp", "SHORT TERM CONDITIONS\n", false,
                     "", {"hs1_tp6", "hs2_tp8", "hs3_tp10", "hs5_tp12"}};
const Gallery kHistogram{"riser_histogram_fatigue.inp",
                         "riser_histogram_fatigue.fat",
                         "fatigue_condition.inp",
                         "ANALYSE SHORT TERM FATIGUE DAMAGE\n",
                         true,
                         "HISTOGRAM TIME SERIES CONVERTER\ncurvature_histogram.dat\n",
                         {"Cycle_Class1", "Cycle_Class2", "Cycle_Class3", "Cycle_Class4", "Cycle_Class5",
                          "Cycle_Class6", "Cycle_Class7", "Cycle_Class8"}};

// The fatigue data with the window ("<start> <end>"; empty: none) in place of the gallery's
// (riser_fatigue.fat's line 33) or before the accumulation time; returns the line of its values.
int set_window(const fs::path& folder, const Gallery& g, const std::string& window) {
  const fs::path fat = folder / g.fatigue_data;
  std::string text = file_text(fat);
  const std::string gallery = "ANALYSIS TIME WINDOW\n100.0 3700.0\n", before = "FATIGUE DAMAGE ACCUMULATION TIME\n";
  const size_t at = text.find(gallery);
  if (at != std::string::npos) text.erase(at, gallery.size());
  const size_t accumulation = text.find(before);
  EXPECT_NE(accumulation, std::string::npos);
  if (!window.empty()) text.insert(accumulation, "ANALYSIS TIME WINDOW\n" + window + "\n");
  write_file(fat, text);
  return window.empty() ? 0 : line_of(fat, window);
}

// The main input without the writer of the conditions' series: the run takes those that the
// finished run left.
void drop_writer(const fs::path& folder, const Gallery& g) {
  if (*g.writer == '\0') return;
  const fs::path input = folder / g.main_input;
  std::string text = file_text(input);
  const size_t at = text.find(g.writer);
  ASSERT_NE(at, std::string::npos);
  text.erase(at, std::string(g.writer).size());
  write_file(input, text);
}

// A condition's files that its task leaves and a combining run reads.
std::vector<std::string> condition_files(const Gallery& g) {
  std::vector<std::string> names;
  for (const std::string& c : g.conditions_named)
    for (const char* ending : {".sfd", "_cycles.dis", "_trace.txt"}) names.push_back(c + ending);
  return names;
}

// The first line of each warning block of a log, in order: the words of its warnings.
std::vector<std::string> warnings(const std::string& log) {
  std::vector<std::string> words;
  const std::vector<std::string> lines = [&] {
    std::vector<std::string> l;
    size_t from = 0;
    for (size_t at = log.find('\n'); at != std::string::npos; from = at + 1, at = log.find('\n', from))
      l.push_back(log.substr(from, at - from));
    return l;
  }();
  for (size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].find("** Warning in routine") != std::string::npos) words.push_back(lines[k + 1]);
  return words;
}

std::string log_tail(const fs::path& folder) {
  const std::string log = file_text(folder / "quelta.log");
  return log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
}

struct Case {
  const char* what;
  const Gallery& gallery;
  std::string task;       // the task's window (empty: none)
  std::string combining;  // the combining run's
  bool series_beside;     // the conditions' series stand beside the combining run
  bool combined;
  bool warned = false;  // one run of the combining data warns that its window is not used
  // Where refused: what names the combining run's window ("<line>" stands for its line).
  std::string names = {};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

const std::string kOutside = "1.0E6 2.0E6";
const std::string kNamedAtItsLine = "Line <line> of ";

std::vector<Case> cases() {
  return {
      // The riser's sea states, 0 to 3700 s.
      {"none combined with one after the series", kRiser, "", kOutside, true, true, true},
      {"none combined with one that holds the series", kRiser, "", "-1 1e12", true, true},
      {"none combined with one from the series' first time", kRiser, "", "0 1e12", true, true},
      {"none combined with one from within the first step", kRiser, "", "0.2 5000", true, true},
      {"none combined with one that ends before it starts", kRiser, "", "200.0 100.0", false, true, true},
      {"one after the series combined with none", kRiser, kOutside, "", false, true},
      {"one after the series combined with one before it", kRiser, kOutside, "-200.0 -100.0", false, true, true},
      {"one after the series combined with one from within the first step", kRiser, kOutside, "0.2 5000", false,
       true},
      {"one from within the first step combined with none", kRiser, "0.2 5000", "", false, true},
      {"none combined with one from within the first step without the series", kRiser, "", "0.2 5000", false, false,
       false, kNamedAtItsLine + "riser_fatigue.fat: the analysis time window 0.2 to 5000"},
      {"none combined with one used", kRiser, "", "100.0 3700.0", true, false, false,
       kNamedAtItsLine + "riser_fatigue.fat: the analysis time window 100 to 3700 (a part of the series)"},
      {"one after the series combined with one used", kRiser, kOutside, "100.0 3700.0", false, false, false,
       kNamedAtItsLine + "riser_fatigue.fat: the analysis time window 100 to 3700 (a part of the series)"},
      {"one used combined with none", kRiser, "100.0 3700.0", "", true, false, false,
       "This run's data give no analysis time window: the whole series"},
      // The histogram's classes, 0.00073 to 73.0 s.
      {"none combined with one after the classes' series", kHistogram, "", kOutside, true, true, true},
      {"none combined with one from within their first step", kHistogram, "", "0.01 100.0", true, true},
      {"one after their series combined with none", kHistogram, kOutside, "", false, true},
      {"none combined with one that holds them without the series", kHistogram, "", "-1 1e12", false, false, false,
       kNamedAtItsLine + "riser_histogram_fatigue.fat: the analysis time window -1 to 1e+12"},
      {"none combined with one used", kHistogram, "", "10.0 60.0", true, false, false,
       kNamedAtItsLine + "riser_histogram_fatigue.fat: the analysis time window 10 to 60 (a part of the series)"},
  };
}

class WindowCombination : public testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    for (const Gallery* g : {&kRiser, &kHistogram}) {
      auto* folder = new ScratchFolder(std::string("window_combination_") + g->fatigue_data);
      finished_run(*folder, gallery("flexible_pipe", g->main_input));
      finished_[g->main_input] = folder;
    }
  }
  static void TearDownTestSuite() {
    for (auto& [name, folder] : finished_) delete folder;
    finished_.clear();
  }
  // A copy of the gallery run's finished folder.
  static fs::path copy_of(const Gallery& g, const fs::path& to) {
    fs::copy(finished_.at(g.main_input)->path(), to, fs::copy_options::recursive);
    return to;
  }
  static std::map<std::string, ScratchFolder*> finished_;
};
std::map<std::string, ScratchFolder*> WindowCombination::finished_;

TEST_P(WindowCombination, IsOneRunsWhereOneRunTakesTheSamePartOfEachSeries) {
  const Case& c = GetParam();
  const Gallery& g = c.gallery;
  ScratchFolder here("window_combination_case");
  // The task: the gallery run with its window, every condition analysed.
  const fs::path task = copy_of(g, here.path() / "task");
  set_window(task, g, c.task);
  const QueltaRun made = run_quelta(task, {"-b", g.main_input});
  ASSERT_EQ(made.exit_status, 0) << made.errors << log_tail(task);
  // One run of the combining run's data.
  const fs::path one = copy_of(g, here.path() / "one_run");
  set_window(one, g, c.combining);
  drop_writer(one, g);
  const QueltaRun single = run_quelta(one, {"-b", g.main_input});
  ASSERT_EQ(single.exit_status, 0) << single.errors << log_tail(one);
  const std::string one_log = file_text(one / "quelta.log");
  ASSERT_FALSE(log_status_lines(one_log).empty());
  EXPECT_EQ(log_status_lines(one_log).back(),
            std::string(c.warned ? "WARNING" : "NORMAL ") + " :   Helix fatigue analysis");

  // The combining run: the task's condition files in place of the finished run's own.
  const fs::path combined = copy_of(g, here.path() / "combined");
  const int line = set_window(combined, g, c.combining);
  drop_writer(combined, g);
  std::string conditions = file_text(combined / g.conditions);
  const size_t at = conditions.find(g.analyse);
  ASSERT_NE(at, std::string::npos);
  conditions.replace(at, g.replaces ? std::string(g.analyse).size() : 0, "READ SHORT TERM FATIGUE DAMAGE\n");
  write_file(combined / g.conditions, conditions);
  for (const std::string& name : condition_files(g))
    if (fs::exists(task / name)) fs::copy_file(task / name, combined / name, fs::copy_options::overwrite_existing);
  if (!c.series_beside)
    for (const std::string& name : g.conditions_named)
      for (const char* ending : {".key", ".ts"}) fs::remove(combined / (name + ending));
  const std::map<std::string, std::string> earlier = split_fatigue::long_term_results(combined);
  const QueltaRun run = run_quelta(combined, {"-b", g.main_input});
  const std::string log = file_text(combined / "quelta.log");
  if (c.combined) {
    EXPECT_EQ(run.exit_status, 0) << run.errors << log_tail(combined);
    ASSERT_FALSE(log_status_lines(log).empty()) << log_tail(combined);
    EXPECT_EQ(log_status_lines(log).back(), log_status_lines(one_log).back()) << log_tail(combined);
    EXPECT_EQ(warnings(log), warnings(one_log)) << log_tail(combined);
    split_fatigue::expect_same_results(split_fatigue::long_term_results(combined),
                                       split_fatigue::long_term_results(one));
    return;
  }
  EXPECT_EQ(run.exit_status, 1) << log_tail(combined);
  std::string names = c.names;
  if (names.starts_with(kNamedAtItsLine)) names.replace(5, 6, std::to_string(line));
  EXPECT_NE(log.find("\n     " + names + "\n"), std::string::npos) << names << "\n" << log_tail(combined);
  // The trace's line is named by what the task's analysis took, not by the values it writes.
  EXPECT_NE(log.find(" of the trace: the condition's analysis "), std::string::npos) << log_tail(combined);
  EXPECT_EQ(log.find("of the trace: fatigue data: analysis time window"), std::string::npos) << log_tail(combined);
  EXPECT_NE(log.find("ERROR   :   Read short-term fatigue damage files"), std::string::npos) << log_tail(combined);
  std::map<std::string, std::string> left = split_fatigue::long_term_results(combined), before = earlier;
  left.erase("Quelta_result_interface.txt");
  before.erase("Quelta_result_interface.txt");
  split_fatigue::expect_same_results(left, before);
}

INSTANTIATE_TEST_SUITE_P(EachPair, WindowCombination, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.gallery.main_input;
                           name = name.substr(0, name.size() - 4) + "_";
                           for (const char ch : std::string(info.param.what))
                             name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
