// The SN library file: the curves each group gives, the listing and summary, and every fault
// of a library file with its messages.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/sn_curve_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

using Lines = std::vector<std::string>;

// Runs the reader on library text written to a file and looks at what it leaves in the global
// SN_CURVE_DATA. A read adds its curves after those already there, so a test that reads several
// texts and looks at curve 1 has to reset the data between them.
class SnLibraryTest : public FatigueTest {
 protected:
  // A warning switch of 1 reads the text as a separate library file, where an unknown line is
  // warned of and rejected; 0 reads it as part of the main input, where such lines are passed
  // over. The print switch is off by default, so that printed text holds messages only.
  int read(const std::string& text, int warning_switch = 1, int print_switch = 0) {
    write("lib.dat", text);
    std::string name = "lib.dat";
    // A start value that no test expects shows up a return path that leaves the status unset.
    int status = 99;
    READ_SN_LIBRARY(12, kPrint, warning_switch, name, print_switch, status);
    // The name is passed as a variable the reader could change, so each read also checks that it
    // comes back as it was.
    EXPECT_EQ(name, "lib.dat");
    return status;
  }
  // Copies the used part of a curve's row, three floats for each counted segment; the curve number
  // starts at 1. The length of the result therefore checks the segment count as well, and tests
  // assert it before they index.
  static std::vector<float> table(int curve) {
    const SnCurveData& sn = SN_CURVE_DATA;
    const auto& t = sn.SN_SEGMENT_TABLE[static_cast<size_t>(curve - 1)];
    return {t.begin(), t.begin() + 3 * sn.SN_SEGMENT_COUNT[static_cast<size_t>(curve - 1)]};
  }
  static int cutoff(int curve) { return SN_CURVE_DATA.SN_CUTOFF_SWITCH[static_cast<size_t>(curve - 1)]; }
};

// The first group gives log10 a1, m1, the cycles at the knee and m2; the second gives a segment
// count, then log10 a1 and a slope with end cycles for each segment. A comment line, an indented
// identifier and a keyword in small letters are mixed in, and the last pair ends at 1.0E13 cycles,
// which marks a cut-off.
const std::string kTwoGroups =
    "** SN curves\n"
    "FATIGUE CAPACITY DATA\n"
    "  DNV-D-air\n"
    "12.164 3.0 1.0E7 5.0\n"
    "0 0\n"
    "general sn fatigue curve\n"
    "wire-3seg\n"
    "3\n"
    "13.0 3.0 2.0E6 4.0 1.0E8 6.0 1.0E13\n"
    "25.0 0.25\n"
    "END\n";

TEST_F(SnLibraryTest, TheGroupsBecomeCurvesInFileOrder) {
  ASSERT_EQ(read(kTwoGroups), 0);
  const SnCurveData& sn = SN_CURVE_DATA;
  ASSERT_EQ(sn.SN_CURVE_COUNT, 2);
  // Identifiers are stored without their leading blanks and filled to 80 characters: 9 of text and
  // 71 blanks.
  EXPECT_EQ(sn.SN_CURVE_ID[0], "DNV-D-air" + std::string(71, ' '));
  EXPECT_EQ(sn.SN_CURVE_ID[1], "wire-3seg" + std::string(71, ' '));
  // Bi-linear: Sn = (a1 / 1.0E7)^(1/3) and a2 = 1.0E7 Sn^5.
  const double a1 = std::pow(10.0, 12.164), sn1 = std::cbrt(a1 / 1e7);
  const std::vector<float> bi = table(1);
  ASSERT_EQ(bi.size(), 6u);
  EXPECT_NEAR(bi[0], a1, 1e-5 * a1);
  EXPECT_EQ(bi[1], 3.0f);
  EXPECT_NEAR(bi[2], sn1, 1e-5 * sn1);
  // The tolerance is wider than for the knee itself, since a relative error in Sn grows about five
  // times in its fifth power.
  EXPECT_NEAR(bi[3], 1e7 * std::pow(sn1, 5), 1e-4 * 1e7 * std::pow(sn1, 5));
  EXPECT_EQ(bi[4], 5.0f);
  EXPECT_EQ(bi[5], 0.0f);
  EXPECT_EQ(cutoff(1), 0);
  EXPECT_EQ(sn.SN_THICKNESS_SWITCH[0], 0);
  // Without a correction the reference is stored as 1, not as the 0 on the line.
  EXPECT_EQ(sn.SN_THICKNESS_TREF[0], 1.0f);
  // Three segments ending in a cut-off marker (1.0E13 cycles): each limit where the segment
  // gives its N, the next intercept continuous there.
  const std::vector<float> g = table(2);
  ASSERT_EQ(g.size(), 9u);
  // Each knee needs the intercept found at the one before, so the order matters: s1 is about
  // 171.0, which gives a2 of about 1.71E15, then s2 is about 64.3 and a3 about 7.07E18.
  const double s1 = std::cbrt(1e13 / 2e6), a2 = 2e6 * std::pow(s1, 4.0);
  const double s2 = std::pow(a2 / 1e8, 0.25), a3 = 1e8 * std::pow(s2, 6.0);
  EXPECT_NEAR(g[2], s1, 1e-5 * s1);
  EXPECT_NEAR(g[3], a2, 1e-5 * a2);
  EXPECT_NEAR(g[5], s2, 1e-5 * s2);
  EXPECT_NEAR(g[6], a3, 1e-4 * a3);
  // The marker's 1.0E13 cycles are not turned into a stress range: the last limit is stored as 0
  // and the cut-off switch carries the meaning.
  EXPECT_EQ(g[8], 0.0f);
  EXPECT_EQ(cutoff(2), 1);
  EXPECT_EQ(sn.SN_THICKNESS_SWITCH[1], 1);
  EXPECT_EQ(sn.SN_THICKNESS_TREF[1], 25.0f);
  EXPECT_EQ(sn.SN_THICKNESS_EXPONENT[1], 0.25f);
  EXPECT_EQ(printed_text(), "");  // no summary without the print switch
}

TEST_F(SnLibraryTest, TheCurveTypesOfTheTwoGroups) {
  struct Case {
    const char* name;
    std::string group;
    std::vector<float> table;  // expected (a, m, S) triples; 0 where not checked
    int cutoff;
  };
  const float s = 46.4158897f;  // (1.0E12 / 1.0E7)^(1/3)
  // In the first group type the zeros choose the curve: no cycles gives a linear curve even with
  // an m2 of 5, cycles with an m2 of 0 give a cut-off at the knee, and both give two segments. In
  // a general curve a last pair with 1.0E13 cycles or a slope of 1 is a marker: it still counts as
  // a segment, with its intercept worked out, as 1.0E7 times 46.4159 = 4.64159E8 for slope 1. A
  // last pair that is no marker leaves the switch at 0.
  const std::vector<Case> cases = {
      {"linear", "FATIGUE CAPACITY DATA\nc\n12.0 3 0 5\n0 0\n", {1e12f, 3, 0}, 0},
      {"linear with cut-off", "FATIGUE CAPACITY DATA\nc\n12.0 3 1.0E7 0\n0 0\n", {1e12f, 3, s}, 1},
      {"bi-linear", "FATIGUE CAPACITY DATA\nc\n12.0 3 1.0E7 5\n0 0\n",
       {1e12f, 3, s, 2.15443469e15f, 5, 0}, 0},
      {"general, marker last", "GENERAL SN FATIGUE CURVE\nc\n2\n12.0 3 1.0E7 5 1.0E13\n0 0\n",
       {1e12f, 3, s, 2.15443469e15f, 5, 0}, 1},
      {"general, slope 1 is a marker", "GENERAL SN FATIGUE CURVE\nc\n2\n12.0 3 1.0E7 1 1.0E9\n0 0\n",
       {1e12f, 3, s, 4.64158883e8f, 1, 0}, 1},
      {"general, ordinary last pair", "GENERAL SN FATIGUE CURVE\nc\n1\n12.0 3 1.0E7\n0 0\n",
       {1e12f, 3, s}, 0},
      {"general, only a marker", "GENERAL SN FATIGUE CURVE\nc\n1\n12.0 3 1.0E13\n0 0\n",
       {1e12f, 3, 0}, 1},
      // The last segment of several has no lower limit in use: no cycles there is no fault,
      // and its limit is stored as 0, not as the range of no cycles.
      {"general, no cycles at the end of the last segment",
       "GENERAL SN FATIGUE CURVE\nc\n2\n12.0 3 1.0E7 5 0\n0 0\n",
       {1e12f, 3, s, 2.15443469e15f, 5, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset the second case's curve would be number 2, and the checks on curve 1 would
    // look at the first case again.
    RESET_SN_CURVE_DATA();
    ASSERT_EQ(read(c.group + "END\n"), 0);
    const std::vector<float> t = table(1);
    ASSERT_EQ(t.size(), c.table.size());
    // The tolerance is relative, so an expected 0 allows no deviation at all: the stored limit has
    // to be exactly 0.
    for (size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], c.table[i], 1e-5 * c.table[i]) << i;
    EXPECT_EQ(cutoff(1), c.cutoff);
  }
}

TEST_F(SnLibraryTest, ThicknessCorrectionNeedsBothValuesPositive) {
  // A reference of 25 with an exponent of 0 has no effect on damage, so it is stored like "0 0":
  // switch 0, reference 1 and exponent 0, with the 25 dropped. The opposite case, an exponent
  // without a reference, is an error and is tested with the faults below.
  for (const auto& [line, on, tref, k] :
       {std::tuple{"25 0", 0, 1.0f, 0.0f}, {"0 0", 0, 1.0f, 0.0f}, {"25 0.25", 1, 25.0f, 0.25f}}) {
    SCOPED_TRACE(line);
    RESET_SN_CURVE_DATA();
    ASSERT_EQ(read(std::string("FATIGUE CAPACITY DATA\nc\n12 3 0 0\n") + line + "\nEND\n"), 0);
    EXPECT_EQ(SN_CURVE_DATA.SN_THICKNESS_SWITCH[0], on);
    EXPECT_EQ(SN_CURVE_DATA.SN_THICKNESS_TREF[0], tref);
    EXPECT_EQ(SN_CURVE_DATA.SN_THICKNESS_EXPONENT[0], k);
  }
}

TEST_F(SnLibraryTest, LinesOfAGroup) {
  // A comment between the identifier and the values is passed over; the identifier keeps its
  // letter case; an identifier longer than 80 characters is cut.
  ASSERT_EQ(read("FATIGUE CAPACITY DATA\n" + std::string(85, 'X') +
                 "\n! values follow\n12 3 0 0\n0 0\nFATIGUE CAPACITY DATA\nMixed Case\n12 3 0 0\n0 0\nEND\n"),
            0);
  // All 80 places are filled by the cut identifier, so there is no blank at its end.
  EXPECT_EQ(SN_CURVE_DATA.SN_CURVE_ID[0], std::string(80, 'X'));
  EXPECT_EQ(SN_CURVE_DATA.SN_CURVE_ID[1].substr(0, 11), "Mixed Case ");
  // A general curve line is read whole, past column 80 (20 segments need 248 columns).
  RESET_SN_CURVE_DATA();
  // The end cycles rise from 1.0E7 to 19.0E7, as the reader demands of successive segments, and
  // the 20th pair is the marker of 1.0E13. That marker stands at the very end of the line, so a
  // line cut short would lose segments and the cut-off switch with them.
  std::string values = "12.0";
  for (int i = 1; i <= 20; ++i)
    values += " 3.000000000000 " + (i == 20 ? std::string("1.0E13") : std::to_string(i) + ".0E7");
  ASSERT_EQ(read("GENERAL SN FATIGUE CURVE\nlong\n20\n" + values + "\n0 0\nEND\n"), 0);
  EXPECT_EQ(SN_CURVE_DATA.SN_SEGMENT_COUNT[0], 20);
  EXPECT_EQ(cutoff(1), 1);
}

// Text beyond the values of a line is warned of at the line and passed over: the read's status
// is 1, its curve that of the line without it.
TEST_F(SnLibraryTest, TextBeyondALinesValuesIsWarnedOf) {
  // The thickness line holds one value too many: "25 0.2 " fills columns 1 to 7, so the extra 9
  // stands in column 8, which the message names.
  ASSERT_EQ(read("FATIGUE CAPACITY DATA\nc\n12 3 0 0\n25 0.2 9\nEND\n"), 1);
  EXPECT_EQ(SN_CURVE_DATA.SN_THICKNESS_TREF[0], 25.0f);
  EXPECT_EQ(SN_CURVE_DATA.SN_THICKNESS_EXPONENT[0], 0.2f);
  // Looks for these lines as a run within the output, so other text around the warning does not
  // matter.
  EXPECT_TRUE(has_block(printed(), {"     ** Warning in READ_SN_LIBRARY **", "     Value not used",
                                    "     File name.....: lib.dat", "     Line number...:     4",
                                    "     The text 9 from column 8 on is not used: the line gives "
                                    "more than the 2 values read"}))
      << printed_text();
}

TEST_F(SnLibraryTest, SeparateFilesTakeTheFolderTheMainInputDoesNot) {
  // Folder and file name are both filled with blanks to 200 characters, so the reader has to trim
  // them before it joins them to a path.
  FOLDER_PATH = "sub" + std::string(197, ' ');
  write("sub/lib.dat", "FATIGUE CAPACITY DATA\nin folder\n12 3 0 0\n0 0\nEND\n");
  // The same file name in both places, with a different identifier in each: the curve read tells
  // which file was opened.
  write("lib.dat", "FATIGUE CAPACITY DATA\nhere\n12 3 0 0\n0 0\nEND\n");
  std::string name = "lib.dat" + std::string(193, ' ');
  int status = 99;
  READ_SN_LIBRARY(12, kPrint, 1, name, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(SN_CURVE_DATA.SN_CURVE_ID[0].substr(0, 10), "in folder ");
  // Only the warning switch differs from the first read, and now the folder is left out. The data
  // is not reset in between, so this curve is stored behind the first, at index 1.
  READ_SN_LIBRARY(12, kPrint, 0, name, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(SN_CURVE_DATA.SN_CURVE_ID[1].substr(0, 5), "here ");
}

TEST_F(SnLibraryTest, InTheMainInputOtherLinesArePassedOverSilently) {
  // The other lines include one that shares its first word with a keyword, a bare name and blank
  // lines. With the warning switch at 0 they cost neither a message nor the status, and the group
  // after them is read as usual.
  ASSERT_EQ(read("FATIGUE ANALYSIS\n\nlib\n\nFATIGUE CAPACITY DATA\nc\n12 3 0 0\n0 0\nEND\nX\n",
                 0),
            0);
  EXPECT_EQ(SN_CURVE_DATA.SN_CURVE_COUNT, 1);
  EXPECT_EQ(printed_text(), "");
}

TEST_F(SnLibraryTest, UnknownLinesAreWarnedAndRejectAtEnd) {
  // A keyword with more text on its line, and a blank line, are not keywords.
  EXPECT_EQ(read("FATIGUE CAPACITY DATA 2\n\n  fatigue capacity data\nc\n12 3 0 0\n0 0\nEND\n"), -1);
  EXPECT_EQ(SN_CURVE_DATA.SN_CURVE_COUNT, 1);
  const std::string id = "FATIGUE CAPACITY DATA 2";
  // Each unknown line gets its own warning with the text filled to 80 characters, and the blank
  // line is marked as such, since its text alone would show nothing. The closing error then
  // gathers the line numbers of both.
  EXPECT_EQ(printed(),
            (Lines{"", "     ** Warning in READ_SN_LIBRARY **",
                   "     Unknown data group identifier : " + id + std::string(80 - id.size(), ' '),
                   "     File name.....: lib.dat", "     Line number...:     1", "",
                   "     ** Warning in READ_SN_LIBRARY **",
                   "     Unknown data group identifier : " + std::string(80, ' '),
                   "     File name.....: lib.dat", "     Line number...:     2 (a blank line)", "",
                   "     ** Error in READ_SN_LIBRARY **", "     File name.....: lib.dat",
                   "     Lines with an unknown data group identifier: 1, 2"}));
}

TEST_F(SnLibraryTest, FaultsOfTheFileAreReadErrorsAtTheirLine) {
  struct Case {
    const char* name;
    std::string text;
    int line;       // line of the read error
    Lines before;   // the lines before the library's read-error block
  };
  const Lines curve_heading = {"", "     ** Error in Routine READ_SN_CURVE **"};
  // Puts the curve reader's heading before the messages of a case. The heading is copied, so the
  // next case starts from it unchanged.
  auto with = [&](Lines extra) {
    Lines l = curve_heading;
    l.insert(l.end(), extra.begin(), extra.end());
    return l;
  };
  std::string hundred;
  for (int i = 0; i < 100; ++i)
    hundred += "FATIGUE CAPACITY DATA\nc" + std::to_string(i) + "\n12 3 0 0\n0 0\n";
  const std::vector<Case> cases = {
      {"no END", "FATIGUE CAPACITY DATA\nc\n12 3 0 0\n0 0\n", 5,
       {"", "     ** Error in routine RECOLIN **", "     End of file detected",
        "     File name.....: lib.dat", "     Line number...:     5"}},
      {"end inside a group", "FATIGUE CAPACITY DATA\nc\n12 3 0 0\n", 4,
       {"", "     ** Error in routine RECOLIN **", "     End of file detected",
        "     File name.....: lib.dat", "     Line number...:     4", "",
        "     ** Error in Routine READ_SN_CURVE **"}},
      {"not a number", "FATIGUE CAPACITY DATA\nc\n12 three 0 0\n0 0\nEND\n", 3,
       with({"     The value three cannot be read as a number"})},
      {"short value line", "FATIGUE CAPACITY DATA\nc\n12 3 1.0E7\n0 0\nEND\n", 3,
       with({"     The line gives 3 values; 4 are needed: the slope m2 is missing"})},
      {"blank value line", "FATIGUE CAPACITY DATA\nc\n\n12 3 0 0\n0 0\nEND\n", 3,
       with({"     The line is blank; it must give the log10 a1"})},
      {"short thickness line", "FATIGUE CAPACITY DATA\nc\n12 3 0 0\n25\nEND\n", 4,
       with({"     The line gives 1 value; 2 are needed: the thickness exponent is missing"})},
      {"no segments", "GENERAL SN FATIGUE CURVE\nc\n0\n12 3 1E7\n0 0\nEND\n", 3,
       with({"     GENERAL SN FATIGUE CURVE,Input error, KSN=    0",
             "     The number of segments must be 1 to 20; the line gives 0"})},
      {"21 segments", "GENERAL SN FATIGUE CURVE\nc\n21\n12 3 1E7\n0 0\nEND\n", 3,
       with({"     GENERAL SN FATIGUE CURVE,Input error, KSN=   21",
             "     The number of segments must be 1 to 20; the line gives 21"})},
      {"segment count not an integer", "GENERAL SN FATIGUE CURVE\nc\n2.5\n12 3 1E7\n0 0\nEND\n", 3,
       with({"     The value 2.5 cannot be read as an integer"})},
      {"marker before the last pair", "GENERAL SN FATIGUE CURVE\nc\n2\n12 3 1E13 5 1E14\n0 0\nEND\n",
       4, with({"     Only the last pair of a curve may end it in a cut-off"})},
      {"too few pairs", "GENERAL SN FATIGUE CURVE\nc\n3\n12 3 1E7 5 1E13\n0 0\nEND\n", 4,
       with({"     The line gives 5 values; 7 are needed: the slope of segment 3 is missing"})},
      // log10 of the cycles: a knee at no cycles (or a negative number) has no stress range.
      {"no cycles at a knee", "GENERAL SN FATIGUE CURVE\nc\n2\n12 3 0 5 1E13\n0 0\nEND\n", 4,
       with({"     The cycles where a segment ends must be above 0; the line gives 0 for segment 1"})},
      {"negative cycles at a knee",
       "GENERAL SN FATIGUE CURVE\nc\n3\n12 3 1E7 4 -1E8 5 1E13\n0 0\nEND\n", 4,
       with({"     The cycles where a segment ends must be above 0; the line gives -1e+08 for "
             "segment 2"})},
      {"cycles that turn back at a knee",
       "GENERAL SN FATIGUE CURVE\nc\n3\n12 3 1E7 4 1E6 5 1E13\n0 0\nEND\n", 4,
       with({"     The cycles where the segments end must increase; 1e+06 follows 1e+07"})},
      {"no cycles at the limit of a single segment",
       "GENERAL SN FATIGUE CURVE\nc\n1\n12 3 0\n0 0\nEND\n", 4,
       with({"     The cycles where a segment ends must be above 0; the line gives 0 for segment 1"})},
      {"slope 0 with a change of slope", "FATIGUE CAPACITY DATA\nc\n12 0 1.0E7 5\n0 0\nEND\n", 3,
       with({"     The slope m1 must be above 0; the line gives 0"})},
      {"a thickness exponent without a reference", "FATIGUE CAPACITY DATA\nc\n12 3 0 0\n0 0.25\nEND\n",
       4, with({"     The reference thickness must be above 0 for a thickness exponent above 0 (0 "
                "0 for no correction); the line gives 0 and 0.25"})},
      {"an intercept that is NaN", "FATIGUE CAPACITY DATA\nc\nNaN 3 0 0\n0 0\nEND\n", 3,
       with({"     The value NaN is not a finite number"})},
      {"an infinite reference thickness", "FATIGUE CAPACITY DATA\nc\n12 3 0 0\nInf 0.2\nEND\n", 4,
       with({"     The value Inf is not a finite number"})},
      {"cycles beyond the range of a real", "GENERAL SN FATIGUE CURVE\nc\n1\n12 3 1e999\n0 0\nEND\n", 4,
       with({"     The value 1e999 is beyond the range of the number it is read into"})},
      {"a slope that puts the change of slope beyond the reals",
       "FATIGUE CAPACITY DATA\nc\n12.164 1e-45 1.0E7 5.0\n0 0\nEND\n", 3,
       with({"     The curve's segments give values beyond the range of a real number"})},
      {"an intercept 10**log(a) that underflows to 0",
       "FATIGUE CAPACITY DATA\nc\n-1E38 3 0 0\n0 0\nEND\n", 3,
       with({"     The curve's segments give values beyond the range of a real number"})},
      // A value beyond the pairs of a general curve is refused, not warned of first.
      {"values beyond the pairs",
       "GENERAL SN FATIGUE CURVE\nc\n2\n12 3 1E7 5 1E13 6 1E14\n0 0\nEND\n", 4, with({"     The line gives more values than log10 a1 and the 2 pairs of the segments"})},
      {"a thickness exponent with a letter after it",
       "FATIGUE CAPACITY DATA\nc\n12 3 0 0\n25 0.2x\nEND\n", 4,
       with({"     The value 0.2x cannot be read as a number"})},
      // A keyword is never an identifier or values: the error names it and its group.
      {"a keyword where the identifier stands", "FATIGUE CAPACITY DATA\nEND\n12 3 0 0\n0 0\nEND\n",
       2, with({"     The line is the keyword END, where FATIGUE CAPACITY DATA (line 1) expects the "
                "curve identifier"})},
      {"a keyword where a general curve's values stand",
       "GENERAL SN FATIGUE CURVE\nc\n1\nFATIGUE CAPACITY DATA\n0 0\nEND\n", 4,
       with({"     The line is the keyword FATIGUE CAPACITY DATA, where GENERAL SN FATIGUE "
             "CURVE (line 1) expects log10 a1 and the slope and cycles of each segment"})},
      {"101st curve", hundred + "FATIGUE CAPACITY DATA\nc\n12 3 0 0\n0 0\nEND\n", 401,
       with({"     Maximum number of SN curves exceeded",
             "     Maximum number of SN curves ...........: 100"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RESET_SN_CURVE_DATA();
    // Output builds up over the cases, so each one remembers where its own lines begin.
    const size_t printed_before = printed().size();
    EXPECT_EQ(read(c.text), -1);
    Lines expected = c.before;
    char line[8];
    // The number is set right-aligned in five places, as the message has it: 3 becomes four blanks
    // and a 3.
    std::snprintf(line, sizeof line, "%5d", c.line);
    // Every fault ends in this same block, whatever was printed before it, so the cases give only
    // their own lines.
    expected.insert(expected.end(), {"", "     ** Error in READ_SN_LIBRARY **",
                                     "     File name.....: lib.dat",
                                     std::string("     Read error in line ") + line +
                                         " on SN library file"});
    const Lines all = printed();
    // Comparing the whole remainder also catches a message too many, such as a warning printed
    // before the error.
    EXPECT_EQ(Lines(all.begin() + static_cast<long>(printed_before), all.end()), expected);
  }
  // The curves before a faulty group stay; the faulty one is not counted.
  EXPECT_EQ(SN_CURVE_DATA.SN_CURVE_COUNT, 100);
}

TEST_F(SnLibraryTest, AFileThatCannotBeOpened) {
  // The fixture's read is not used here because it would create the file. The status starts at 0,
  // so the -1 has to come from the call.
  std::string name = "missing.dat";
  int status = 0;
  READ_SN_LIBRARY(12, kPrint, 1, name, 0, status);
  EXPECT_EQ(status, -1);
  // The reason is the system's own text for a missing file. No folder is set in this test, so the
  // folder named is the current directory.
  EXPECT_EQ(printed(), (Lines{"", "     ** Error in READ_SN_LIBRARY **",
                              "     Open error of SN library file",
                              "     File name.....: missing.dat",
                              "     System reason.: No such file or directory",
                              "     Folder searched: " + std::filesystem::current_path().string() +
                                  " (the run's folder)"}));
}

}  // namespace
