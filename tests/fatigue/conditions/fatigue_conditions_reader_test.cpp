// The short-term fatigue conditions: groups, modes, H-T lines and uncertainty settings, the
// normalised weights and their table, and the faults of a conditions file.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../support/fake_system_services.hpp"
#include "../fatigue_test_fixture.hpp"
#include "data/fatigue/fatigue_condition_data.hpp"
#include "fatigue/fatigue_analyses.hpp"
#include "framework/settings/progress_flag.hpp"
#include "framework/settings/run_settings.hpp"

namespace {

using Lines = std::vector<std::string>;

// Takes the left operand by value, so the shared constants stay unchanged while an expected
// listing is chained together: head, table rows, then tail.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Eight lines, the last of them a single blank and not an empty string. The test of the most
// conditions uses this size to find a row by its index.
const Lines kTableHead = {"",
                          "",
                          "     Short-term fatigue load conditions",
                          "     -----------------------------------",
                          "",
                          "     Condition    Short-term   Generic file name",
                          "     number      probability ",
                          " "};

// The caller gives the sum as printed, with its leading and trailing blanks. It is the sum of the
// weights as read, before normalisation: 1, 1 and 2 give 4.00000 although the table beside it
// shows 0.25, 0.25 and 0.5.
Lines table_tail(const std::string& sum) {
  return {"", "     Sum of input condition weight factors..: " + sum, ""};
}

// Pads a text to the 200 characters in which shorter names are held and echoed. The text must not
// be longer than that: 200 less its size is unsigned and would wrap to a huge count of blanks.
std::string name200(const std::string& s) { return s + std::string(200 - s.size(), ' '); }

// Each test writes a conditions file into the fixture's working folder, runs the reader on it and
// checks the returned status, the condition data and the printed lines. The run state is reset
// between tests but not between two reads of one test, and the print capture keeps growing, so
// loops over cases have to tell the output of one read from that of the next.
class ConditionsTest : public FatigueTest {
 protected:
  // Writes the text as cond.inp, replacing that of an earlier call, and returns the reader's
  // status: 0 for a plain read, 1 after warnings, -1 after an error. An ifile of 1 reads the text
  // as a conditions file of its own, 0 as the main input.
  int read(const std::string& text, int ifile = 1) {
    write("cond.inp", text);
    // The 8 characters of the name and 192 blanks make the 200 of a fixed-width file name.
    std::string name = "cond.inp" + std::string(192, ' ');
    // A value the tests never expect as a status, so a reader that returned without setting it
    // would be noticed.
    int ierr = 99;
    READ_FATIGUE_CONDITIONS(12, kPrint, name, ifile, kScreen, ierr);
    // The unit may stay open only after an error; a read that succeeds or merely warns has to
    // close it. This is an EXPECT because the ASSERT macros cannot be used in a function that
    // returns a value.
    EXPECT_FALSE(recio::unit_is_open(12) && ierr >= 0);
    return ierr;
  }
  // A live view of the global data, so it shows the latest read. In the loops whose variable is
  // also named c, that variable hides this method.
  static const FatigueConditionData& c() { return FATIGUE_CONDITION_DATA; }
  // The lines printed after the first `from`.
  Lines printed_from(size_t from) const {
    // Taking the number of lines before a read and passing it here gives what that read printed.
    // The limit to the size yields an empty list, not an iterator beyond the end, when nothing was
    // added.
    const Lines all = printed();
    return Lines(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
  }
};

TEST_F(ConditionsTest, WeightsAreNormalisedAndTabled) {
  // The weights 1.0, 1 and 2 add up to 4 and are divided by it. The second name shows that leading
  // blanks are dropped while its case and inner blank are kept.
  ASSERT_EQ(read("SHORT TERM CONDITIONS\n1\nsea_1\n1.0\n  Sea 2\n2\nsea_3\n"
                 "END SHORT TERM CONDITIONS\nEND\n"),
            0);
  ASSERT_EQ(c().NCOND, 3);
  // These quotients are exact in binary, so floats can be compared for equality. The extra
  // parentheses are needed because the preprocessor would split the macro's arguments at the
  // commas inside the braces.
  EXPECT_EQ(c().CONDITION_WEIGHT, (std::vector<float>{0.25f, 0.25f, 0.5f}));
  // With no mode keyword in the file, the conditions get mode 1, the same as after ANALYSE SHORT
  // TERM FATIGUE DAMAGE.
  EXPECT_EQ(c().CONDITION_MODE, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(c().CONDITION_NAME[1], name200("Sea 2"));
  EXPECT_EQ(printed(), (kTableHead +
                           Lines{"         1         0.2500      sea_1",
                                 "         2         0.2500      Sea 2",
                                 "         3         0.5000      sea_3"} +
                           table_tail(" 4.00000    ")));
}

TEST_F(ConditionsTest, WithoutNormalisation) {
  // The keyword is given in lower case and still recognised. The weights then stay 1, 1 and 2, and
  // the line of their sum is printed all the same.
  ASSERT_EQ(read("no probability normalization\nSHORT TERM CONDITIONS\n1\na\n1\nb\n2\nc\n"
                 "END SHORT TERM CONDITIONS\nEND\n"),
            0);
  EXPECT_EQ(c().CONDITION_WEIGHT, (std::vector<float>{1.0f, 1.0f, 2.0f}));
  EXPECT_EQ(printed().back(), "");
  EXPECT_EQ(printed()[printed().size() - 2],
            "     Sum of input condition weight factors..:  4.00000    ");
}

// The analysis has nothing to weigh: a file that gives no condition is a read error of its
// "END", a misspelt group keyword included (its lines warned of before).
TEST_F(ConditionsTest, AFileWithoutAConditionIsAReadErrorAtItsEnd) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"END\n", "1"},
      {"SHORT TERM CONDITION\n0.5\nsea_1\nEND SHORT TERM CONDITIONS\nEND\n", "5"},
      {"UNCERTAINTY ASSESSMENT\n10 3\nEND\n", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const size_t from = printed().size();
    EXPECT_EQ(read(c.text), -1);
    // A search for the block and not a comparison of the whole output, since the misspelt group
    // prints its warnings first.
    EXPECT_TRUE(has_block(printed_from(from),
                          {"     ** Error in routine READ_FATIGUE_CONDITIONS **",
                           "     File name.....: cond.inp",
                           std::string("     Read error in line     ") + c.line + " on input file",
                           "     The file gives no short-term fatigue condition: none stands in a "
                           "group SHORT TERM CONDITIONS before END"}))
        << printed_text();
  }
}

TEST_F(ConditionsTest, ModesGroupsAndHtLines) {
  // After H-T data a condition takes three lines: height and period, probability, name. The pair
  // may be separated by a blank or a comma, as in "3.5, 9". A mode keyword holds for the groups
  // that follow it, and conditions of several groups are numbered on: two of mode 0, then a third
  // of mode 1.
  ASSERT_EQ(read("  H-T data\nREAD SHORT TERM CONDITIONS\nSHORT TERM CONDITIONS\n"
                 "2.5 8.0\n0.5\nsea_1\n3.5, 9\n0.25\nsea_2\nEND SHORT TERM CONDITIONS\n"
                 "ANALYSE SHORT TERM FATIGUE DAMAGE\nSHORT TERM CONDITIONS\n4.5 10\n0\nsea_3\n"
                 "END SHORT TERM CONDITIONS\nEND\n"),
            0);
  ASSERT_EQ(c().NCOND, 3);
  EXPECT_EQ(c().HT_DATA_SWITCH, 1);
  EXPECT_EQ(c().CONDITION_MODE, (std::vector<int>{0, 0, 1}));
  EXPECT_EQ(c().CONDITION_H, (std::vector<float>{2.5f, 3.5f, 4.5f}));
  EXPECT_EQ(c().CONDITION_T, (std::vector<float>{8.0f, 9.0f, 10.0f}));
  // The sum is 0.75. The quotients have no exact float, so the expected values are formed by the
  // same division. A single weight of 0 is accepted as long as the sum stays above 0.
  EXPECT_EQ(c().CONDITION_WEIGHT, (std::vector<float>{0.5f / 0.75f, 0.25f / 0.75f, 0.0f}));
}

TEST_F(ConditionsTest, ContourLinesAndUncertaintySettings) {
  UnitCapture standard_output(6);
  // The contour names follow their count in pairs, A then B for each contour line, so the third
  // name is A[1]. An uncertainty line holds the count first, then the seed offset (short term) or
  // the seed (long term).
  ASSERT_EQ(read("H-T CONTOUR LINES\n2\nline A1\nline B1\nline a2\nline b2\n"
                 "SHORT TERM UNCERTAINTY ASSESSMENT\n100 7\nLONG TERM UNCERTAINTY ASSESSMENT\n"
                 "500 12345\n" "SHORT TERM CONDITIONS\n1\nsea\nEND SHORT TERM CONDITIONS\n" "END\n"),
            0);
  EXPECT_EQ(c().HT_CONTOUR_COUNT, 2);
  EXPECT_EQ(c().HT_CONTOUR_LINE_A[1], name200("line a2"));
  EXPECT_EQ(c().HT_CONTOUR_LINE_B[0], name200("line B1"));
  EXPECT_EQ(c().SHORT_TERM_UNCERTAINTY_SWITCH, 1);
  EXPECT_EQ(c().ST_RESAMPLE_COUNT, 100);
  EXPECT_EQ(c().ST_SEED_OFFSET, 7);
  EXPECT_EQ(c().IUALT, 1);
  EXPECT_EQ(c().LT_SAMPLE_COUNT, 500);
  EXPECT_EQ(c().LT_RANDOM_SEED, 12345);
}

// On the reader's screen unit, not the program's.
TEST_F(ConditionsTest, TheLongTermUncertaintyLineGoesToTheScreenInBatchToo) {
  // The flag of a batch run; the interactive test sets it to 1. The screen has to be captured
  // before the read, because screen() reads from that capture.
  PROGRESS_FLAG = 0;
  capture_screen();
  UnitCapture standard_output(6);
  // The keyword without LONG TERM in front selects the long-term assessment too, as the IUALT line
  // shows.
  ASSERT_EQ(read("UNCERTAINTY ASSESSMENT\n10 3\n" "SHORT TERM CONDITIONS\n1\nsea\nEND SHORT TERM CONDITIONS\n" "END\n"), 0);
  EXPECT_EQ(screen(), Lines{" IUALT=           1"});
  EXPECT_EQ(standard_output.text(), "");
}

// A line that leaves out a value (a blank line in place of a condition's probability, an H-T
// line without its period, an uncertainty line without its seed) is a read error that names
// the value, where the reader once took a 0: no value of this file has a default.
TEST_F(ConditionsTest, AValueLeftOutIsAReadErrorNamingIt) {
  // The texts stop at the faulty line or its group; END is appended in the loop. Inside a group a
  // blank line is not skipped but taken as the value due there. In "100,," the empty fields
  // between the commas do not count as values, so one value is found.
  const struct {
    const char* text;
    const char* line;
    const char* detail;
  } cases[] = {
      {"SHORT TERM CONDITIONS\n0.5\nsea_1\n\nsea_2\nEND SHORT TERM CONDITIONS\n", "4",
       "The line is blank; it must give the probability of the condition"},
      {"H-T DATA\nSHORT TERM CONDITIONS\n\n0.5\nsea_1\nEND SHORT TERM CONDITIONS\n", "3",
       "The line is blank; it must give the wave height of the condition"},
      {"H-T DATA\nSHORT TERM CONDITIONS\n2.5\n0.5\nsea_1\nEND SHORT TERM CONDITIONS\n", "3",
       "The line gives 1 value; 2 are needed: the wave period of the condition is missing"},
      {"UNCERTAINTY ASSESSMENT\n100\n", "2",
       "The line gives 1 value; 2 are needed: the random seed is missing"},
      {"SHORT TERM UNCERTAINTY ASSESSMENT\n100,,\n", "2",
       "The line gives 1 value; 2 are needed: the seed offset is missing"},
      {"H-T CONTOUR LINES\n\n", "2", "The line is blank; it must give the number of contour lines"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(read(std::string(c.text) + "END\n"), -1);
    // Searches everything printed so far, earlier cases included. That is enough here because no
    // two cases share a detail line, so the block of an earlier case cannot satisfy a later one.
    EXPECT_TRUE(has_block(printed(), {"     ** Error in routine READ_FATIGUE_CONDITIONS **",
                                      "     File name.....: cond.inp",
                                      std::string("     Read error in line     ") + c.line + " on input file",
                                      std::string("     ") + c.detail}))
        << printed_text();
  }
}

// The lines are passed over, and the read ends at the warning level.
TEST_F(ConditionsTest, UnknownLinesOfAFileOfItsOwnAreWarned) {
  // A keyword has to match the whole line, so "SHORT TERM CONDITIONS 2" opens no group, and the
  // END line after it belongs to none and is unknown as well. The group that follows is read
  // normally, giving status 1 and not -1.
  ASSERT_EQ(read("SHORT TERM CONDITIONS 2\nEND SHORT TERM CONDITIONS\n\n" "SHORT TERM CONDITIONS\n1\nsea\nEND SHORT TERM CONDITIONS\n" "END\n"), 1);
  // The number is passed as printed, five wide, because a blank line has a note after it.
  const auto warning = [](const std::string& line, const std::string& number) {
    return Lines{"", "     ** Warning in routine READ_FATIGUE_CONDITIONS **",
                 "     Unkown data group Identifier: ", "     Specified identifier: " + name200(line),
                 "     File name.....: cond.inp", "     Line number...: " + number, ""};
  };
  // The warnings come out while the lines are read, the table after them.
  EXPECT_EQ(printed(), warning("SHORT TERM CONDITIONS 2", "    1") +
                           warning("END SHORT TERM CONDITIONS", "    2") +
                           warning("", "    3 (a blank line)") + kTableHead +
                           Lines{"         1          1.000      sea"} + table_tail(" 1.00000    "));
}

// "END" with a word beyond the 200 characters a line keeps is no "END": the warning shows the
// whole line as it was compared.
TEST_F(ConditionsTest, AnEndLineWithAWordBeyondTheKeptWidthIsEchoedWhole) {
  // The second word starts at character 205. A comparison of just the first 200 characters would
  // see END, stop there and fail for want of a condition. The echo is in capitals because the line
  // is compared that way.
  const std::string line = "End" + std::string(201, ' ') + "more";
  ASSERT_EQ(read(line + "\n" "SHORT TERM CONDITIONS\n1\nsea\nEND SHORT TERM CONDITIONS\n" "END\n"), 1);
  const Lines all = printed();
  // Stops the test before the iterator seven lines on could pass the end of a shorter listing.
  ASSERT_GE(all.size(), 7u);
  EXPECT_EQ(Lines(all.begin(), all.begin() + 7),
            (Lines{"", "     ** Warning in routine READ_FATIGUE_CONDITIONS **",
                   "     Unkown data group Identifier: ",
                   "     Specified identifier: END" + std::string(201, ' ') + "MORE",
                   "     File name.....: cond.inp", "     Line number...:     1", ""}));
}

TEST_F(ConditionsTest, TheMainInputIsReadToItsFirstEndWithoutWarnings) {
  // Nothing creates this folder, so a reader that put it in front of the name would fail to open
  // the file.
  FOLDER_PATH = "elsewhere" + std::string(191, ' ');  // not put in front of the main input
  // The same kinds of line that give warnings in a file of its own, unknown texts and a blank
  // line, are passed over silently here, hence status 0. The second group stands after the first
  // END and is not read, which leaves one condition.
  ASSERT_EQ(read("FATIGUE ANALYSIS\nfat.dat\nsn.dat\n\nSHORT TERM CONDITIONS\n1\nsea\n"
                 "END SHORT TERM CONDITIONS\nEND\nSHORT TERM CONDITIONS\n1\nmore\n"
                 "END SHORT TERM CONDITIONS\nEND\n",
                 0),
            0);
  EXPECT_EQ(c().NCOND, 1);
  EXPECT_EQ(printed(), (kTableHead + Lines{"         1          1.000      sea"} +
                           table_tail(" 1.00000    ")));
}

TEST_F(ConditionsTest, AFileOfItsOwnIsFoundInTheFolder) {
  FOLDER_PATH = "sub" + std::string(197, ' ');
  write("sub/cond.inp", "SHORT TERM CONDITIONS\n1\nin_sub\nEND SHORT TERM CONDITIONS\nEND\n");
  // The file written here into the run's folder holds END alone and would give -1. Status 0 with
  // one condition therefore shows that the file in "sub" was read.
  ASSERT_EQ(read("END\n"), 0);
  EXPECT_EQ(c().NCOND, 1);
}

TEST_F(ConditionsTest, LongNamesAreKeptWhole) {
  // Longer than the 200 characters to which shorter names are padded; such a name is kept without
  // cutting or padding. It is compared directly because name200 cannot take it.
  const std::string long_name(230, 'n');
  ASSERT_EQ(read("SHORT TERM CONDITIONS\n1\n" + long_name + "\nEND SHORT TERM CONDITIONS\nEND\n"), 0);
  EXPECT_EQ(c().CONDITION_NAME[0], long_name);
}

// The table prints condition numbers of five digits (10000 conditions) in full.
TEST_F(ConditionsTest, TheLastOfTheMostConditionsIsNumberedInFull) {
  std::string most = "SHORT TERM CONDITIONS\n";
  for (int i = 0; i < kMaxFatigueConditions; ++i) most += "1\nc\n";
  ASSERT_EQ(read(most + "END SHORT TERM CONDITIONS\nEND\n"), 0);
  const Lines p = printed();
  // 8 head lines, 10000 rows and 3 tail lines make 8011. The check also guards the two indexed
  // rows below.
  ASSERT_EQ(p.size(), kTableHead.size() + 10000 + 3);
  // Row index 9998 is condition 9999, and its weight is 1/10000. Numbers up to 9999 end in column
  // 10; 10000 takes one column more and shifts the rest of its row by one.
  EXPECT_EQ(p[kTableHead.size() + 9998], "      9999         0.1000E-03  c");
  EXPECT_EQ(p[kTableHead.size() + 9999], "      10000         0.1000E-03  c");
}

TEST_F(ConditionsTest, FaultsAreReadErrorsAtTheirLine) {
  std::string many = "SHORT TERM CONDITIONS\n";
  for (int i = 0; i < kMaxFatigueConditions + 1; ++i) many += "1\nc\n";
  struct Case {
    const char* name;
    std::string text;
    int line;
    Lines before;  // lines before the read-error block
    Lines after;   // its detail lines
  };
  // The line reader reports the end of the file itself, ahead of the block of the conditions
  // reader. Its number is one beyond the last line: a file of one line gives 2.
  const Lines eof = {"", "     ** Error in routine RECOLINE **", "     End of file detected",
                     "     File name.....: cond.inp"};
  const std::vector<Case> cases = {
      {"no END", "NO PROBABILITY NORMALIZATION\n", 2, eof + Lines{"     Line number...:     2"}, {}},
      {"END inside a group", "SHORT TERM CONDITIONS\nEND\nEND\n", 2, {},
       {"     The line is the keyword END, where SHORT TERM CONDITIONS (line 1) expects the "
        "probability of the condition"}},
      {"a keyword where a name stands", "SHORT TERM CONDITIONS\n0.5\nH-T DATA\n", 3, {},
       {"     The line is the keyword H-T DATA, where SHORT TERM CONDITIONS (line 1) expects the "
        "generic name of the condition"}},
      {"a keyword where a contour line's name stands",
       "H-T CONTOUR LINES\n1\nlower\nEND\n", 4, {},
       {"     The line is the keyword END, where H-T CONTOUR LINES (line 1) expects the names of "
        "contour line 1"}},
      {"weight not a number", "SHORT TERM CONDITIONS\n0.5x\nc\n", 2, {},
       {"     The value 0.5x cannot be read as a number"}},
      {"weight beyond the range of a real", "SHORT TERM CONDITIONS\n1e308\nc\n", 2, {},
       {"     The value 1e308 is beyond the range of the number it is read into"}},
      {"negative weight", "SHORT TERM CONDITIONS\n0.5\na\n-0.25\nb\n", 4, {},
       {"     The probability of the condition must be 0 or more; the line gives -0.25"}},
      {"negative weight after its H-T line", "H-T DATA\nSHORT TERM CONDITIONS\n2 6\n-1e-9\nc\n", 4,
       {}, {"     The probability of the condition must be 0 or more; the line gives -1e-09"}},
      {"wave height that is NaN", "H-T DATA\nSHORT TERM CONDITIONS\nNaN 7\n1\nc\n", 3, {},
       {"     The value NaN is not a finite number"}},
      {"H-T DATA after a condition", "SHORT TERM CONDITIONS\n1\nc\nEND SHORT TERM CONDITIONS\nH-T DATA\nEND\n",
       5, {}, {"     H-T DATA must come before the first condition"}},
      {"too many conditions", many, 2 * kMaxFatigueConditions + 2, {},
       {"     Maximum number of fatigue conditions exceeded",
        "     Maximum number of fatigue conditions .....: 10000"}},
      {"weights adding up to 0", "SHORT TERM CONDITIONS\n0\nc\n0\nd\nEND SHORT TERM CONDITIONS\nEND\n", 7,
       {}, {"     The probabilities of the conditions add up to 0; their sum must be above 0"}},
      {"contour count beyond its table", "H-T CONTOUR LINES\n11\n", 2, {},
       {"     The number of contour lines must be 0 to 10; the line gives 11"}},
      {"long-term seed 0", "UNCERTAINTY ASSESSMENT\n100 0\nEND\n", 2, {},
       {"     The random seed must be 1 to 2147332758; the line gives 0"}},
      {"long-term seed too large", "LONG TERM UNCERTAINTY ASSESSMENT\n100 2147332759\nEND\n", 2, {},
       {"     The random seed must be 1 to 2147332758; the line gives 2147332759"}},
      {"short-term seed offset negative", "SHORT TERM UNCERTAINTY ASSESSMENT\n100 -1\nEND\n", 2, {},
       {"     The seed offset must be 0 to 2147332658 (2147332758 less the number of resampled "
        "sets); the line gives -1"}},
      {"short-term seeds beyond the range", "SHORT TERM UNCERTAINTY ASSESSMENT\n100 2147332700\nEND\n", 2,
       {}, {"     The seed offset must be 0 to 2147332658 (2147332758 less the number of resampled "
            "sets); the line gives 2147332700"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const size_t from = printed().size();
    EXPECT_EQ(read(k.text), -1);
    // Room for the five columns of the printed line number and the terminator; the largest number
    // here, 20002, fills them.
    char line[6];
    std::snprintf(line, sizeof line, "%5d", k.line);
    // Compares all that this read printed, so an extra warning or a table after the error would
    // fail the case too.
    EXPECT_EQ(printed_from(from), (k.before + Lines{"", "     ** Error in routine READ_FATIGUE_CONDITIONS **",
                               "     File name.....: cond.inp",
                               std::string("     Read error in line ") + line + " on input file"} +
                  k.after));
  }
  // The conditions read before the fault stay.
  EXPECT_EQ(c().NCOND, 0);
  // The last case above held no condition and left a count of 0, though earlier cases had read
  // some: a read starts its count anew.
  const size_t from = printed().size();
  EXPECT_EQ(read(many), -1);
  (void)from;
  // The 10000 conditions accepted before the fault remain counted; the one too many is not added.
  EXPECT_EQ(c().NCOND, kMaxFatigueConditions);
}

// The resampling keeps a damage per sample: a count beyond the memory the run can hold (here
// 1 GB) is a read error of its line, one that fits is taken.
TEST_F(ConditionsTest, SampleCountsBeyondTheMemoryAreReadErrors) {
  // Stands in for the machine's memory as long as the object lives, so the limit does not depend
  // on the computer that runs the test.
  const FakeMachineMemory machine(1000000000);
  const struct {
    const char* keyword;
    const char* things;
  } cases[] = {{"UNCERTAINTY ASSESSMENT", "samples"},
               {"SHORT TERM UNCERTAINTY ASSESSMENT", "resampled sets"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.keyword);
    // The two counts lie on either side of the limit, at 4 bytes a sample: 250000000 need exactly
    // 1000000000 bytes and are taken, 251000000 need 1004000000 and are refused. With one decimal
    // both the need and the limit are printed as 1.0 GB.
    EXPECT_EQ(read(std::string(k.keyword) + "\n250000000 7\n" "SHORT TERM CONDITIONS\n1\nsea\nEND SHORT TERM CONDITIONS\n" "END\n"), 0);
    const size_t from = printed().size();
    EXPECT_EQ(read(std::string("NO PROBABILITY NORMALIZATION\n") + k.keyword + "\n251000000 7\nEND\n"), -1);
    EXPECT_EQ(printed_from(from),
              (Lines{"", "     ** Error in routine READ_FATIGUE_CONDITIONS **",
                     "     File name.....: cond.inp", "     Read error in line     3 on input file",
                     std::string("     251000000 ") + k.things + " need 1.0 GB of memory",
                     "     The run can hold 1.0 GB (the machine's memory, or the limit set on the "
                     "process)"}));
  }
}

TEST_F(ConditionsTest, AFileThatCannotBeOpened) {
  std::string name = "none.inp";
  int ierr = 0;
  // Called directly because read() would create a file first. The name is passed without padding,
  // yet the message shows it filled to 200 characters.
  READ_FATIGUE_CONDITIONS(12, kPrint, name, 1, kScreen, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), (Lines{"", "     ** Error in routine READ_FATIGUE_CONDITIONS **",
                              "     File open Error",
                              "     File name.....: " + name200("none.inp"),
                              "     Error code....:    -1",
                              "     System reason.: No such file or directory",
                              "     Folder searched: " + std::filesystem::current_path().string() +
                                  " (the run's folder)"}));
}

TEST_F(ConditionsTest, AnInteractiveRunShowsWarningsAndErrorsOnTheScreen) {
  capture_screen();
  PROGRESS_FLAG = 1;
  // The unknown line gives a warning of seven lines, indices 0 to 6. The error block starts with
  // its blank line at index 7 and ends with the detail at index 11, hence the minimum of 12 lines
  // checked before indexing.
  EXPECT_EQ(read("foo\nSHORT TERM CONDITIONS\nx\n"), -1);
  const Lines screen_lines = screen();
  ASSERT_GE(screen_lines.size(), 12u);
  EXPECT_EQ(screen_lines[1], "     ** Warning in routine READ_FATIGUE_CONDITIONS **");
  EXPECT_EQ(screen_lines[5], "     Line number...:     1");
  EXPECT_EQ(screen_lines[8], "     ** Error in routine READ_FATIGUE_CONDITIONS **");
  EXPECT_EQ(screen_lines[10], "     Read error in line     3 on input file");
  EXPECT_EQ(screen_lines.back(), "     The value x cannot be read as a number");
}

}  // namespace
