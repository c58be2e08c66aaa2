// SIGTERM and SIGINT end a run in order: the log and its execution status say which signal
// stopped the run, every file the run wrote is complete up to the stop, its inputs are as
// they were, one line on standard error names the signal and the log, and the exit status is
// 128 plus the signal's number. A run at work stops at its next write; a run that waits for
// its input (the keyboard prompt, a main input that is a named pipe) stops at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct StopSignal {
  int number;
  const char* name;
  int exit_status;
};
const StopSignal kSigterm = {SIGTERM, "SIGTERM", 143};
const StopSignal kSigint = {SIGINT, "SIGINT", 130};

// The stress tabulation of the gallery's flexible pipe over 200 tensions by 200 curvatures
// at 2001 positions around each helix: some seconds of work that writes its listing as it
// goes.
const char* const kLongTabulation =
    "CROSS SECTION DATA\nflexible_pipe.csd\n"
    "AXI-SYMMETRICAL BOUNDARY CONDITIONS\n0 1\n"
    "AXI-SYMMETRICAL LOADS\n1.0E6 0.0\n"
    "AXIS-SYMMETRICAL ANALYSIS\n"
    "STRESS TABULATION\n200 0.0 2.0E6\n200 0.0 1.0\n2001\n2\n0.67 1.0\n"
    "END\n";

// The regular files of a folder and their bytes, the test's screen and error files aside.
std::map<std::string, std::string> folder_files(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name != ".screen" && name != ".errors" && e.is_regular_file())
      files[name] = file_text(e.path());
  }
  return files;
}

// Polls until ready() holds; false when it does not within the limit.
bool wait_until(const std::function<bool()>& ready, double limit_seconds) {
  const auto limit = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(limit_seconds));
  while (!ready()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Expects a line of the text to begin with each of the texts, the lines in this order.
void expect_lines_in_order(const std::string& text, const std::vector<std::string>& lines) {
  const std::string t = "\n" + text;
  size_t from = 0;
  for (const std::string& line : lines) {
    const size_t p = t.find("\n" + line, from);
    EXPECT_NE(p, std::string::npos) << "[" << line << "] missing or out of order";
    if (p != std::string::npos) from = p + 1;
  }
}

std::string failure_line(const StopSignal& s) {
  return std::string("quelta: the run was stopped by ") + s.name + ", see quelta.log\n";
}

TEST(StoppedRun, ARunAtWorkEndsInOrderWithItsFilesClosedAndItsInputsUntouched) {
  for (const StopSignal& s : {kSigterm, kSigint}) {
    SCOPED_TRACE(s.name);
    ScratchFolder folder("stop_signal");
    fs::copy_file(fs::path(QUELTA_SOURCE_DIR) / "examples/flexible_pipe/flexible_pipe.csd",
                  folder.path() / "flexible_pipe.csd");
    write_file(folder.path() / "tabulation.inp", kLongTabulation);
    const std::map<std::string, std::string> inputs = folder_files(folder.path());

    QueltaProcess quelta(folder.path(), {"-b", "tabulation.inp"});
    ASSERT_TRUE(quelta.started());
    const fs::path log = folder.path() / "quelta.log";
    ASSERT_TRUE(wait_until([&] { return contains(file_text(log), "Cylinder stress tabulation"); },
                           120))
        << "the tabulation did not begin";
    quelta.send(s.number);
    const FinishedProcess finished = quelta.wait(120);

    ASSERT_FALSE(finished.timed_out);
    EXPECT_EQ(finished.exit_status, s.exit_status);
    EXPECT_EQ(file_text(folder.path() / ".errors"), failure_line(s));
    EXPECT_EQ(file_text(folder.path() / ".screen"), "");

    // The log ends with the execution status, whose last line says what stopped the run,
    // and the tabulation did not end.
    const std::string stopped = std::string("ERROR   :   Run stopped by ") + s.name;
    const std::string log_text = file_text(log);
    expect_lines_in_order(log_text, {"     --  Cylinder stress tabulation",
                                     std::string("     ** Run stopped by ") + s.name + " **",
                                     "     ** Error in program QUELTA **",
                                     "     Quelta execution status :",
                                     "     NORMAL  :   Axis-symmetrical analysis"});
    EXPECT_TRUE(log_text.ends_with("\n     " + stopped + "\n"));
    EXPECT_FALSE(contains(log_text, "Stress tabulation & capacity curve"));
    const std::string interface = file_text(folder.path() / "Quelta_result_interface.txt");
    EXPECT_TRUE(interface.ends_with("NORMAL  :   Axis-symmetrical analysis\n" + stopped + "\n"))
        << interface.substr(interface.size() > 300 ? interface.size() - 300 : 0);

    // Every file is closed with its last record whole; the inputs are as they were.
    std::map<std::string, std::string> files = folder_files(folder.path());
    for (const auto& [name, text] : files) {
      SCOPED_TRACE(name);
      if (!text.empty()) {
        EXPECT_EQ(text.back(), '\n');
      }
    }
    for (const auto& [name, text] : inputs) EXPECT_EQ(files[name], text) << name;
  }
}

// A run that waits for its input sleeps in a read or an open: the signal wakes it, and it
// ends in order at once, before any result file exists.
TEST(StoppedRun, ARunWaitingForItsInputEndsInOrderAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    ProcessInput input;
    const char* screen;  // what the screen shows while the run waits, ending its last line
    StopSignal signal;
  };
  const std::vector<Case> cases = {
      {"keyboard prompt", {}, ProcessInput::WaitingPipe,
       "  Give name of input file (default: quelta.inp) : ", kSigint},
      {"main input a named pipe without a writer", {"-b", "waiting.inp"}, ProcessInput::Empty,
       "", kSigterm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("stop_waiting");
    ASSERT_EQ(::mkfifo((folder.path() / "waiting.inp").c_str(), 0644), 0);
    const fs::path screen = folder.path() / ".screen";

    QueltaProcess quelta(folder.path(), c.arguments, c.input);
    ASSERT_TRUE(quelta.started());
    ASSERT_TRUE(wait_until([&] { return file_text(screen).ends_with(c.screen) && quelta.sleeping(); },
                           60))
        << "the run does not wait";
    quelta.send(c.signal.number);
    const FinishedProcess finished = quelta.wait(60);

    ASSERT_FALSE(finished.timed_out);
    EXPECT_EQ(finished.exit_status, c.signal.exit_status);
    EXPECT_EQ(file_text(folder.path() / ".errors"), failure_line(c.signal));
    EXPECT_TRUE(file_text(screen).ends_with(std::string(c.screen) + (*c.screen != '\0' ? "\n" : "")));
    expect_lines_in_order(file_text(folder.path() / "quelta.log"),
                          {std::string("     ** Run stopped by ") + c.signal.name + " **",
                           "     ** Error in program QUELTA **"});
    EXPECT_TRUE(fs::is_fifo(folder.path() / "waiting.inp"));
  }
}

}  // namespace
