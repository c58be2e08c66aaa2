// The functional load case file: pairs up to "END" in any letter case and with blanks about
// it, comment lines, identifiers compared with their letter case, and the failures with their
// messages (an identifier defined twice among them).
#include <filesystem>
#include <string>
#include <vector>

#include "capacity/extreme/functional_load_cases.hpp"
#include "../capacity_test_folder.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

class FunctionalLoadCaseFile : public CapacityTestFolder {
 protected:
  bool read(const std::string& text) {
    write_file("flc.flc", text);
    return READ_FUNCTIONAL_LOAD_CASES("flc", kListing, cases);
  }
  FunctionalLoadCases cases;
};

TEST_F(FunctionalLoadCaseFile, PairsUpToEnd) {
  ASSERT_TRUE(read("** identifier, then z Te ky kz\n  near float\n-50.0 1.5e5 0.01 0.0\n"
                   "! another\nfar\n-900 2.0e4 0 0.002\nNear float\n1 2 3 4\n   end  \nnot read\n"))
      << listing();
  ASSERT_EQ(cases.identifiers.size(), 3u);
  EXPECT_EQ(cases.identifiers[0], "near float");
  EXPECT_EQ(cases.values[1][0], -900.0f);
  EXPECT_EQ(cases.values[1][3], 0.002f);
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "near float"), 1);
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "Near float"), 3);
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "Far"), 0);
  EXPECT_EQ(FIND_FUNCTIONAL_LOAD_CASE(cases, "far"), 2);
  EXPECT_EQ(listing(), "");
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
    EXPECT_FALSE(read(c.text)) << c.what;
    EXPECT_TRUE(listing().ends_with(c.expected)) << c.what << "\n" << listing();
  }
  new_listing();
  FOLDER_PATH = "runs";
  EXPECT_FALSE(READ_FUNCTIONAL_LOAD_CASES("flc", kListing, cases));  // runs/flc.flc is not there
  EXPECT_EQ(listing(), heading + "     Open error of functional load case file\n\nflc\n"
                                 "     File name.....: runs\\flc.flc\n"
                                 "     System reason.: No such file or directory\n"
                                 "     Folder searched: " +
                                 (std::filesystem::current_path() / "runs").string() + " (FOLDER runs)\n");
}

}  // namespace
