// What a task's trace holds that a combining run refuses or warns of, named for its cause, one
// case a row, each in a copy of a finished combining run of the riser's sea state: a character a
// user cannot see within a line (a no-break space, a byte-order mark, a NUL, a narrow no-break
// space) named at its column beside the line's refusal, not left as a quantity that this run's
// data do not give; a trace saved as UTF-16; a line under FILES that gives no check sum of the
// condition's files, refused as a line of no quantity under DATA is; lines after the trace's END
// warned of as in every file. A refused run leaves the earlier results as they were; a warned one
// combines the damage as the finished run did.
#include <gtest/gtest.h>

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
using namespace split_fatigue;

const std::string kTrace = std::string(kState) + "_trace.txt";
const std::string kNoBreakSpace = "\xC2\xA0";

struct Case {
  const char* what;
  std::string from;  // a text of the task's trace ("": the whole trace)
  std::string to;    // what it becomes (for the whole trace: the trace saved as UTF-16)
  bool refused;      // else warned of, the damage combined
  std::vector<std::string> says;  // texts of the log, in this order
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// The end of the log, where a refusal or a warning of the trace stands.
std::string log_end(const std::string& log) { return log.substr(log.size() > 3000 ? log.size() - 3000 : 0); }

// The trace as UTF-16 little-endian saves it, its byte-order mark first.
std::string utf16(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char c : text) bytes += std::string{c, '\0'};
  return bytes;
}

std::vector<Case> cases() {
  const std::string stress_factor = "fatigue data: stress concentration factor = 1.15";
  return {
      {"NoBreakSpaceInADataLine", "stress concentration factor =", "stress concentration" + kNoBreakSpace + "factor =",
       true,
       {"of the trace: fatigue data: stress concentration" + kNoBreakSpace + "factor = 1.15\n"
        "     This run's data give no such quantity\n"
        "     Column 35 of the line holds a no-break space (U+00A0), which separates nothing: type a blank\n"}},
      {"ByteOrderMarkBeforeADataLine", "\nmain input: helix contact force model", "\n\xEF\xBB\xBFmain input: helix contact force model",
       true,
       {"This run's data give no such quantity\n"
        "     Column 1 of the line holds a byte-order mark (U+FEFF), which is passed over only at a file's start: "
        "remove it\n"}},
      {"NarrowNoBreakSpaceInAValue", stress_factor, "fatigue data: stress concentration factor = 1\xE2\x80\xAF.15", true,
       {"This run's data give: " + stress_factor + "\n"
        "     Column 46 of the line holds a narrow no-break space (U+202F), which separates nothing: remove it between "
        "the digits of a number, or type a blank\n"}},
      {"NulInAFilesLine", "damage file (check", std::string("damage\0file (check", 18), true,
       {"This run's files give no such quantity\n"
        "     Column 7 of the line holds a NUL character (byte 0), which separates nothing: remove it, or type a blank\n"}},
      {"FilesLineOfNoQuantity", "\nDATA\n", "\ndamage files copied on 12 May\nDATA\n", true,
       {"of the trace: damage files copied on 12 May\n     This run's files give no such quantity\n"}},
      {"NoBreakSpaceAfterAKeyword", "\nSTATUS\n", "\nSTATUS" + kNoBreakSpace + "\n", true,
       {"File read Error\n", ": the line STATUS is expected\n"
        "     Column 7 of the line holds a no-break space (U+00A0), which separates nothing: type a blank\n"}},
      {"SavedAsUtf16", "", "", true,
       {"File read Error\n", "Line 1: The file is saved as UTF-16 (what an editor may call \"Unicode\"), which is "
                             "not read as text: save it as UTF-8\n"}},
      {"LinesAfterEnd", "\nEND\n", "\nEND\nfatigue data: stress concentration factor = 1.25\n\nEND\n", false,
       {"** Warning in routine FATIGUE_ANALYSIS **\n     Lines after END not read\n     File name.....: " + kTrace +
        "\n", "2 lines that are neither blank nor comments follow END in line"}},
  };
}

class TraceLineCauses : public testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() { folder_ = finished_combination("trace_line_causes"); }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  static ScratchFolder* folder_;
};
ScratchFolder* TraceLineCauses::folder_ = nullptr;

TEST_P(TraceLineCauses, AreNamedWhereTheyStand) {
  const Case& c = GetParam();
  ScratchFolder here("trace_line_cause");
  const fs::path at = here.path() / "combined";
  fs::copy(folder_->path() / "finished", at, fs::copy_options::recursive);
  const std::map<std::string, std::string> earlier = long_term_results(at);
  std::string trace = file_text(at / kTrace);
  if (c.from.empty()) {
    trace = utf16(trace);
  } else {
    const size_t from = trace.find(c.from);
    ASSERT_NE(from, std::string::npos) << c.from;
    trace.replace(from, c.from.size(), c.to);
  }
  write_file(at / kTrace, trace);
  const QueltaRun run = run_quelta(at, {"-b", kMainInput});
  const std::string log = file_text(at / "quelta.log");
  size_t said = 0;
  for (const std::string& text : c.says) {
    said = log.find(text, said);
    ASSERT_NE(said, std::string::npos) << text << "\n" << log_end(log);
  }
  if (c.refused) {
    EXPECT_EQ(run.exit_status, 1) << log_end(log);
    EXPECT_NE(log.find("** Error in routine FATIGUE_ANALYSIS **"), std::string::npos);
    EXPECT_NE(log.find("Condition.....: " + std::string(kState)), std::string::npos);
    ASSERT_FALSE(log_status_lines(log).empty());
    EXPECT_EQ(log_status_lines(log).back(), "ERROR   :   Read short-term fatigue damage files");
    std::map<std::string, std::string> left = long_term_results(at), before = earlier;
    left.erase("Quelta_result_interface.txt");
    before.erase("Quelta_result_interface.txt");
    expect_same_results(left, before);
    return;
  }
  EXPECT_EQ(run.exit_status, 0) << run.errors;
  ASSERT_FALSE(log_status_lines(log).empty());
  EXPECT_EQ(log_status_lines(log).back(), "WARNING :   Helix fatigue analysis");
  std::map<std::string, std::string> results = long_term_results(at), before = earlier;
  results.erase("Quelta_result_interface.txt");
  before.erase("Quelta_result_interface.txt");
  expect_same_results(results, before);
}

INSTANTIATE_TEST_SUITE_P(EachCase, TraceLineCauses, testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
