// The lines of the main input file that neither the keyword loop nor any reader of the data
// groups standing in it takes: the last of those readers warns of them.
#include "framework/reader/main_input_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/reset_run_state.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

namespace {

using reader::InputFile;
using reader::MainInputReader;
using reader::MessageUnits;

constexpr int kUnit = 90;
constexpr int kLog = 16;

std::string padded(std::string text) {
  text.resize(200, ' ');
  return text;
}

// The lines held, in order.
reader::HeldMainInputLines held(const std::vector<reader::MainInputLine>& lines) {
  reader::HeldMainInputLines h;
  for (const reader::MainInputLine& line : lines) h.add(line);
  return h;
}

// Eight lines; the keyword loop passed over lines 2 to 6 (line 5 blank).
const std::vector<reader::MainInputLine> kLeft = {{2, "HELIX COMPONENT", false},
                                                  {3, "WIRE", false},
                                                  {4, "HELIX LAYQR", false},
                                                  {5, "", true},
                                                  {6, "EXTREME LOAD CASES", false}};

class MainInputLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_file(folder.path() / "main.inp", "1\n2\n3\n4\n\n6\n7\nEND\n");
  }
  void TearDown() override { reset_run_state(); }

  // A reader's read of the main input up to its "END" (line 8), passing over the lines given;
  // the status of its part.
  int read_by(MainInputReader reader, const std::vector<int>& passed, int listing = kLog) {
    InputFile in(kUnit, folder.file("main.inp"), MessageUnits{listing, -1, false});
    EXPECT_EQ(in.open(), 0);
    for (int line = 1; line <= 8; ++line) {
      in.next();
      if (std::find(passed.begin(), passed.end(), line) != passed.end()) in.pass_over();
    }
    in.close();
    return reader::MAIN_INPUT_READ_BY(reader, in);
  }

  ScratchFolder folder{"main_input_lines"};
  UnitCapture log{kLog};
};

TEST_F(MainInputLinesTest, TheLastReaderWarnsOfTheLinesNoOneTook) {
  reader::MAIN_INPUT_LINES_HANDED_OVER("main.inp", held(kLeft),
                                       {MainInputReader::CrossSection, MainInputReader::Extreme});
  // The cross-section reader takes lines 2 and 3 (a component group); the extreme reader line
  // 6; no one takes the misspelt layer keyword or the blank line.
  EXPECT_EQ(read_by(MainInputReader::CrossSection, {1, 4, 5, 6, 7}), reader::READ_OK);
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(read_by(MainInputReader::Extreme, {1, 2, 3, 4, 5, 7}), reader::READ_WARNING);
  const std::string warning = "\n     ** Warning in program QUELTA **\n"
                              "     Unkown data group Identifier: \n"
                              "     Specified identifier: ";
  // The identifier as the keywords were compared with it: the line's 200 columns.
  EXPECT_EQ(log.text(), warning + padded("HELIX LAYQR") + "\n     File name.....: main.inp\n"
                                  "     Line number...:     4\n\n" +
                            warning + padded("") + "\n     File name.....: main.inp\n"
                                      "     Line number...:     5 (a blank line)\n\n");
  // Once warned, a later read of either warns of nothing.
  EXPECT_EQ(read_by(MainInputReader::Extreme, {}), reader::READ_OK);
}

TEST_F(MainInputLinesTest, LinesThatAReaderTakesOrThatNoReaderWaitsForWarnNothing) {
  struct Case {
    const char* what;
    std::vector<MainInputReader> expected;
    MainInputReader reader;
    int listing;
  };
  const Case cases[] = {
      {"every line taken", {MainInputReader::FatigueData}, MainInputReader::FatigueData, kLog},
      {"a reader the main input does not expect", {MainInputReader::SnLibrary},
       MainInputReader::FatigueConditions, kLog},
      {"a quiet read (no listing unit)", {MainInputReader::TcpExtreme},
       MainInputReader::TcpExtreme, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reader::MAIN_INPUT_LINES_HANDED_OVER("main.inp", held(kLeft), c.expected);
    const std::vector<int> passed = c.expected.front() == c.reader && c.listing >= 0
                                        ? std::vector<int>{1, 7}
                                        : std::vector<int>{1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(read_by(c.reader, passed, c.listing), reader::READ_OK);
    EXPECT_EQ(log.text(), "");
  }
}

// A run of blank lines is kept as one and warned of line by line; a reader that takes lines
// within it leaves the rest, and the lines after its "END" stay for the readers after it.
TEST(MainInputLineRuns, TheLinesOfARunThatNoReaderTakesAreWarnedOfOneByOne) {
  ScratchFolder folder{"main_input_line_runs"};
  // Lines 2 to 9 blank, 10 a misspelt keyword, "END" at 12; the keyword loop took 1 and 11.
  write_file(folder.path() / "main.inp", "1\n\n\n\n\n\n\n\n\nHELIX LAYQR\n11\nEND\n");
  struct Read {
    MainInputReader reader;
    std::vector<int> taken;  // the lines it takes; it passes over the others
    int end_line;            // the line of its "END"
  };
  struct Case {
    const char* what;
    std::vector<Read> reads;
    std::vector<int> warned;
  };
  const std::vector<int> kRunAndWord = {2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Case cases[] = {
      {"no line taken", {{MainInputReader::CrossSection, {}, 12}}, kRunAndWord},
      {"a line of the run taken", {{MainInputReader::CrossSection, {5}, 12}}, {2, 3, 4, 6, 7, 8, 9, 10}},
      {"the run's first lines and its last taken", {{MainInputReader::CrossSection, {2, 3, 9}, 12}},
       {4, 5, 6, 7, 8, 10}},
      {"the line after the run taken", {{MainInputReader::CrossSection, {10, 11}, 12}},
       {2, 3, 4, 5, 6, 7, 8, 9}},
      {"two readers, each taking a line of the run",
       {{MainInputReader::CrossSection, {3}, 12}, {MainInputReader::FatigueData, {8}, 12}},
       {2, 4, 5, 6, 7, 9, 10}},
      {"a reader whose END comes within the run leaves the lines after it",
       {{MainInputReader::CrossSection, {1}, 6}, {MainInputReader::FatigueData, {7, 8}, 12}},
       {2, 3, 4, 5, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitCapture log{kLog};
    std::vector<MainInputReader> readers;
    for (const Read& r : c.reads) readers.push_back(r.reader);
    reader::MAIN_INPUT_LINES_HANDED_OVER(
        "main.inp", held({{2, "", true, {}, 8}, {10, "HELIX LAYQR", false}}), readers);
    int status = reader::READ_OK;
    for (const Read& r : c.reads) {
      InputFile in(kUnit, folder.file("main.inp"), MessageUnits{kLog, -1, false});
      ASSERT_EQ(in.open(), 0);
      for (int line = 1; line <= r.end_line; ++line) {
        in.next();
        if (std::find(r.taken.begin(), r.taken.end(), line) == r.taken.end() && line < r.end_line) in.pass_over();
      }
      in.close();
      status = reader::MAIN_INPUT_READ_BY(r.reader, in);
    }
    EXPECT_EQ(status, reader::READ_WARNING);
    std::vector<int> warned;
    const std::string text = log.text();
    for (size_t at = text.find("Line number...: "); at != std::string::npos;
         at = text.find("Line number...: ", at + 1))
      warned.push_back(std::stoi(text.substr(at + 16, 5)));
    EXPECT_EQ(warned, c.warned) << text;
  }
  reset_run_state();
}

}  // namespace
