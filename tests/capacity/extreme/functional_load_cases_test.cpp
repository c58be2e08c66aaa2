// The functional load case file: pairs up to "END" in any letter case and with blanks about
// it (a line after it warned of, not read), comment lines, identifiers compared with their letter case, and the failures with their
// messages (an identifier defined twice among them).
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "capacity/extreme/functional_load_cases.hpp"
#include "../capacity_test_folder.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

// Each test writes flc.flc and reads it back by the name flc, so the reader adds the extension.
// The cases member holds what the latest read filled in, so a test that reads more than once looks
// at it before the next read.
class FunctionalLoadCaseFile : public CapacityTestFolder {
 protected:
  int read(const std::string& text) {
    write_file("flc.flc", text);
    return READ_FUNCTIONAL_LOAD_CASES("flc", kListing, cases);
  }
  FunctionalLoadCases cases;
};

TEST_F(FunctionalLoadCaseFile, PairsUpToEnd) {
  ASSERT_EQ(read("** identifier, then z Te ky kz\n  near float\n-50.0 1.5e5 0.01 0.0\n"
                   "! another\nfar\n-900 2.0e4 0 0.002\nNear float\n1 2 3 4\n   end  \nnot read\n"),
            reader::READ_WARNING)
      << listing();
  ASSERT_EQ(cases.identifiers.size(), 3u);
  EXPECT_EQ(cases.identifiers[0], "near float");
  // The four values keep the order of the data line, z, Te, ky and kz, so index 0 of the second
  // pair is -900 and index 3 is 0.002.
  EXPECT_EQ(cases.values[1][0], -900.0f);
  EXPECT_EQ(cases.values[1][3], 0.002f);
  // The find returns a position counted from 1, one more than the index into identifiers, which
  // leaves 0 to mean not found, as for Far below.
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "near float"), 1);
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "Near float"), 3);
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "Far"), 0);
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "far"), 2);
  // The line after END is not read, and said so.
  EXPECT_NE(listing().find("Line after END not read"), std::string::npos) << listing();
  EXPECT_NE(listing().find("Line number...:    10\n     1 line that is neither blank nor a comment "
                           "follows END in line 9"),
            std::string::npos)
      << listing();
}

// Text after a data line's four values is warned of and not read; a keyword (END, or one of the
// main input's) is never an identifier or a data line.
TEST_F(FunctionalLoadCaseFile, TextBeyondTheValuesIsWarnedOfAndAKeywordIsNoData) {
  ASSERT_EQ(read("a\n0 1 0 0 5\nEND\n"), reader::READ_WARNING);
  EXPECT_EQ(cases.values[0], (std::array<float, 4>{0.0f, 1.0f, 0.0f, 0.0f}));
  EXPECT_EQ(listing(), "\n     ** Warning in routine TCP_EXTREME_ANALYSIS **\n     Value not used\n"
                       "     File name.....: flc.flc\n     Line number...:     2\n"
                       "     The text 5 from column 9 on is not used: the line gives more than the 4 "
                       "values read\n\n");
  new_listing();
  EXPECT_EQ(read("a\nEND\n"), reader::READ_FAILED);
  EXPECT_NE(listing().find("     Read error in line     2\n     The line is the keyword END, where the "
                           "file expects the vertical coordinate\n"),
            std::string::npos)
      << listing();
  new_listing();
  write_file("flc.flc", "FOLDER\n0 1 0 0\nEND\n");
  // The reader learns the main input's keywords from this function, its fourth argument. read()
  // passes none, hence the direct call below.
  const auto main_input_keyword = [](std::string_view line) { return line == "FOLDER"; };
  EXPECT_EQ(READ_FUNCTIONAL_LOAD_CASES("flc", kListing, cases, main_input_keyword),
            reader::READ_FAILED);
  EXPECT_NE(listing().find("     The line is the keyword FOLDER, where the file expects the "
                           "identifier of a functional load case or END\n"),
            std::string::npos)
      << listing();
}

TEST_F(FunctionalLoadCaseFile, FailuresAreReported) {
  struct Case {
    const char* what;
    std::string text;
    std::string expected;
  };
  const std::string heading = "\n     ** Error in routine TCP_EXTREME_ANALYSIS **\n";
  std::vector<Case> table = {
      {"no pair", "** none\nEND\n",
       heading + "     Empty functional load case file\n     File name.....: flc.flc\n"},
      {"no end", "a\n1 2 3 4\n",
       heading + "     Error reading functional load case file\n     File name.....: flc.flc\n"
                 "     Read error in line     3\n"},
      {"a word for a number", "a\n1 2 three 4\nEND\n",
       heading + "     Error reading functional load case file\n     File name.....: flc.flc\n"
                 "     Read error in line     2\n     The value three cannot be read as a number\n"},
  };
  // Values are stored as float, whose largest is about 3.4E38, so 1.0E40 is a well-formed number
  // that cannot be held.
  table.push_back({"a tension beyond single precision", "a\n0 1.0E40 0 0\nEND\n",
                   heading + "     Error reading functional load case file\n     File name.....: flc.flc\n"
                             "     Read error in line     2\n"
                             "     The value 1.0E40 is beyond the range of the number it is read into\n"});
  // A second definition would never be used: the first is found.
  table.push_back({"an identifier defined twice", "a\n0 1 0 0\nb\n0 2 0 0\n** again\n  a\n0 3 0 0\nEND\n",
                   heading + "     Error reading functional load case file\n     File name.....: flc.flc\n"
                             "     Read error in line     6\n"
                             "     The functional load case a is defined twice: lines 1 and 6\n"});
  table.push_back({"a value that is not a number", "a\n0 1 0 NaN\nEND\n",
                   heading + "     Error reading functional load case file\n     File name.....: flc.flc\n"
                             "     Read error in line     2\n"
                             "     The value NaN is not a finite number\n"});
  for (const Case& c : table) {
    new_listing();
    EXPECT_EQ(read(c.text), reader::READ_FAILED) << c.what;
    // Only the end of the listing is compared, so the expected text must be the last thing the
    // read wrote.
    EXPECT_TRUE(listing().ends_with(c.expected)) << c.what << "\n" << listing();
  }
  new_listing();
  // The flc.flc of the last entry still lies in the run's own folder, so the open fails only if
  // FOLDER_PATH is put in front of the name.
  FOLDER_PATH = "runs";
  EXPECT_EQ(READ_FUNCTIONAL_LOAD_CASES("flc", kListing, cases), reader::READ_FAILED);  // runs/flc.flc is not there
  EXPECT_EQ(listing(), heading + "     Open error of functional load case file\n\nflc\n"
                                 "     File name.....: runs\\flc.flc\n"
                                 "     System reason.: No such file or directory\n"
                                 "     Folder searched: " +
                                 (std::filesystem::current_path() / "runs").string() + " (FOLDER runs)\n");
}

}  // namespace
