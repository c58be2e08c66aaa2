// The rules of a condition's global response files, each broken once in the folder of a
// finished gallery run, for every analysis that reads such files: the fatigue conditions, the
// global response of a single short-term fatigue analysis, the extreme analysis and the
// composite-pipe extreme analysis. Each ends the run before its analyses, every earlier
// result as it was, the error naming the file, the line where there is one, and the rule.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/refused_read.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A run that reads global response files, and the condition whose files are broken (one
// after another that passes, where the run reads several).
struct Reader {
  const char* what;
  GalleryRun run;
  std::string condition;
  // Changes the main input of the finished run, if at all, before the files are broken.
  std::function<void(const fs::path& at)> main_input_edit;
};

// What a broken rule leaves: the file the error names and its line (0: none).
struct Fault {
  std::string file;
  int line = 0;
};

struct Rule {
  const char* what;
  // Breaks the rule in the condition's files (at / <name>.key, .ts); returns what the error
  // names.
  std::function<Fault(const fs::path& at, const std::string& name)> spoil;
  std::string reason;  // a text of the error's reason
};

void PrintTo(const Reader& r, std::ostream* os) { *os << r.what; }
void PrintTo(const Rule& r, std::ostream* os) { *os << r.what; }

std::string text_of(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The key file's lines changed by `change`, written back.
void change_key(const fs::path& key, const std::function<void(std::vector<std::string>&)>& change) {
  std::vector<std::string> lines = file_lines(key);
  change(lines);
  write_file(key, text_of(lines));
}

// A 4-byte word of the series file at the byte offset, written in place.
template <class T>
void put_word(const fs::path& series, int64_t offset, T value) {
  std::fstream file(series, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(offset);
  file.write(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
T word_at(const fs::path& series, int64_t offset) {
  std::ifstream file(series, std::ios::binary);
  file.seekg(offset);
  T value{};
  file.read(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

const std::vector<Rule>& rules() {
  static const std::vector<Rule> all = {
      {"KeyFileMissing",
       [](const fs::path& at, const std::string& n) {
         fs::remove(at / (n + ".key"));
         return Fault{n + ".key"};
       },
       "No such file or directory"},
      {"SeriesFileMissing",
       [](const fs::path& at, const std::string& n) {
         fs::remove(at / (n + ".ts"));
         return Fault{n + ".ts"};
       },
       "No such file or directory"},
      {"KeyLineTooLongToRead",
       [](const fs::path& at, const std::string& n) {
         change_key(at / (n + ".key"), [](std::vector<std::string>& l) { l[2] = std::string((1 << 20) + 1, 'k'); });
         return Fault{n + ".key", 3};
       },
       "Line 3: The line is longer than 1048576 characters, the most that a line of an input file may hold"},
      {"KeyWithoutIdentifiers",
       [](const fs::path& at, const std::string& n) {
         write_file(at / (n + ".key"), "** no series\nEND\n");
         return Fault{n + ".key"};
       },
       "The key file names no series"},
      {"IdentifierDefinedTwice",
       [](const fs::path& at, const std::string& n) {
         change_key(at / (n + ".key"), [](std::vector<std::string>& l) { l[3] = l[1]; });
         return Fault{n + ".key", 4};
       },
       "Identifier defined twice in global response key file"},
      {"TimeOnTheSecondLine",
       [](const fs::path& at, const std::string& n) {
         change_key(at / (n + ".key"), [](std::vector<std::string>& l) { std::swap(l[0], l[1]); });
         return Fault{n + ".key", 2};
       },
       "Time axis not the first identifier of global response key file"},
      {"TimeInCapitalsOnALaterLine",
       [](const fs::path& at, const std::string& n) {
         change_key(at / (n + ".key"), [](std::vector<std::string>& l) { l[2] = "TIME"; });
         return Fault{n + ".key", 3};
       },
       "defines the identifier TIME"},
      // The key's first identifier is one the analysis asks for: its series would be the times.
      {"TimeAxisAskedForAsAResponse",
       [](const fs::path& at, const std::string& n) {
         change_key(at / (n + ".key"), [](std::vector<std::string>& l) {
           l[0] = l[1];
           l[1] += "_moved";
         });
         return Fault{n + ".key", 1};
       },
       "Identifier asked for as a response is the time axis of global response key file"},
      // A key without its time line names one series less than the file holds.
      {"KeyWithoutItsTimeLine",
       [](const fs::path& at, const std::string& n) {
         change_key(at / (n + ".key"), [](std::vector<std::string>& l) { l.erase(l.begin()); });
         return Fault{n + ".ts"};
       },
       "Global response timeseries file longer than its key file"},
      {"KeyWithOneIdentifierTooMany",
       [](const fs::path& at, const std::string& n) {
         int end = 0;
         change_key(at / (n + ".key"), [&end](std::vector<std::string>& l) {
           end = static_cast<int>(l.size());
           l.insert(l.end() - 1, "extra");
         });
         return Fault{n + ".ts", end};
       },
       "the identifier extra has no series in the file"},
      {"SeriesFileWithARecordTooMany",
       [](const fs::path& at, const std::string& n) {
         const fs::path series = at / (n + ".ts");
         fs::resize_file(series, fs::file_size(series) + 4 * static_cast<uintmax_t>(word_at<int32_t>(series, 0)));
         return Fault{n + ".ts"};
       },
       "Global response timeseries file longer than its key file"},
      {"TimeAxisThatGoesBack",
       [](const fs::path& at, const std::string& n) {
         const fs::path series = at / (n + ".ts");
         const int64_t record = 4 * int64_t{word_at<int32_t>(series, 0)};
         put_word(series, record + 8, word_at<float>(series, record));
         return Fault{n + ".ts"};
       },
       "The time of step 3 (record 2)"},
      {"TwoTimeSteps",
       [](const fs::path& at, const std::string& n) {
         const fs::path series = at / (n + ".ts");
         const int32_t steps = word_at<int32_t>(series, 0);
         put_word(series, 0, int32_t{2});
         fs::resize_file(series, fs::file_size(series) / static_cast<uintmax_t>(steps) * 2);
         return Fault{n + ".ts"};
       },
       "The series have 2 time steps; at least 3 are needed"},
  };
  return all;
}

const std::vector<Reader>& readers() {
  static const std::vector<Reader> all = {
      {"FatigueConditions", gallery("flexible_pipe", "riser_fatigue.inp"), "hs2_tp8", {}},
      {"FatigueGlobalResponse", gallery("flexible_pipe", "riser_fatigue.inp"), "hs2_tp8",
       [](const fs::path& at) {
         replace_line(at / "riser_fatigue.inp", "riser_conditions.inp", "GLOBAL RESPONSE FILE = hs2_tp8");
       }},
      {"Extreme", gallery("extreme_analysis", "riser_extreme.inp"), "sea_2", {}},
      {"CompositePipeExtreme", gallery("composite_pipe", "composite_pipe_extreme.inp"), "hs6_tp11", {}},
  };
  return all;
}

class SeriesRulesTest : public ::testing::TestWithParam<std::tuple<Reader, Rule>> {};

TEST_P(SeriesRulesTest, ABrokenRuleEndsTheRunBeforeItsAnalysesNamingTheFileLineAndRule) {
  const auto& [reader, rule] = GetParam();
  ScratchFolder folder("series_rules");
  const fs::path at = finished_run(folder, reader.run);
  if (reader.main_input_edit) reader.main_input_edit(at);
  const Fault fault = rule.spoil(at, reader.condition);
  expect_refused_by_its_read(at, reader.run.main_input,
                             {fault.file, fault.line, rule.reason, "Read global response key files"});
}

INSTANTIATE_TEST_SUITE_P(GlobalResponseFiles, SeriesRulesTest,
                         ::testing::Combine(::testing::ValuesIn(readers()), ::testing::ValuesIn(rules())),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).what) + "_" + std::get<1>(info.param).what;
                         });

}  // namespace
