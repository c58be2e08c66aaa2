// The program's start-up as a user sees it: screen texts, the log file and exit statuses.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/ended_before_analyses.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/result_interface_run_block.hpp"
#include "framework/title_banner.hpp"
#include "run_quelta.hpp"

namespace {

// The standard output of a shell command.
std::string command_output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
  }
  return text;
}

const std::string kTexts = QUELTA_SOURCE_DIR "/tests/main/startup/";

std::string release_date() {
  std::string name(15, ' '), title(50, ' '), version(10, ' '), update(10, ' '), notes(10, ' '),
      release(11, ' ');
  GET_PROGRAM_IDENTITY(name, title, version, update, notes, release);
  return release;
}

// The title banner (written by gfortran from the same edit lists) for this build and run.
std::string banner(const std::string& run_date_time) {
  std::string text = file_text(kTexts + "title_banner.txt");
  text.replace(text.find("DD-MMM-YYYY"), 11, release_date());
  text.replace(text.find("YYYY.MM.DD HH:MM:SS"), 19, run_date_time);
  return text;
}

// What the log says of a run under its banner once it has its main input: the program's
// build and the main input file as the run opened it.
std::string identified(const std::string& main_input) {
  return "  Build                : " + built_program_build() + "\n  Main input file      : " +
         main_input + "\n\n";
}

const std::string kHelp = file_text(kTexts + "help_text.txt");
const std::string kDescription = file_text(kTexts + "input_description.txt");
const std::string kPrompt = "  Give name of input file (default: quelta.inp) : ";

// A main input that asks for nothing, and what the rest of the run then adds to the log.
const char* const kNoModel = "CROSS SECTION DATA\nNONE\nEND\n";
const std::string kSummaryHead = "\n\n     Quelta execution status :\n     ------------------------\n\n";
const std::string kNoModelSummary = kSummaryHead + "     NORMAL  :   Read main input file\n";
// How the log of a run that ended before it had its main input ends, in a folder without
// earlier results: its execution status is the error line of the main input's read.
const std::string kEndedWithoutMainInput =
    kEndedBeforeAnalysesLog + kSummaryHead + "     ERROR   :   Read main input file\n";

class StartupTest : public ScratchFolderTest {
 protected:
  // The message of a main input that is not there, in the folder the name leads to from the
  // run's folder (as the system names it, links resolved).
  std::string not_found(const std::string& name, const std::string& subfolder = "") {
    std::filesystem::path folder = std::filesystem::canonical(folder_.path());
    if (!subfolder.empty()) folder /= subfolder;
    return "Failed to open file " + name + " for reading.\nFolder........: " + folder.string() +
           "\nSystem reason.: No such file or directory\n";
  }
  std::string not_found_notice(const std::string& name) {
    return "quelta: cannot open the main input file " + name + " in " +
           std::filesystem::canonical(folder_.path()).string() +
           " (No such file or directory), see quelta.log\n";
  }
  // The run date and time of the log's banner, checked for their form.
  std::string run_date_time() {
    const std::string log = file("quelta.log");
    const std::string label = "Run date and time    : ";
    const size_t at = log.find(label);
    if (at == std::string::npos) return "no run date and time in the log";
    const std::string value = log.substr(at + label.size(), 19);
    const std::string form = "dddd.dd.dd dd:dd:dd";
    for (size_t i = 0; i < form.size(); ++i) {
      const bool digit = i < value.size() && value[i] >= '0' && value[i] <= '9';
      if (form[i] == 'd' ? !digit : (i >= value.size() || value[i] != form[i])) {
        return "run date and time of a wrong form: " + value;
      }
    }
    return value;
  }
};

TEST_F(StartupTest, HelpGoesToTheScreenAndTheBannerTwiceIntoTheLog) {
  for (const char* option : {"-h", "-H", "-help"}) {
    SCOPED_TRACE(option);
    const QueltaRun r = run({option});
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.screen, kHelp);
    EXPECT_EQ(file("quelta.log"), banner(run_date_time()) + banner(run_date_time()));
  }
}

TEST_F(StartupTest, RevisionHistoryOnScreenAndInTheLog) {
  const QueltaRun r = run({"-v"});
  EXPECT_EQ(r.exit_status, 0);
  const std::string b = banner(run_date_time());
  const std::string log = file("quelta.log");
  ASSERT_EQ(log.substr(0, b.size()), b);
  const std::string history = log.substr(b.size());
  EXPECT_EQ(r.screen, b + history);
  // An empty line, the heading, rules of 57 dashes after a blank, the column header.
  const std::string rule = " " + std::string(57, '-');
  EXPECT_EQ(history.substr(0, 26), "\nPROGRAM REVISION HISTORY\n");
  EXPECT_NE(history.find(rule + "\n Date     Ver.  Sign.  Comment\n" + rule + "\n"), std::string::npos);
  // After the table's last rule, the build: the commit the sources were built from, as git
  // gives it (where git and the repository are at hand).
  const std::string build = "\n Build: " + std::string(PROGRAM_BUILD_ID()) + "\n";
  ASSERT_GE(history.size(), rule.size() + build.size());
  EXPECT_EQ(history.substr(history.size() - rule.size() - build.size()), rule + build);
  const std::string commit = command_output("git -C '" QUELTA_SOURCE_DIR "' rev-parse --short=12 HEAD 2>/dev/null");
  if (!commit.empty()) {
    EXPECT_EQ(std::string(PROGRAM_BUILD_ID()).substr(0, 12), commit.substr(0, 12));
  }
}

TEST_F(StartupTest, InputDescription) {
  const QueltaRun r = run({"-d"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(r.screen, kDescription);
  EXPECT_EQ(file("quelta.log"), banner(run_date_time()) + banner(run_date_time()));
}

TEST_F(StartupTest, InvalidArgumentIsNamedAndExitsWithStatus2) {
  struct Case {
    std::vector<std::string> arguments;
    std::string named;  // the argument the message names
  };
  for (const Case& c : std::vector<Case>{{{"-x"}, "-x"},
                                         {{"input.inp"}, "input.inp"},
                                         {{"-b", "a.inp", "b.inp"}, "b.inp"},
                                         {{""}, ""}}) {
    SCOPED_TRACE(c.named);
    const QueltaRun r = run(c.arguments);
    EXPECT_EQ(r.exit_status, 2);
    EXPECT_EQ(r.screen, "** ERROR : Invalid command line argument **\n   Argument given: \"" +
                            c.named + "\"\n" + kHelp);
    EXPECT_EQ(file("quelta.log"), banner(run_date_time()));
  }
}

// The record of the run replaces an earlier one whole: its result interface names the main
// input as given and says that the run ended before its analyses, and no earlier status or
// manager file stays beside it.
TEST_F(StartupTest, BatchRunWithAMissingInputFileWritesToTheLogAndOneLineToStandardError) {
  write_file("Quelta_Manager_status.txt", "NORMAL  :   old\n");
  write_file("Quelta_result_interface.txt", " QUELTA EXECUTION STATUS\n 1\nNORMAL  :   old\n");
  write_file("Quelta_Manager_result_interface.txt", "old banner\n");
  const QueltaRun r = run({"-b", "nofile.inp"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.screen, "");
  EXPECT_EQ(r.errors, not_found_notice("nofile.inp"));
  EXPECT_EQ(file("Quelta_result_interface.txt"),
            result_interface_run_block("nofile.inp", built_program_build(), run_date_time()) +
                ended_before_analyses_block() +
                " QUELTA EXECUTION STATUS\n           1\nERROR   :   Read main input file\n");
  EXPECT_FALSE(exists("Quelta_Manager_status.txt"));
  EXPECT_FALSE(exists("Quelta_Manager_result_interface.txt"));
  EXPECT_EQ(file("quelta.log"),
            banner(run_date_time()) + identified("nofile.inp") + not_found("nofile.inp") + kEndedWithoutMainInput);
  // "-b" alone takes the default input file.
  const QueltaRun d = run({"-b"});
  EXPECT_EQ(d.exit_status, 1);
  EXPECT_EQ(file("quelta.log"),
            banner(run_date_time()) + identified("quelta.inp") + not_found("quelta.inp") + kEndedWithoutMainInput);
  // A name with a folder: the folder it leads to, whether or not it exists; an empty name: the
  // run's folder, absolute as for any other name.
  struct Named {
    std::string name, folder;
  };
  std::filesystem::create_directories(folder_.path() / "sub");
  for (const auto& [name, folder] : {Named{"sub/../sub/case.inp", "sub"}, Named{"none/../none/case.inp", "none"},
                                     Named{"", ""}}) {
    SCOPED_TRACE("\"" + name + "\"");
    const QueltaRun f = run({"-b", name});
    EXPECT_EQ(f.exit_status, 1);
    EXPECT_EQ(file("quelta.log"),
              banner(run_date_time()) + identified(name) + not_found(name, folder) + kEndedWithoutMainInput);
  }
}

TEST_F(StartupTest, BatchRunOpensTheNamedInputFile) {
  write_file("case.inp", kNoModel);
  write_file("quelta.inp", kNoModel);
  const std::string long_name = std::string(120, 'L') + ".inp";  // beyond 40 and 80 characters
  write_file(long_name, kNoModel);
  write_file("sub/deep.inp", kNoModel);
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"-b", "case.inp"}, {"-B", "case.inp"}, {"-bx", "case.inp"}, {"-b"},
           {"-b", long_name}, {"-b", "sub\\deep.inp"}, {"-b", "sub/deep.inp"}}) {
    SCOPED_TRACE(args.back());
    const QueltaRun r = run(args);
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(r.screen, "");
    const std::string opened = args.size() == 1 ? "quelta.inp" : args.back();
    EXPECT_EQ(file("quelta.log"), banner(run_date_time()) + identified(opened) + kNoModelSummary);
  }
}

TEST_F(StartupTest, BatchThenRevisionHistoryStopsAfterTheHistory) {
  write_file("quelta.inp", kNoModel);
  const QueltaRun r = run({"-b", "-v"});
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_NE(r.screen.find("PROGRAM REVISION HISTORY"), std::string::npos);
}

TEST_F(StartupTest, PromptTakesTheDefaultOnAnEmptyAnswer) {
  write_file("quelta.inp", kNoModel);
  const QueltaRun r = run({}, "\n");
  EXPECT_EQ(r.exit_status, 0);
  const std::string b = banner(run_date_time());
  EXPECT_EQ(r.screen.substr(0, b.size() + kPrompt.size()), b + kPrompt);
  EXPECT_EQ(file("quelta.log"), b + identified("quelta.inp") + kNoModelSummary);
}

TEST_F(StartupTest, PromptTakesTheAnsweredName) {
  const std::string long_name = std::string(100, 'p') + " x.inp";  // beyond 80 characters
  write_file(long_name, kNoModel);
  const QueltaRun r = run({}, (long_name + "\r\n").c_str());
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_EQ(file("quelta.log"), banner(run_date_time()) + identified(long_name) + kNoModelSummary);
}

TEST_F(StartupTest, InteractiveRunWithAMissingFileTellsTheScreenToo) {
  const QueltaRun r = run({}, "missing.inp\n");
  EXPECT_EQ(r.exit_status, 1);
  const std::string b = banner(run_date_time());
  EXPECT_EQ(r.screen, b + kPrompt + not_found("missing.inp"));
  EXPECT_EQ(r.errors, not_found_notice("missing.inp"));
  EXPECT_EQ(file("quelta.log"), b + identified("missing.inp") + not_found("missing.inp") + kEndedWithoutMainInput);
}

TEST_F(StartupTest, EndOfKeyboardInputAtThePromptEndsWithOneLine) {
  write_file("quelta.inp", "END\n");
  const QueltaRun r = run({});
  EXPECT_EQ(r.exit_status, 1);
  const std::string b = banner(run_date_time());
  // The prompt's line is ended; the message goes to standard error, and to the log of the
  // run's record, whose result interface names no main input.
  EXPECT_EQ(r.screen, b + kPrompt + "\n");
  EXPECT_EQ(r.errors, "** ERROR : No input file name given (end of input) **\n");
  EXPECT_EQ(file("quelta.log"),
            b + "\n     ** ERROR : No input file name given (end of input) **\n" + kEndedWithoutMainInput);
  EXPECT_TRUE(file("Quelta_result_interface.txt")
                  .starts_with(result_interface_run_block("NA", built_program_build(), run_date_time())));
}

// The main input is a pipe that nobody writes yet, so the run waits at its first line: it
// is killed there, after start-up, as a run killed in a long analysis would be.
class KilledRunTest : public StartupTest {
 protected:
  void kill_while_waiting_for_the_main_input() {
    const std::string input = (folder_.path() / "main.inp").string();
    ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
    QueltaProcess quelta(folder_.path(), {"-b", "main.inp"});
    ASSERT_TRUE(quelta.started());
    // A writer can open the pipe only once the program has opened it for reading.
    int writer = -1;
    quelta.wait_until([&] { return (writer = ::open(input.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, 60);
    ASSERT_GE(writer, 0) << "the program never opened its main input";
    const FinishedProcess killed = quelta.kill();
    ::close(writer);
    EXPECT_EQ(killed.exit_status, -1);
  }
};

// Until a run has read its main input it cannot know whether the main input names one of
// its run files as a data file, so the files it opened wait in memory: a run killed there
// has changed no file of the folder, and an earlier run's files stay as they were.
TEST_F(KilledRunTest, ARunKilledBeforeItHasReadItsMainInputChangesNoFile) {
  std::string earlier = "earlier run's banner\n";
  for (int i = 0; i < 400; ++i) earlier += "     earlier result line " + std::to_string(i) + "\n";
  earlier += "     NORMAL  :   Axis-symmetrical analysis\n";
  write_file("quelta.log", earlier);
  write_file("QUELTA.MLG", "earlier message log\n");
  write_file("Quelta_result_interface.txt", "earlier results\n");
  kill_while_waiting_for_the_main_input();
  EXPECT_EQ(file("quelta.log"), earlier);
  EXPECT_EQ(file("QUELTA.MLG"), "earlier message log\n");
  EXPECT_EQ(file("Quelta_result_interface.txt"), "earlier results\n");
  EXPECT_FALSE(exists("quelta.plo"));
  EXPECT_FALSE(exists("QUELTA.MLG.bak"));
}

TEST_F(StartupTest, TheLogOfAnEarlierRunIsReplaced) {
  write_file("quelta.log", std::string(5000, 'x') + "\n");
  const QueltaRun r = run({"-b", "nofile.inp"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(file("quelta.log"),
            banner(run_date_time()) + identified("nofile.inp") + not_found("nofile.inp") + kEndedWithoutMainInput);
}

}  // namespace

namespace {

TEST_F(StartupTest, ALogFileThatCannotBeCreatedEndsTheRun) {
  std::filesystem::create_directories(folder_.path() / "quelta.log");
  const QueltaRun r = run({"-h"});
  EXPECT_EQ(r.exit_status, 1);
  EXPECT_EQ(r.screen, "** ERROR : Cannot create the log file quelta.log **\n");
  EXPECT_EQ(r.errors, "quelta: cannot create the log file quelta.log (Is a directory)\n");
}

TEST_F(StartupTest, AReportFileThatCannotBeCreatedEndsTheRunWithOneLine) {
  write_file("quelta.inp", kNoModel);
  for (const char* name : {"quelta.plo", "Quelta_Manager_status.txt"}) {
    SCOPED_TRACE(name);
    std::filesystem::create_directories(folder_.path() / name);
    const QueltaRun r = run({"-b"});
    EXPECT_EQ(r.exit_status, 1);
    const std::string message = std::string("** ERROR : Cannot create the file ") + name + " **\n";
    EXPECT_EQ(r.screen, " " + message);
    EXPECT_EQ(r.errors, std::string("quelta: cannot create the file ") + name +
                            " (Is a directory), see quelta.log\n");
    EXPECT_EQ(file("quelta.log"), banner(run_date_time()) + identified("quelta.inp") + " " + message);
    std::filesystem::remove(folder_.path() / name);
  }
}

}  // namespace
