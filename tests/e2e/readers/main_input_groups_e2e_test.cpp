// Data groups that stand in the main input file (a blank file name line after their keyword)
// warn of their unknown lines as a data file does: a line that neither the keyword loop nor
// any reader of those groups takes ends the read of the last of them at WARNING, with the line
// and its number, and a batch run says so on standard error with the exit status 0. Lines that
// one of them takes warn nothing, whichever reads them.
#include <string>
#include <vector>

#include "../../support/finished_gallery_run.hpp"
#include "../startup/run_quelta.hpp"

namespace {

using MainInputGroupsTest = ScratchFolderTest;

const std::string kWarningLine = "quelta: the run ended with the status WARNING (";

// The text with its first `from` replaced by `to` (a test failure when it has none).
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A data file's lines without its last line "END", to stand in a main input file.
std::string without_end(const std::string& data) {
  const size_t end = data.rfind("END\n");
  EXPECT_NE(end, std::string::npos);
  return data.substr(0, end);
}

// The number of the first line of the text that reads `line`.
int line_number(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = text_lines(text);
  for (size_t k = 0; k < lines.size(); ++k)
    if (lines[k] == line) return static_cast<int>(k + 1);
  ADD_FAILURE() << "no line " << line;
  return 0;
}

std::string warned_line(const std::string& identifier, int line) {
  char number[16];
  std::snprintf(number, sizeof number, "%5d", line);
  return "     ** Warning in program QUELTA **\n     Unkown data group Identifier: \n"
         "     Specified identifier: " +
         identifier + "\n     File name.....: main.inp\n     Line number...: " + number + "\n";
}

// The riser's model in its main input. Its pressure armour behind a misspelt keyword ("HELIX
// LAYQR"): the layer and its lines are warned of, the cross-section read is at WARNING, and
// the model lacks the layer. "DEACTIVATE WARNINGS" silences the main input's own warnings
// only, not those of the data standing in it.
TEST_F(MainInputGroupsTest, AMisspeltKeywordOfTheModelInTheMainInputWarnsWithItsLine) {
  const std::string dir = std::string(QUELTA_SOURCE_DIR) + "/examples/flexible_pipe/";
  const std::string model = without_end(file_text(dir + "flexible_pipe.csd"));
  const std::string main_input =
      replaced(file_text(dir + "flexible_pipe.inp"), "CROSS SECTION DATA\nflexible_pipe.csd\n",
               "CROSS SECTION DATA\n\n" + model);
  for (const std::string head : {"", "DEACTIVATE WARNINGS\n"}) {
    SCOPED_TRACE(head);
    // As the gallery has it: every line is some group's, and no one warns.
    write_file("main.inp", head + main_input);
    QueltaRun r = run({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(file("quelta.log").find("Unkown data group"), std::string::npos);

    const std::string misspelt = replaced(head + main_input, "\nHELIX LAYER\n", "\nHELIX LAYQR\n");
    write_file("main.inp", misspelt);
    r = run({"-b", "main.inp"});
    EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
    EXPECT_EQ(r.errors, kWarningLine + "Read cross-section data from file), see quelta.log\n");
    const std::string log = file("quelta.log");
    const int line = line_number(misspelt, "HELIX LAYQR");
    EXPECT_NE(log.find(warned_line("HELIX LAYQR" + std::string(189, ' '), line)),
              std::string::npos)
        << log;
    // The keyword line and the four lines of the layer.
    size_t blocks = 0;
    for (size_t at = log.find("Unkown data group"); at != std::string::npos;
         at = log.find("Unkown data group", at + 1))
      ++blocks;
    EXPECT_EQ(blocks, 5u);
    EXPECT_NE(log.find("NORMAL  :   Read main input file"), std::string::npos);
    EXPECT_NE(log.find("WARNING :   Read cross-section data from file"), std::string::npos);
  }
}

// The riser's extreme data in its main input, beside the main input's own lines: a misspelt
// conversion factor is warned of with its value's line, the extreme read is at WARNING, and the
// run goes on without the factor.
TEST_F(MainInputGroupsTest, AMisspeltKeywordOfTheExtremeDataInTheMainInputWarnsWithItsLine) {
  const std::filesystem::path entry = gallery_folder() / "extreme_analysis";
  for (const fuzz::File& f : gallery_entry_files(entry)) write_file(f.name, f.bytes);
  const std::string data = without_end(file("extreme.dat"));
  const std::string main_input =
      replaced(file("riser_extreme.inp"), "EXTREME ANALYSIS\nextreme.dat\n", "EXTREME ANALYSIS\n\n" + data);
  write_file("main.inp", main_input);
  QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_EQ(r.errors, "");

  const std::string misspelt =
      replaced(main_input, "TENSION CONVERSION FACTOR\n", "TENSION CONVERSION FACTR\n");
  write_file("main.inp", misspelt);
  r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_EQ(r.errors, kWarningLine + "Read extreme analysis data from file), see quelta.log\n");
  const std::string log = file("quelta.log");
  const int line = line_number(misspelt, "TENSION CONVERSION FACTR");
  EXPECT_NE(log.find(warned_line("TENSION CONVERSION FACTR" + std::string(176, ' '), line)),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(warned_line("1000.0" + std::string(194, ' '), line + 1)), std::string::npos)
      << log;
  EXPECT_NE(log.find("WARNING :   Read extreme analysis data from file"), std::string::npos);
}

// The composite pipe's model and its extreme data both in the main input: each reader passes
// over the other's lines, which the other takes, so no line is warned of; a line that neither
// takes is warned of once, by the reader that reads last.
TEST_F(MainInputGroupsTest, TwoDataGroupsInTheMainInputLeaveEachOthersLinesAlone) {
  const std::filesystem::path entry = gallery_folder() / "composite_pipe";
  for (const fuzz::File& f : gallery_entry_files(entry)) write_file(f.name, f.bytes);
  std::string main_input =
      replaced(file("composite_pipe_extreme.inp"), "CROSS SECTION DATA\ncomposite_riser.csd\n",
               "CROSS SECTION DATA\n\n" + without_end(file("composite_riser.csd")));
  main_input = replaced(main_input, "TCP EXTREME ANALYSIS\ncomposite_pipe_extreme.dat\n",
                        "TCP EXTREME ANALYSIS\n\n" + without_end(file("composite_pipe_extreme.dat")));
  write_file("main.inp", main_input);
  QueltaRun r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(file("quelta.log").find("Unkown data group"), std::string::npos);

  write_file("main.inp", replaced(main_input, "SAFETY CLASS\n", "A NOTE\nSAFETY CLASS\n"));
  r = run({"-b", "main.inp"});
  EXPECT_EQ(r.exit_status, 0) << file("quelta.log");
  EXPECT_EQ(r.errors, kWarningLine + "Read TCP LRFD extreme analysis data from file), see quelta.log\n");
  const std::string log = file("quelta.log");
  EXPECT_NE(log.find("Specified identifier: A NOTE"), std::string::npos) << log;
  EXPECT_EQ(log.find("Unkown data group"), log.rfind("Unkown data group"));
}

}  // namespace
