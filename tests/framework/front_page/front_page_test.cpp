/*
 * Checks the program's front page line by line, as it stands in a file. A helper writes one page
 * to a unit and returns its lines, so each test compares positions, boxes and line counts for one
 * format or input. The fake system supplies the user, computer and clock that the identification
 * block shows. A blank format depends on the batch decision, which the first page fixes, so a test
 * that wants the long page by default has to store the setting before it writes anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/fake_system_services.hpp"
#include "../../support/file_text.hpp"
#include "../../support/working_folder.hpp"
#include "framework/framework_run.hpp"
#include "framework/framework_units.hpp"
#include "framework/front_page.hpp"
#include "framework/identification_lines.hpp"
#include "framework/named_settings.hpp"
#include "platform/units.hpp"

namespace {

// Name and title carry trailing blanks like fixed-length fields; the page has to drop them, or the
// centred texts below would stand too far left.
const std::string kName = "QUELTA         ";
const std::string kTitle = "Analysis of Vererul Cross Sections                ";

// The order of the members matters: use refers to fake, so fake is declared first and destroyed
// last. Batch is not set here, because some tests need the decision to fall the other way.
struct FrontPage : ::testing::Test {
  WorkingFolder folder{"framework"};
  FakeSystemServices fake;
  UseFake use{fake};
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }

  static void batch() {
    std::string on = "ON";
    PUTGET_SETTING("PUT", "BATCH", on);
  }
  // Writes the page to a file of its own and returns its lines.
  static std::vector<std::string> page(const std::string& format, const std::string& name = kName,
                                       const std::string& title = kTitle,
                                       const std::string& notes = "          ",
                                       const FrontPageRun& run = {}) {
    // Replace empties page.txt, so several pages in one test each return only their own lines.
    EXPECT_EQ(recio::open_unit(44, "page.txt", {recio::FileStatus::Replace}), 0);
    WRITE_FRONT_PAGE(44, name, title, "4.0-02    ", "          ", notes, "09-MAR-2023", format,
                     run);
    recio::close_unit(44);
    return file_lines("page.txt");
  }
  // Text of a line (1-based) from a column (1-based).
  static std::string at(const std::vector<std::string>& lines, size_t line, size_t column,
                        size_t count) {
    // A missing line gives a text of its own, to tell it from a line that ends before the column.
    // Short lines are normal, since trailing blanks are not written, and they give an empty text.
    if (line > lines.size()) return "<no line>";
    const std::string& l = lines[line - 1];
    return column - 1 < l.size() ? l.substr(column - 1, count) : std::string();
  }
};

TEST_F(FrontPage, TheLongPageOfThisProgram) {
  batch();
  // A format of zero bytes is treated like a blank one: in a batch run it gives the long page of
  // 53 lines.
  const auto lines = page(std::string(10, '\0'));
  ASSERT_EQ(lines.size(), 53u);
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], " ") << "an empty page line is written as one blank";
  for (const auto& line : lines) {
    EXPECT_FALSE(line.empty());
    EXPECT_LE(line.size(), 131u);
    if (line.size() > 1) {
      EXPECT_NE(line.back(), ' ') << "trailing blanks are not written";
    }
  }
  // Family banner: lines 5 and 6 blank, ten rows from column 32.
  EXPECT_EQ(lines[4], " ");
  EXPECT_EQ(lines[5], " ");
  for (size_t l = 7; l <= 16; ++l) {
    EXPECT_EQ(lines[l - 1].substr(0, 31), std::string(31, ' ')) << l;
    EXPECT_NE(lines[l - 1].find('*'), std::string::npos) << l;
    EXPECT_LE(lines[l - 1].size(), 131u);
  }
  // The name in block letters, columns 39 to 90 on lines 24 to 30, inside the box from
  // column 32 to 98 on lines 20 to 37.
  size_t first = 999, last = 0;
  for (size_t l = 24; l <= 30; ++l) {
    // Columns 34 to 96 are the 63 inside the double border, so the stars of the box do not count
    // as part of the name. The name is 52 wide, which leaves 11 columns: 5 on the left and 6 on
    // the right, hence 39 to 90.
    const std::string inner = at(lines, l, 34, 63);
    first = std::min(first, inner.find_first_not_of(' ') + 34);
    last = std::max(last, inner.find_last_not_of(' ') + 34);
  }
  EXPECT_EQ(first, 39u);
  EXPECT_EQ(last, 90u);
  for (size_t l : {20, 21, 36, 37}) {
    EXPECT_EQ(lines[l - 1], std::string(31, ' ') + std::string(67, '*')) << l;
  }
  for (size_t l = 22; l <= 35; ++l) {
    EXPECT_EQ(at(lines, l, 32, 2), "**") << l;
    EXPECT_EQ(at(lines, l, 97, 3), "**") << l;
    EXPECT_EQ(lines[l - 1].size(), 98u);
  }
  // The title of 34 characters leaves 29 of the 63 inner columns, 14 before it and 15 after it.
  EXPECT_EQ(lines[32], std::string(31, ' ') + "**" + std::string(14, ' ') +
                           "Analysis of Vererul Cross Sections" + std::string(15, ' ') + "**");
  // Identification block from line 44.
  EXPECT_EQ(lines[43], std::string(15, ' ') + "Program id   : 4.0-02" + std::string(43, ' ') +
                           "Computer         : 586");
  EXPECT_EQ(lines[44], std::string(15, ' ') + "Release date : 09-MAR-2023" + std::string(38, ' ') +
                           "Impl. update     :");
  EXPECT_EQ(lines[45], std::string(15, ' ') + "Access time  : 13-DEC-2026 09:05:07" +
                           std::string(29, ' ') + "Operating system : Win NT 6.1 [7601]");
  EXPECT_EQ(lines[46], std::string(15, ' ') + "User id      : tester");
  EXPECT_EQ(lines[47], std::string(79, ' ') + "Installation     : , bench-01");
  for (size_t l = 49; l <= 53; ++l) EXPECT_EQ(lines[l - 1], " ") << l;
}

// The run's build beside the user, its main input on a line of its own below the installation,
// whole however long (the rest on the lines below), and what follows the block moved down.
TEST_F(FrontPage, TheBuildAndTheMainInputOfTheRun) {
  batch();
  const std::string build = "017377c2d631-modified";
  const auto lines = page("LONG", kName, kTitle, std::string(60, 'n'), {build, "riser.inp  "});
  EXPECT_EQ(lines[46], std::string(15, ' ') + "User id      : tester" + std::string(43, ' ') +
                           "Build            : " + build);
  EXPECT_EQ(lines[47], std::string(79, ' ') + "Installation     : , bench-01");
  EXPECT_EQ(lines[48], std::string(15, ' ') + "Main input   : riser.inp");
  EXPECT_EQ(lines[51], std::string(15, ' ') + "Special notes for this program version :");
  // The main input adds one line to the 53, and the notes with their heading add five.
  EXPECT_EQ(lines.size(), 59u);

  // A name of 250 characters: 101 on the page's width from column 31, then the rest.
  std::string name;
  // The running alphabet tells the pieces apart: they start at characters 0, 101 and 202, which
  // are a, x and u, so a repeated or shifted piece cannot match.
  for (int i = 0; i < 250; ++i) name += static_cast<char>('a' + i % 26);
  const auto long_name = page("LONG", kName, kTitle, "          ", {build, name});
  EXPECT_EQ(long_name[48], std::string(15, ' ') + "Main input   : " + name.substr(0, 101));
  EXPECT_EQ(long_name[49], std::string(30, ' ') + name.substr(101, 101));
  EXPECT_EQ(long_name[50], std::string(30, ' ') + name.substr(202));
  // The 250 characters take 101 + 101 + 48, three lines more than the page without a main input.
  EXPECT_EQ(long_name.size(), 56u);
  for (const auto& line : long_name) EXPECT_LE(line.size(), 131u);
}

TEST_F(FrontPage, FormatsAndTheBatchDefault) {
  // NONE writes nothing at all, not even an empty line.
  EXPECT_TRUE(page("NONE").empty());
  EXPECT_EQ(page("          ")[0], " ") << "outside batch the short page";
  EXPECT_EQ(page("LONG")[0], "1");
  EXPECT_EQ(page("WIDE").size(), 53u);
  // A word that is not recognised gives the page that a blank format gives, here the short one of
  // 34 lines.
  EXPECT_EQ(page("none").size(), 34u) << "format words are compared as they stand";
  batch();
  EXPECT_EQ(page("          ").size(), 34u) << "the batch decision was taken at the first page";
}

TEST_F(FrontPage, InABatchRunABlankFormatGivesTheLongPage) {
  batch();
  EXPECT_EQ(page("          ").size(), 53u);
}

TEST_F(FrontPage, TheShortPage) {
  const auto lines = page("SHORT");
  // Banner on lines 4-13 from column 7; name letter-spaced on line 18; title on line 20; box
  // from line 16 to 22 between columns 18 and 62.
  for (size_t l = 4; l <= 13; ++l) {
    // No row may start left of column 7, and the minimum below shows that at least one row starts
    // exactly there; both offsets count from 0.
    EXPECT_GE(lines[l - 1].find_first_not_of(' '), 6u) << l;
    EXPECT_NE(lines[l - 1].find('*'), std::string::npos) << l;
  }
  size_t banner_first = 999;
  for (size_t l = 4; l <= 13; ++l) banner_first = std::min(banner_first, lines[l - 1].find('*'));
  EXPECT_EQ(banner_first, 6u);
  EXPECT_EQ(lines[15], std::string(17, ' ') + std::string(45, '*'));
  EXPECT_EQ(lines[21], std::string(17, ' ') + std::string(45, '*'));
  // Between the borders are 43 columns: 15 blanks, the 11 characters of the spaced name and 17
  // blanks.
  EXPECT_EQ(lines[17], std::string(17, ' ') + "*" + std::string(15, ' ') + "Q U E L T A" +
                           std::string(17, ' ') + "*");
  EXPECT_EQ(at(lines, 20, 23, 34), "Analysis of Vererul Cross Sections");
  EXPECT_EQ(lines[25], "  Program id   : 4.0-02" + std::string(19, ' ') + "Computer         : 586");
  EXPECT_EQ(lines[28], "  User id      : tester");
  EXPECT_EQ(lines[29], std::string(42, ' ') + "Installation     : , bench-01");
  EXPECT_EQ(lines.size(), 34u);
  for (const auto& line : lines) EXPECT_LE(line.size(), 79u);
}

TEST_F(FrontPage, TheSmallBannerPages) {
  const auto small = page("SHORT/SMALL");
  EXPECT_EQ(small[4], std::string(17, ' ') + "*" + std::string(13, ' ') + "P  O  R  V  A" +
                          std::string(17, ' ') + "*");
  EXPECT_EQ(small[2], std::string(17, ' ') + std::string(45, '*'));
  EXPECT_EQ(at(small, 7, 34, 11), "Q U E L T A");
  EXPECT_EQ(at(small, 9, 23, 8), "Analysis");
  EXPECT_EQ(small[10], std::string(17, ' ') + std::string(45, '*'));
  EXPECT_EQ(at(small, 15, 3, 12), "Program id  ");

  const auto narrow = page("NARROW/SMALL");
  EXPECT_EQ(narrow[0], "1");
  EXPECT_EQ(at(narrow, 6, 32, 13), "P  O  R  V  A");
  EXPECT_EQ(at(narrow, 9, 34, 11), "Q U E L T A");
  EXPECT_EQ(at(narrow, 12, 23, 8), "Analysis");
  EXPECT_EQ(narrow[14], std::string(17, ' ') + std::string(45, '*'));
  EXPECT_EQ(at(narrow, 23, 3, 12), "Program id  ");

  const auto wide_banner = page("NARROW");
  EXPECT_EQ(wide_banner[19], std::string(17, ' ') + std::string(45, '*'));
  EXPECT_EQ(at(wide_banner, 22, 34, 11), "Q U E L T A");
  EXPECT_EQ(at(wide_banner, 34, 3, 12), "Program id  ");
}

TEST_F(FrontPage, ABlankUserLeavesOutTheUserLine) {
  batch();
  // Without a user the line stays as a blank one, so the lines below it keep their places and the
  // page still has 53.
  fake.user.reset();
  const auto lines = page("LONG");
  EXPECT_EQ(lines[46], " ");
  EXPECT_EQ(lines.size(), 53u);
}

TEST_F(FrontPage, IdentificationLinesGiveUpperCaseAndAddresses) {
  batch();
  // The lines have to be set before the page is written. Upper case applies to labels and values
  // alike, and the address is split at its blank into two lines, which brings the page from 53 to
  // 55.
  set_identification_lines({"LETTER-CASE UPPER", "LOCAL-ADDRESSES Main-street 1", "INSTALLATION lab"});
  const auto lines = page("LONG");
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_EQ(lines[45].substr(15, 20), "ACCESS TIME  : 13-DE");
  EXPECT_EQ(lines[47], std::string(79, ' ') + "INSTALLATION     : LAB BENCH-01");
  EXPECT_EQ(lines[51], std::string(18, ' ') + "MAIN-STREET");
  EXPECT_EQ(lines[52], std::string(18, ' ') + "1");
  EXPECT_EQ(lines[54], " ");
}

TEST_F(FrontPage, LongTitlesAndNotes) {
  batch();
  const std::string title = std::string(80, 'a') + std::string(10, 'b') + std::string(70, ' ') + "tail";
  const auto lines = page("LONG", kName, title, std::string(60, 'n'));
  EXPECT_EQ(lines[32].substr(24, 80), std::string(80, 'a'));
  EXPECT_EQ(lines[19].substr(17, 5), "*****") << "the box widens for the title";
  // The second piece is centred under the first: 24 blanks before the 80 columns plus half of the
  // 70 left over gives 59.
  EXPECT_EQ(lines[39], std::string(59, ' ') + std::string(10, 'b'));
  // The second title line moves the identification block down by two lines.
  EXPECT_EQ(lines[45].substr(15, 12), "Program id  ");
  EXPECT_EQ(lines[52], std::string(15, ' ') + "Special notes for this program version :");
  // The 60 characters of notes are broken after 50, which leaves 10 for the next line.
  EXPECT_EQ(lines[53], std::string(18, ' ') + std::string(50, 'n'));
  EXPECT_EQ(lines[54], std::string(18, ' ') + std::string(10, 'n'));
  EXPECT_EQ(lines[57], std::string(15, ' ') + "tail");
  EXPECT_EQ(lines.size(), 60u);
}

TEST_F(FrontPage, ANameTooWideIsDrawnAsFarAsItFits) {
  batch();
  // Fourteen A of 9 columns and the digit 1 of 5 fill the 131 columns, so the last three letters
  // are left out.
  const auto lines = page("LONG", "AAAAAAAAAAAAAA1AAA");
  ASSERT_EQ(lines.size(), 53u);
  for (size_t l = 24; l <= 30; ++l) EXPECT_LE(lines[l - 1].size(), 131u);
  EXPECT_EQ(lines[19], " ") << "no box when it would start left of the page";
}

TEST_F(FrontPage, OnThePrintUnitThePageGoesThroughTheFrameworkLine) {
  batch();
  ASSERT_EQ(recio::open_unit(45, "log.txt", {recio::FileStatus::Replace}), 0);
  int in = 5, pr = 45;
  // Unit 45 has to be stored as the print unit before the page is written, since that is what
  // sends the page the other way; the count of 53 lines has to stay the same.
  SETGET_UNITS(1, in, pr);
  WRITE_FRONT_PAGE(45, kName, kTitle, "4.0-02", "", "", "09-MAR-2023", "LONG", {});
  recio::close_unit(45);
  EXPECT_EQ(file_lines("log.txt").size(), 53u);
}

}  // namespace
