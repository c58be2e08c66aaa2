#include "framework/reader/input_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/reset_run_state.hpp"
#include "framework/settings/run_settings.hpp"
#include "platform/units.hpp"

#include "../../support/file_text.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/unit_capture.hpp"

namespace {

using reader::InputFile;
using reader::MessageUnits;
using reader::ReadError;

constexpr int kUnit = 90;
constexpr int kLog = 16;
constexpr int kScreen = 17;  // stands for the screen, so that the test can read it back

class InputFileTest : public ::testing::Test {
 protected:
  void TearDown() override { reset_run_state(); }

  // A file of the given text in the scratch folder, opened through an InputFile.
  InputFile& opened(const std::string& text, bool also_screen = false) {
    write_file(folder.path() / "data.txt", text);
    file = std::make_unique<InputFile>(kUnit, folder.file("data.txt"),
                                       MessageUnits{kLog, kScreen, also_screen});
    EXPECT_EQ(file->open(), 0);
    return *file;
  }

  ScratchFolder folder{"reader"};
  UnitCapture log{kLog};
  UnitCapture screen{kScreen};
  std::unique_ptr<InputFile> file;
};

TEST_F(InputFileTest, LinesSkipCommentsAndCountEveryPhysicalLine) {
  InputFile& in = opened("** comment\n   ' quote comment\n  ! bang\n  Helix Component \n\nx**y\n");
  in.next();
  EXPECT_EQ(in.line_number(), 4);
  EXPECT_EQ(in.whole(), "Helix Component");
  EXPECT_EQ(in.kept(), "Helix Component" + std::string(185, ' '));
  EXPECT_TRUE(in.is("HELIX COMPONENT"));
  EXPECT_FALSE(in.is("HELIX"));
  in.next();  // a blank line is data
  EXPECT_EQ(in.line_number(), 5);
  EXPECT_EQ(in.whole(), "");
  in.next();
  EXPECT_EQ(in.whole(), "x**y");
  EXPECT_THROW(in.next(), ReadError);  // end of the file: RECOLINE's message on the log
  EXPECT_EQ(in.line_number(), 7);
  EXPECT_NE(log.text().find("End of file detected"), std::string::npos);
}

TEST_F(InputFileTest, ASilentStatusReadLeavesTheLogAlone) {
  InputFile& in = opened("one\n");
  EXPECT_EQ(in.next_status(), reader::LINE_READ);
  EXPECT_EQ(in.next_status(true), reader::LINE_END_OF_FILE);
  EXPECT_EQ(log.text(), "");
}

TEST_F(InputFileTest, ValuesComeFromTheWholeLineAndAShortLineIsAnErrorUnlessTheyHaveDefaults) {
  const std::string long_line = std::string(1200, ' ') + "1 2.5D0 3*7";
  InputFile& in = opened(long_line + "\n4\n4 x\n");
  int n = 0;
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  in.next();
  in.values(n, a, b, c, d);  // leading blanks beyond the kept width, repeat count, D exponent
  EXPECT_EQ(n, 1);
  EXPECT_EQ(a, 2.5);
  EXPECT_EQ(d, 7.0);
  in.next();
  EXPECT_THROW(in.values(n, a), ReadError);
  a = 9.0;  // the default of the value left out
  in.values_or_defaults(1, {"n", "a"}, n, a);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(a, 9.0);
  in.next();
  EXPECT_THROW(in.values_or_defaults(1, {"n", "a"}, n, a), ReadError);  // not a number
}

// Every value read through the toolkit is finite: a literal NaN or Inf, or a number beyond
// the range of the type it is read into, is a read error that names the value, whichever
// read takes it and wherever it stands on the line.
TEST_F(InputFileTest, AValueThatIsNotFiniteIsAReadErrorNamingIt) {
  struct Case {
    const char* line;
    const char* detail;
  };
  const Case cases[] = {
      {"1 NaN 3", "The value NaN is not a finite number"},
      {"1 2 -inf", "The value -inf is not a finite number"},
      {"1,Infinity,3", "The value Infinity is not a finite number"},
      {"2*nan 3", "The value nan is not a finite number"},
      {"1 1e300 3", "The value 1e300 is beyond the range of the number it is read into"},
      {"1 -3.5e38 3", "The value -3.5e38 is beyond the range of the number it is read into"},
      {"1 2 0.3d9017", "The value 0.3d9017 is beyond the range of the number it is read into"},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  InputFile& in = opened(text + "1e300 -3.5e38 1e-400\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    in.next();
    float a = 0.0f, b = 0.0f;
    double d = 0.0;
    const auto named = [&](auto&& read) {
      try {
        read();
      } catch (const ReadError& e) {
        return e.detail == std::vector<std::string>{c.detail};
      }
      return false;
    };
    EXPECT_TRUE(named([&] { in.values(a, b, d); }));
    EXPECT_TRUE(named([&] { in.values_or_defaults(0, {}, a, b, d, a); }));
    EXPECT_TRUE(named([&] { InputFile::word_values(in.whole(), a, b, d); }));
    EXPECT_TRUE(named([&] { InputFile::word_values(in.whole(), {"a", "b", "d"}, a, b, d); }));
  }
  // The same values in double precision where the range holds them; underflow is no error.
  in.next();
  double x = 0.0, y = 0.0, z = 1.0;
  in.values(x, y, z);
  EXPECT_EQ(x, 1e300);
  EXPECT_EQ(y, -3.5e38);
  EXPECT_EQ(z, 0.0);
}

// The detail of a read error, or empty when the call does not throw one.
template <class Read>
std::vector<std::string> detail_of(Read&& read) {
  try {
    read();
  } catch (const ReadError& e) {
    return e.detail;
  }
  return {};
}

// A value that cannot be read, a line short of values and a value out of its bounds each
// say why, naming the value as the line gives it or the count of values.
TEST_F(InputFileTest, AReadErrorSaysWhy) {
  InputFile& in = opened("4 x\n2.5\n1 2\n\n");
  int n = 0;
  float a = 0.0f;
  double v[3] = {};
  using Detail = std::vector<std::string>;
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(n, a); }), Detail{"The value x cannot be read as a number"});
  EXPECT_EQ(detail_of([&] { in.values_or_defaults(0, {}, n, a); }),
            Detail{"The value x cannot be read as a number"});
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(n); }), Detail{"The value 2.5 cannot be read as an integer"});
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(std::span<double>(v)); }),
            Detail{"The line gives 2 values; 3 are needed"});
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(n); }), Detail{"The line gives 0 values; 1 is needed"});
  EXPECT_EQ(detail_of([] { reader::check_value_count(1, 2); }),
            Detail{"The line gives 1 value; 2 are needed"});
  EXPECT_EQ(detail_of([] { reader::check_value_count(1, 2, "last level"); }),
            Detail{"The line gives 1 value; 2 are needed: the last level is missing"});
  EXPECT_EQ(detail_of([] { reader::check_bound(false, "inner radius", 0.0, "above 0"); }),
            Detail{"The inner radius must be above 0; the line gives 0"});
  EXPECT_EQ(detail_of([] { reader::check_bound(false, "layer number", 201, "from 1 to 200"); }),
            Detail{"The layer number must be from 1 to 200; the line gives 201"});
  EXPECT_EQ(detail_of([] { reader::check_bound(true, "inner radius", 0.0, "above 0"); }), Detail{});
  EXPECT_EQ(reader::value_text(0.51), "0.51");
  EXPECT_EQ(reader::value_text(1.0e-4), "0.0001");
  EXPECT_EQ(reader::value_text(-2.0e300), "-2e+300");
  EXPECT_EQ(reader::value_text(0.1f), "0.1");  // a float at its own precision
}

// A value that a line leaves out (the line ends early, a slash ends it, a null value stands
// for it) is a read error that names it, unless it has a default: then it keeps the default
// that the caller put in. Each line is read into two usage factors (a span) and a count; or
// with the first `required` values needed and the others defaulting to -1.
TEST_F(InputFileTest, AValueLeftOutIsAnErrorNamingItUnlessItHasADefault) {
  struct Case {
    const char* line;
    size_t required;  // SIZE_MAX: values(), every value needed
    const char* detail;  // "" when the line is read
    std::vector<double> read;  // the targets afterwards (defaults -1)
  };
  constexpr size_t kAll = SIZE_MAX;
  const Case cases[] = {
      {"0.67 1.0 3", kAll, "", {0.67, 1.0, 3}},
      {"0.67", kAll, "The line gives 1 value; 3 are needed: the usage factor 2 is missing", {}},
      {"0.67 1.0", kAll, "The line gives 2 values; 3 are needed: the number of levels is missing",
       {}},
      {"", kAll, "The line is blank; it must give the usage factor 1", {}},
      // An empty cell between commas is named at its column; cells after the last value are
      // passed over, and the line gives fewer values.
      {"0.67,,3", kAll, "The cell at column 6 is empty: the usage factor 2 is missing", {}},
      {"0.67,1.0,,", kAll, "The line gives 2 values; 3 are needed: the number of levels is missing",
       {}},
      {"0.67 1.0 / 3", kAll,
       "The line gives 2 values; 3 are needed: the number of levels is missing", {}},
      {"2*, 3", kAll, "The line gives 1 value; 3 are needed: the usage factor 1 is missing", {}},
      {"0.67", 1, "", {0.67, -1, -1}},
      {"", 0, "", {-1, -1, -1}},
      {"0.67,,3", 1, "", {0.67, -1, 3}},
      {"0.67 /", 1, "", {0.67, -1, -1}},
      {"", 1, "The line is blank; it must give the usage factor 1", {}},
      {"0.67,,3", 2, "The cell at column 6 is empty: the usage factor 2 is missing", {}},
      {"0.67,1.0,,", 2, "", {0.67, 1.0, -1}},
      {"0.67 x", 1, "The value x cannot be read as a number", {}},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  InputFile& in = opened(text);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("line \"") + c.line + "\", required " + std::to_string(c.required));
    in.next();
    double factors[2] = {-1, -1};
    int count = -1;
    const std::vector<std::string> detail = detail_of([&] {
      if (c.required == kAll) {
        in.values({"usage factor", "number of levels"}, std::span<double>(factors), count);
      } else {
        in.values_or_defaults(c.required, {"usage factor", "number of levels"},
                              std::span<double>(factors), count);
      }
    });
    EXPECT_EQ(detail, *c.detail ? std::vector<std::string>{c.detail} : std::vector<std::string>{});
    if (!c.read.empty()) {
      EXPECT_EQ((std::vector<double>{factors[0], factors[1], double(count)}), c.read);
    }
  }
  // Without names, the count alone; a name list that stops short names none of the later.
  in.close();
  InputFile& again = opened("0.67\n");
  again.next();
  double a = 0, b = 0;
  EXPECT_EQ(detail_of([&] { again.values(a, b); }),
            std::vector<std::string>{"The line gives 1 value; 2 are needed"});
  EXPECT_EQ(detail_of([&] { again.values({"a"}, a, b); }),
            std::vector<std::string>{"The line gives 1 value; 2 are needed"});
  EXPECT_EQ(detail_of([&] { InputFile::word_values("", {"width"}, a); }),
            std::vector<std::string>{"The line is blank; it must give the width"});
}

// Words are separated as values are: blanks, tabs and commas, a comma with or without blanks
// around it; an empty word stands between two commas (a value left out).
TEST_F(InputFileTest, WordsAreSplitByTheCommonRuleAndBoundedInNumber) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"CIRCULAR  0.0832,0.008\t2 \t1.0E11", {"CIRCULAR", "0.0832", "0.008", "2", "1.0E11"}},
      {"RECTANGULAR 0.025 , 0.007,1.93e11 ,7.4e10", {"RECTANGULAR", "0.025", "0.007", "1.93e11", "7.4e10"}},
      {"1,,3", {"1", "", "3"}},
      {", 2", {"", "2"}},
      {"1 2,", {"1", "2"}},
      {"1,93e11", {"1", "93e11"}},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  InputFile& in = opened(text + "a b c\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    in.next();
    EXPECT_EQ(in.words(), c.words);
  }
  in.next();
  EXPECT_EQ(in.words(3).size(), 3u);
  EXPECT_EQ(detail_of([&] { in.words(2); }), std::vector<std::string>{"The line has more than 2 words"});
  EXPECT_THROW(reader::check_room(4, 3), ReadError);
  EXPECT_NO_THROW(reader::check_room(3, 3));
}

// A word is read as a number only when all of it is one: never as its leading digits.
TEST_F(InputFileTest, AWordThatIsNotWhollyItsValuesIsAReadErrorNamingIt) {
  using Detail = std::vector<std::string>;
  float x = 0.0f;
  int n = 0;
  EXPECT_EQ(detail_of([&] { InputFile::word_values("1,93e11", x); }),
            Detail{"The value 1,93e11 cannot be read as a number"});
  EXPECT_EQ(detail_of([&] { InputFile::word_values("1/2", x); }),
            Detail{"The value 1/2 cannot be read as a number"});
  EXPECT_EQ(detail_of([&] { InputFile::word_values("2*7", n); }),
            Detail{"The value 2*7 cannot be read as an integer"});
  EXPECT_EQ(detail_of([&] { InputFile::word_values("1.0x", x); }),
            Detail{"The value 1.0x cannot be read as a number"});
  float y = 0.0f;
  EXPECT_EQ(detail_of([&] { InputFile::word_values("1 2 3", {"x", "y"}, x, y); }),
            Detail{"The text 1 2 3 gives more than the 2 values read from it"});
  EXPECT_TRUE(detail_of([&] { InputFile::word_values("2*7.5", x, y); }).empty());
  EXPECT_EQ(y, 7.5f);
  EXPECT_TRUE(detail_of([&] { InputFile::word_values("4 /", n); }).empty());
  EXPECT_EQ(n, 4);
}

// Text after the values a line gives is warned of at its line and column, and a comma that
// stands where a decimal point would is named; the targets hold the values read before it.
TEST_F(InputFileTest, TextBeyondTheValuesReadAndALikelyDecimalCommaAreWarnedOf) {
  struct Case {
    const char* line;
    int count;                  // values read
    std::vector<double> read;   // what they hold
    std::vector<std::string> reasons;  // the warning's lines after its place; none: no warning
  };
  const Case cases[] = {
      {"  1.0 2.0  3.0 x", 2, {1.0, 2.0},
       {"The text 3.0 x from column 12 on is not used: the line gives more than the 2 values read"}},
      // A comma beyond the values read shifts none of them.
      {"1.0 2.0 3,5", 2, {1.0, 2.0},
       {"The text 3,5 from column 9 on is not used: the line gives more than the 2 values read",
        "3,5 gives two values, 3 and 5; a decimal point is written \".\""}},
      {"1 2 / 3", 2, {1.0, 2.0},
       {"The text 3 from column 7 on is not used: the line gives more than the 2 values read"}},
      {"1 3*2.0", 2, {1.0, 2.0},
       {"The text 3*2.0 from column 3 on is not used: its repeat gives 2 more values than are read"}},
      {"0.025,0.007,1.93e11,7.4e10", 4, {0.025, 0.007, 1.93e11, 7.4e10}, {}},
      {"1.0,2.0 3.0", 3, {1.0, 2.0, 3.0}, {}},
      {"1,5", 2, {1.0, 5.0}, {}},
      {"1 2,", 2, {1.0, 2.0}, {}},
      {"1 2 /", 2, {1.0, 2.0}, {}},
      // A spreadsheet row's empty cells after its values.
      {"1.0,2.0,,", 2, {1.0, 2.0}, {}},
      {"1.0, 2.0 , ,\t,", 2, {1.0, 2.0}, {}},
      // Digits in groups that no one writes as values read as written: 200 and 300 are numbers.
      {"1 200", 2, {1.0, 200.0}, {}},
      {"10,20,30", 3, {10.0, 20.0, 30.0}, {}},
      {"3,1.5,2.0E6", 3, {3.0, 1.5, 2.0e6}, {}},
      {"1,500,250", 3, {1.0, 500.0, 250.0}, {}},
      {"1,0", 2, {1.0, 0.0}, {}},
      // Groups and commas wholly beyond the values read shift none of them.
      {"5.0 2.0 1 000", 2, {5.0, 2.0},
       {"The text 1 000 from column 9 on is not used: the line gives more than the 2 values read"}},
      {"1.0E6 0.0 ! was 1,500,000 N", 2, {1.0e6, 0.0},
       {"The text ! was 1,500,000 N from column 11 on is not used: the line gives more than the 2 "
        "values read",
        "1,500,000 is one number written with thousands separators: write 1500000"}},
      {"50 400.0 3", 2, {50.0, 400.0},
       {"The text 3 from column 10 on is not used: the line gives more than the 2 values read"}},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  InputFile& in = opened(text);
  in.set_warning_heading("** Warning in routine READ_X **");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t before = log.text().size();
    in.next();
    std::vector<double> v(static_cast<size_t>(c.count));
    in.values(std::span<double>(v));
    EXPECT_EQ(v, c.read);
    std::string expected;
    if (!c.reasons.empty()) {
      expected = "\n     ** Warning in routine READ_X **\n     " +
                 std::string(c.reasons.size() == 1 && c.reasons[0].rfind("The text", 0) != 0
                                 ? "Comma between two digits"
                                 : "Value not used") +
                 "\n     File name.....: " + folder.file("data.txt") + "\n     Line number...: " +
                 std::string(5 - std::to_string(in.line_number()).size(), ' ') +
                 std::to_string(in.line_number()) + "\n";
      for (const std::string& reason : c.reasons) expected += "     " + reason + "\n";
      expected += "\n";
    }
    EXPECT_EQ(log.text().substr(before), expected);
  }
  EXPECT_EQ(in.read_status(), reader::READ_WARNING);
}

// A reader that reads a line by its words warns of the words it does not take, once a line, and
// of a comma among them, which shifts no word read.
TEST_F(InputFileTest, WordsBeyondThoseReadAreWarnedOfOnceALine) {
  InputFile& in = opened("RECTANGULAR 0.025 0.007 1.93e11 7.4e10 9e8 1,5 wire\nCIRCULAR 0.1 2\n");
  in.next();
  EXPECT_EQ(in.read_status(), reader::READ_OK);
  in.warn_words_beyond(6);
  in.warn_words_beyond(6);
  EXPECT_EQ(log.text(),
            "\n     ** Warning in program QUELTA **\n     Value not used\n     File name.....: " +
                folder.file("data.txt") +
                "\n     Line number...:     1\n     The text 1,5 wire from column 44 on is not used: "
                "the line gives more than the 6 values read\n     1,5 gives two values, 1 and 5; a "
                "decimal point is written \".\"\n\n");
  EXPECT_EQ(in.read_status(), reader::READ_WARNING);
  in.next();
  const size_t before = log.text().size();
  in.warn_words_beyond(3);
  EXPECT_EQ(log.text().size(), before);
}

// The note of a likely decimal comma, for a reader that refuses such a line: as the warnings
// have it, and none where a comma separates values as the common rule has it.
TEST(DecimalCommaNote, NamesTheFirstWordOfALikelyDecimalComma) {
  EXPECT_EQ(reader::decimal_comma_note("1,2E-5 40.0 0,5"),
            "1,2E-5 gives two values, 1 and 2E-5; a decimal point is written \".\"");
  EXPECT_EQ(reader::decimal_comma_note("1,5"), "");
  EXPECT_EQ(reader::decimal_comma_note("1.0,2.0 3.0"), "");
  EXPECT_EQ(reader::decimal_comma_note("1.2E-5 40.0 5"), "");
}

// A likely decimal comma, or digits grouped by blanks, that leaves a number beyond the values read
// refuses its line, since the values read are pieces of a split number; the error names the text
// left and the comma or the group, and the targets are not to be used. A reader by words is
// refused the same way.
TEST_F(InputFileTest, ASplitNumberThatLeavesANumberBeyondTheValuesIsRefused) {
  struct Case {
    const char* line;
    int count;  // values read
    std::vector<std::string> detail;
  };
  const std::string point = "; a decimal point is written \".\"";
  const std::string grouped = "; digits are not grouped: write ";
  const std::string thousands = " is one number written with thousands separators: write ";
  const std::string moved = "The cell at column 1 is empty and moves every value of the line one cell on: remove it";
  const Case cases[] = {
      {"1,0E6\t0,0", 2,
       {"The line gives more than the 2 values read: the text 0,0 from column 7 on",
        "1,0E6 gives two values, 1 and 0E6" + point}},
      {"1,15", 1,
       {"The line gives more than the 1 value read: the text 15 from column 3 on",
        "1,15 gives two values, 1 and 15" + point}},
      {"1,0E6 N", 1,
       {"The line gives more than the 1 value read: the text 0E6 N from column 3 on",
        "1,0E6 gives two values, 1 and 0E6" + point}},
      {"100,0 3700,0", 2,
       {"The line gives more than the 2 values read: the text 3700,0 from column 7 on",
        "100,0 gives two values, 100 and 0" + point}},
      {"0,5 1e400", 2,
       {"The line gives more than the 2 values read: the text 1e400 from column 5 on",
        "0,5 gives two values, 0 and 5" + point}},
      {"0,5 2*1.0", 2,
       {"The line gives more than the 2 values read: the text 2*1.0 from column 5 on",
        "0,5 gives two values, 0 and 5" + point}},
      {"0,5 / 1.0", 2,
       {"The line gives more than the 2 values read: the text 1.0 from column 7 on",
        "0,5 gives two values, 0 and 5" + point}},
      // Commas alone, with a value more than are read: the common note names the first word.
      {"1,2,3", 2,
       {"The line gives more than the 2 values read: the text 3 from column 5 on",
        "1,2,3 gives three values, 1, 2 and 3" + point}},
      // Digits grouped by blanks, as SI style writes them, leave numbers beyond the values read.
      {"1 000 000 0.0", 2,
       {"The line gives more than the 2 values read: the text 000 0.0 from column 7 on",
        "1 000 000 gives three values, 1, 000 and 000" + grouped + "1000000"}},
      {"-12 345 7", 2,
       {"The line gives more than the 2 values read: the text 7 from column 9 on",
        "-12 345 gives two values, -12 and 345" + grouped + "-12345"}},
      {"5.0 1 000 N", 2,
       {"The line gives more than the 2 values read: the text 000 N from column 7 on",
        "1 000 gives two values, 1 and 000" + grouped + "1000"}},
      {"2,5 1 000", 2,
       {"The line gives more than the 2 values read: the text 1 000 from column 5 on",
        "2,5 gives two values, 2 and 5" + point}},
      // A number written with thousands separators, its first group a value read, runs on no
      // group of it, wherever the others fall.
      {"31,536,000", 1,
       {"The line gives more than the 1 value read: the text 536,000 from column 4 on",
        "31,536,000" + thousands + "31536000"}},
      {"5,250,000 ! N m", 1,
       {"The line gives more than the 1 value read: the text 250,000 ! N m from column 3 on",
        "5,250,000" + thousands + "5250000"}},
      {"1.0E6 31,536,000", 2,
       {"The line gives more than the 2 values read: the text 536,000 from column 10 on",
        "31,536,000" + thousands + "31536000"}},
      {"315,360,000", 3,
       {"Commas within the values read split a number into its digit groups and shift every value "
        "after it into the next",
        "315,360,000" + thousands + "315360000"}},
      // Digits grouped by blanks with a group written with a zero first, however many values
      // they fill.
      {"750 000", 2,
       {"Blanks within the values read split a number into its digit groups and shift every value "
        "after it into the next",
        "750 000 gives two values, 750 and 000" + grouped + "750000"}},
      {"1 000 000", 3,
       {"Blanks within the values read split a number into its digit groups and shift every value "
        "after it into the next",
        "1 000 000 gives three values, 1, 000 and 000" + grouped + "1000000"}},
      {"1 000", 2,
       {"Blanks within the values read split a number into its digit groups and shift every value "
        "after it into the next",
        "1 000 gives two values, 1 and 000" + grouped + "1000"}},
      // A leading empty cell, a sheet's keyword column, with a number beyond the values read:
      // every value moved one cell.
      {",1.0E6,0.0", 2,
       {"The line gives more than the 2 values read: the text 0.0 from column 8 on",
        moved}},
      {" , 100.0 , 3700.0", 2,
       {"The line gives more than the 2 values read: the text 3700.0 from column 12 on",
        "The cell at column 2 is empty and moves every value of the line one cell on: remove it"}},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  InputFile& in = opened(text + "RECTANGULAR 0,025 0.007 1.93e11 7.4e10 9.0e8\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    in.next();
    std::vector<double> v(static_cast<size_t>(c.count));
    // Every value may be left out: the refusal is not that of a value left out.
    EXPECT_EQ(detail_of([&] { in.values_or_defaults(0, {}, std::span<double>(v)); }), c.detail);
  }
  in.next();
  EXPECT_EQ(detail_of([&] { in.warn_words_beyond(6, "its type word, its 4 values and the stress capacity"); }),
            (std::vector<std::string>{
                "The line gives more than its type word, its 4 values and the stress capacity: the "
                "text 9.0e8 from column 40 on",
                "0,025 gives two values, 0 and 025" + point}));
  EXPECT_EQ(log.text(), "");  // no warning beside the refusals
}

// A likely decimal comma among the values read refuses the line whatever follows them (nothing, a
// unit, a comment): the values read are pieces of a number, or fill one that the line may leave
// out. A comma after the digits of an integer separates values (an integer holds no decimal
// point), and commas alone separate values, unless the piece after one is written as no value is
// (a zero before digits or an exponent).
TEST_F(InputFileTest, ALikelyDecimalCommaAmongTheValuesReadIsRefused) {
  const std::string split =
      "A comma within the values read splits a number in two and shifts every value after it "
      "into the next";
  const std::string point = "; a decimal point is written \".\"";
  InputFile& in = opened(
      "0.5 1,25\n1 2,5\nCIRCULAR 0,1\n0.5 1,25 kN\n1,0E6 N\n0.0974 0.0015 1,0e9 0.40 ! PA11\n"
      "RECTANGULAR 0.025 0.007 1,93e11 7.4e10 CAPACITY-CURVE\n1,0E6\n0.0974,0.0015,1,0e9,0.40\n"
      "0,025,0.007\n"
      // Read as written, the last two with the note.
      "1,2,5\n1,5\n3,21 1 1 modes\n3,05\n");
  double a = 0.0, b = 0.0, c = -1.0, d = 0.0, e = 0.0;
  const auto refused = [&](const std::string& note) {
    return std::vector<std::string>{split, note + point};
  };
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(a, b, c); }), refused("1,25 gives two values, 1 and 25"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.values_or_defaults(2, {}, a, b, c); }),
            refused("2,5 gives two values, 2 and 5"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.warn_words_beyond(3); }), refused("0,1 gives two values, 0 and 1"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(a, b, c); }), refused("1,25 gives two values, 1 and 25"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.values_or_defaults(0, {}, a, b); }),
            refused("1,0E6 gives two values, 1 and 0E6"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.values_or_defaults(4, {}, a, b, c, d, e); }),
            refused("1,0e9 gives two values, 1 and 0e9"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.warn_words_beyond(6); }),
            refused("1,93e11 gives two values, 1 and 93e11"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.values_or_defaults(0, {}, a, b); }),
            refused("1,0E6 gives two values, 1 and 0E6"));
  // Commas alone: the pieces around the comma before a piece that no one writes as a value.
  in.next();
  EXPECT_EQ(detail_of([&] { in.values_or_defaults(4, {}, a, b, c, d, e); }),
            refused("1,0e9 gives two values, 1 and 0e9"));
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(a, b, c); }), refused("0,025 gives two values, 0 and 025"));
  EXPECT_EQ(log.text(), "");
  in.next();
  EXPECT_TRUE(detail_of([&] { in.values_or_defaults(2, {}, a, b, c); }).empty());
  EXPECT_EQ(c, 5.0);
  in.next();
  EXPECT_TRUE(detail_of([&] { in.values(a, b); }).empty());
  EXPECT_EQ(b, 5.0);
  EXPECT_EQ(log.text(), "");
  in.next();
  int counts[4] = {};
  EXPECT_TRUE(detail_of([&] { in.values(std::span<int>(counts)); }).empty());
  EXPECT_EQ(counts[1], 21);
  EXPECT_NE(log.text().find("The text modes from column 10 on is not used"), std::string::npos);
  EXPECT_NE(log.text().find("3,21 gives two values, 3 and 21" + point), std::string::npos);
  EXPECT_EQ(in.read_status(), reader::READ_WARNING);
  // A piece written with a zero first is no value of its own, after an integer's digits too.
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(counts[0], counts[1]); }), refused("3,05 gives two values, 3 and 05"));
}

// A reader that takes a number off the line before its values (a radius before a pitch) has its
// values begin with the second piece of a comma in that number: refused as the values read are.
TEST_F(InputFileTest, ACommaInTheWordBeforeTheValuesReadShiftsThem) {
  const std::string note = "3,24e-2 gives two values, 3 and 24e-2; a decimal point is written \".\"";
  InputFile& in = opened("3,24e-2 1.5\n3,24e-2 1.5 m\n");
  double radius = 0.0, pitch = 0.0, more = 0.0;
  in.next();
  std::string_view rest = in.whole();
  InputFile::word_values(reader::take_word(rest), radius);
  EXPECT_EQ(detail_of([&] { in.text_values(rest, {"pitch"}, pitch); }),
            (std::vector<std::string>{
                "The line gives more than the 1 value read: the text 1.5 from column 9 on", note}));
  in.next();
  rest = in.whole();
  InputFile::word_values(reader::take_word(rest), radius);
  EXPECT_EQ(detail_of([&] { in.text_values(rest, {"pitch"}, pitch, more); }),
            (std::vector<std::string>{"A comma within the values read splits a number in two and "
                                      "shifts every value after it into the next",
                                      note}));
}

// Every error of the line that holds a likely decimal comma (on a line in error, a comma between
// digits alone and a digit) carries its note, once, after its reason; an error of another line
// carries that line's, and the line reader's own failure none.
TEST_F(InputFileTest, AnErrorOfALineWithALikelyDecimalCommaAddsItsNote) {
  const std::string note = "0,025 gives two values, 0 and 025; a decimal point is written \".\"";
  const std::string reason = "The width must be above 0; the line gives 0";
  InputFile& in = opened("RECTANGULAR 0,025 0.007\n0,025\nRECTANGULAR 0.025 0.007\n");
  in.next();
  EXPECT_EQ(in.line_comma_note(), note);
  EXPECT_EQ(in.error_detail(ReadError{0, {reason}}), (std::vector<std::string>{reason, note}));
  EXPECT_EQ(in.error_detail(ReadError{0, {reason, note}}), (std::vector<std::string>{reason, note}));
  EXPECT_EQ(in.error_detail(ReadError{}), std::vector<std::string>{});
  in.write_read_error("** Error in routine READ_X **", " on input file", ReadError{0, {reason}});
  EXPECT_NE(log.text().find("Read error in line     1 on input file\n     " + reason + "\n     " + note + "\n"),
            std::string::npos) << log.text();
  // A value alone, split by its comma: the line in error gives other than is read.
  in.next();
  EXPECT_EQ(in.error_detail(ReadError{0, {reason}}), (std::vector<std::string>{reason, note}));
  // An error of an earlier line is that line's, in its notes and in its block.
  in.next();
  EXPECT_EQ(in.error_detail(ReadError{0, {reason}}), std::vector<std::string>{reason});
  EXPECT_EQ(in.error_detail(ReadError{0, {reason}, 3}), std::vector<std::string>{reason});
  EXPECT_EQ(in.error_detail(ReadError{0, {reason}, 2}), (std::vector<std::string>{reason, note}));
  in.write_read_error("** Error in routine READ_X **", " on input file", ReadError{0, {reason}, 2});
  EXPECT_NE(log.text().find("Read error in line     2 on input file\n     " + reason + "\n     " + note + "\n"),
            std::string::npos) << log.text();
  EXPECT_EQ(in.line_number(), 3);
}

// Whatever error a line meets first, it names the number that the line's separators may have
// split, or a semicolon between two numbers, which no read takes for a separator; groups of
// digits written as values are written are no such number.
TEST_F(InputFileTest, AnErrorOfALineNamesItsSplitNumberOrItsSemicolon) {
  const std::string reason = "The shear modulus must be above 0";
  struct Case {
    const char* line;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"RECTANGULAR 0.025 0.007 193 000 000 000 7.4e10",
       {"193 000 000 000 gives four values, 193, 000, 000 and 000; digits are not grouped: write "
        "193000000000"}},
      {"31,536,000", {"31,536,000 is one number written with thousands separators: write 31536000"}},
      {"0.0832;0.008;3.0e8;0.45;2.5e7",
       {"Column 7 of the line holds a semicolon, which separates no values: values are separated by "
        "blanks, tabs or commas"}},
      {"  2,0e7 0.0;1.5",
       {"2,0e7 gives two values, 2 and 0e7; a decimal point is written \".\"",
        "Column 12 of the line holds a semicolon, which separates no values: values are separated by "
        "blanks, tabs or commas"}},
      {"1 200 300 0", {}},
      {"ky; root", {}},
  };
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  InputFile& in = opened(text);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    in.next();
    std::vector<std::string> detail = {reason};
    detail.insert(detail.end(), c.notes.begin(), c.notes.end());
    EXPECT_EQ(in.error_detail(ReadError{0, {reason}}), detail);
  }
}

// A `<count> <name>` line whose name is checked once END is read: the error of its line names
// the comma that split its count off, as the file holds the line (after a byte-order mark, with
// comment lines counted, a tab and a CR LF line end read as the reads take them); a line without
// such a comma adds none, nor does a line that the file no longer holds.
TEST_F(InputFileTest, AnErrorFoundLaterAtALineNamesTheCommaOfThatLine) {
  const std::string reason = "The helix component 0 Carcass strip is not defined";
  InputFile& in = opened("\xEF\xBB\xBF" "1,0 Carcass strip\n** 5,0 in a comment\n2 Zeta wire\n"
                         "\t 3,0 Armour wire\r\n0.10 0.10\nEND\n");
  while (!in.is("END")) in.next();
  const auto detail = [&](int line) { return in.error_detail(ReadError{0, {reason}, line}); };
  using Detail = std::vector<std::string>;
  EXPECT_EQ(detail(1), (Detail{reason, "1,0 gives two values, 1 and 0; a decimal point is written \".\""}));
  EXPECT_EQ(detail(2), Detail{reason});
  EXPECT_EQ(detail(3), Detail{reason});
  EXPECT_EQ(detail(4), (Detail{reason, "3,0 gives two values, 3 and 0; a decimal point is written \".\""}));
  std::filesystem::remove(folder.path() / "data.txt");
  EXPECT_EQ(detail(1), Detail{reason});
}

// An empty cell between commas is a value left out: a reader by words names the value and the
// cell's column, as does a word taken off the line that stands at a comma; cells after the last
// value give no word.
TEST_F(InputFileTest, AnEmptyCellIsNamedAtItsColumn) {
  InputFile& in = opened("0.0832,0.008,,3.0e8,0.45\nRECTANGULAR,0.012,0.004,2.07e11,7.96e10,,\n"
                         ",Carcass strip\n7\n");
  in.next();
  const std::vector<std::string> words = in.words();
  ASSERT_EQ(words.size(), 5u);
  EXPECT_EQ(detail_of([&] { in.check_cell(1, "thickness"); }), std::vector<std::string>{});
  EXPECT_EQ(detail_of([&] { in.check_cell(2, "Young's modulus"); }),
            std::vector<std::string>{"The cell at column 14 is empty: the Young's modulus is missing"});
  EXPECT_EQ(detail_of([&] { in.check_cell(2, "", 3); }),
            std::vector<std::string>{"The cell at column 14 is empty: value 3 is missing"});
  in.next();
  EXPECT_EQ(in.words().size(), 5u);
  in.warn_words_beyond(5);
  in.next();
  std::string_view line = in.whole();
  const std::string_view count = reader::take_word(line);
  int n = 0;
  EXPECT_EQ(detail_of([&] { InputFile::word_values(count, {"number of elements"}, n); }),
            std::vector<std::string>{"The cell at column 1 is empty: the number of elements is missing"});
  // A word taken past the line's last is no cell.
  in.next();
  line = in.whole();
  reader::take_word(line);
  const std::vector<std::string> past =
      detail_of([&] { InputFile::word_values(reader::take_word(line), {"pitch"}, n); });
  ASSERT_EQ(past.size(), 1u);
  EXPECT_FALSE(past[0].starts_with("The cell")) << past[0];
  EXPECT_EQ(log.text(), "");
}

// The values of the rest of a line after a word: what the rest gives beyond them is warned of at
// its column in the line, and a rest without its values (the word alone) leaves them out of a
// line that is not blank.
TEST_F(InputFileTest, TheValuesAfterAWordAreReadFromTheRestOfItsLine) {
  InputFile& in = opened("CIRCULAR 8 0.1 5\nCIRCULAR\n");
  int n = 0;
  double d = 0.0;
  in.next();
  in.text_values(in.whole().substr(9), {"number of hot-spots", "diameter"}, n, d);
  EXPECT_EQ(n, 8);
  EXPECT_EQ(d, 0.1);
  EXPECT_NE(log.text().find("The text 5 from column 16 on is not used: the line gives more than "
                            "the 2 values read"),
            std::string::npos)
      << log.text();
  in.next();
  EXPECT_EQ(detail_of([&] {
              in.text_values(in.whole().substr(8), {"number of hot-spots", "diameter"}, n, d);
            }),
            std::vector<std::string>{
                "The line gives 0 values; 2 are needed: the number of hot-spots is missing"});
}

// A value read with its place takes the line it is read from, a line that leaves it to its
// default too; a read that fails leaves the place it had, so no message names a line that
// gave it nothing.
TEST_F(InputFileTest, APlacedValueTakesThePlaceOfTheLineItIsReadFrom) {
  InputFile& in = opened("** comment\n1.5 7 3\n\n2.5 x\n");
  const std::string name = folder.file("data.txt");
  Placed<double> a;
  Placed<int> n;
  double plain = 0.0;
  in.next();
  in.values(a, n, plain);  // a plain variable reads beside placed ones
  EXPECT_EQ(a.value, 1.5);
  EXPECT_EQ(n.value, 7);
  EXPECT_EQ(plain, 3.0);
  EXPECT_EQ(a.place, (ValuePlace{name, 2}));
  EXPECT_EQ(n.place, a.place);
  in.next();
  Placed<double> defaulted = {9.0};
  in.values_or_defaults(0, {"factor"}, defaulted);
  EXPECT_EQ(defaulted.value, 9.0);
  EXPECT_EQ(defaulted.place, (ValuePlace{name, 3}));
  in.next();
  Placed<double> before = {1.0, {"main.inp", 12}};
  Placed<int> count;
  EXPECT_THROW(in.values(before, count), ReadError);
  EXPECT_EQ(before.place, (ValuePlace{"main.inp", 12}));
  EXPECT_FALSE(count.place.known());
}

bool test_keyword(std::string_view upper_line) {
  return upper_line == "HELIX COMPONENT" || upper_line == "CYLINDER LAYER" || upper_line == "END";
}

// With the file's keywords known, a keyword line is never read as values, words or a name: the
// error names it, the group it stands in and what that group expects there.
TEST_F(InputFileTest, AKeywordWhereValuesOrANameStandIsAReadErrorNamingTheGroup) {
  using Detail = std::vector<std::string>;
  InputFile& in = opened("end\nHelix Component\ncylinder layer\nCYLINDER LAYER\n1 2\n");
  in.set_keywords(test_keyword);
  double a = 0.0, b = 0.0;
  in.next();
  EXPECT_EQ(detail_of([&] { in.values({"radius"}, a); }),
            Detail{"The line is the keyword END, where the file expects the radius"});
  in.next();
  in.next();
  EXPECT_EQ(in.group(), "HELIX COMPONENT");
  EXPECT_EQ(in.group_line(), 2);
  EXPECT_EQ(detail_of([&] { in.values(a, b); }),
            Detail{"The line is the keyword CYLINDER LAYER, where HELIX COMPONENT (line 2) expects 2 values"});
  EXPECT_EQ(detail_of([&] { in.words(); }),
            Detail{"The line is the keyword CYLINDER LAYER, where HELIX COMPONENT (line 2) expects its values"});
  EXPECT_EQ(detail_of([&] { in.name_line(); }),
            Detail{"The line is the keyword CYLINDER LAYER, where HELIX COMPONENT (line 2) expects a file name"});
  EXPECT_EQ(detail_of([&] { in.check_not_keyword("the layer's identifier"); }),
            Detail{"The line is the keyword CYLINDER LAYER, where HELIX COMPONENT (line 2) expects the "
                   "layer's identifier"});
  in.next();
  in.next();
  EXPECT_EQ(in.group(), "CYLINDER LAYER");
  EXPECT_EQ(in.group_line(), 4);
  in.values(a, b);
  EXPECT_EQ(b, 2.0);
  EXPECT_TRUE(InputFile::reads_as_values("3 4.5 x", a, b));
  EXPECT_FALSE(InputFile::reads_as_values("3 x", a, b));
  EXPECT_FALSE(InputFile::reads_as_values("3", a, b));
}

TEST_F(InputFileTest, AFileNameLineIsPaddedTo200AndALongerNameIsKeptWhole) {
  const std::string long_name = "folder\\" + std::string(250, 'n') + ".dat";
  InputFile& in = opened("  data file.txt  \n" + long_name + "\n");
  in.next();
  EXPECT_EQ(in.name_line(), "data file.txt" + std::string(187, ' '));
  in.next();
  EXPECT_EQ(in.name_line(), long_name);
  EXPECT_EQ(reader::padded_file_name("").size(), 200u);
}

// A name the system would refuse is a read error of its line that names it; with an ending
// that the run adds, the name is measured with it.
TEST_F(InputFileTest, AFileNameLineBeyondTheSystemsLimitIsAReadErrorNamingIt) {
  const std::string name = std::string(250, 'n');
  InputFile& in = opened(name + "\n" + name + "q\n");
  in.next();
  EXPECT_EQ(in.name_line(".sfd"), name);
  try {
    in.name_line("_fatigue_life.lis");
    ADD_FAILURE() << "no read error";
  } catch (const ReadError& e) {
    EXPECT_EQ(e.detail, std::vector<std::string>{"The file name " + name +
                                                 " is too long: with the ending _fatigue_life.lis "
                                                 "that the run adds to it, a part of it has 267 "
                                                 "bytes, more than the 255 that the system allows"});
  }
  in.next();
  EXPECT_EQ(in.name_line(), name + "q");
  try {
    reader::check_file_name_length("dir\\" + std::string(256, 'm'));
    ADD_FAILURE() << "no read error";
  } catch (const ReadError& e) {
    EXPECT_EQ(e.detail, std::vector<std::string>{"The file name dir\\" + std::string(256, 'm') +
                                                 " is too long: a part of it has 256 bytes, more "
                                                 "than the 255 that the system allows"});
  }
}

TEST_F(InputFileTest, TheReadErrorBlockGoesToTheLogAndThenTheScreen) {
  InputFile& in = opened("1\n2\n", true);
  in.next();
  in.next();
  in.write_read_error("** Error in routine READ_X **", " on input file",
                      ReadError{12, {"Uknown vererul layer type"}});
  const std::string block =
      "\n     ** Error in routine READ_X **\n     File name.....: " + folder.file("data.txt") +
      "\n     Read error in line     2 on input file\n"
      "     The count exceeds the room for    12 values\n"
      "     Uknown vererul layer type\n";
  EXPECT_EQ(log.text(), block);
  EXPECT_EQ(screen.text(), block);
}

// The block names the folder searched, and says where it is the run's folder or FOLDER's.
TEST_F(InputFileTest, TheOpenErrorBlockGivesTheSystemsReasonAndTheFolderSearched) {
  std::filesystem::create_directory(folder.file("folder.dat"));
  const std::string scratch = std::filesystem::path(folder.file("x")).parent_path().string();
  struct Case {
    std::string name;
    std::string folder;  // FOLDER
    const char* reason;
    std::string searched;
  };
  std::string blocks;
  for (const Case& c :
       {Case{"no such file.dat   ", "", "No such file or directory",
             std::filesystem::current_path().string() + " (the run's folder)"},
        Case{folder.file("folder.dat"), "", "Is a directory", scratch},
        Case{folder.file("missing.dat"), scratch, "No such file or directory", scratch + " (FOLDER " + scratch + ")"},
        Case{folder.file("./a/../missing.dat"), "", "No such file or directory", scratch}}) {
    SCOPED_TRACE(c.name);
    FOLDER_PATH = c.folder;
    FOLDER_PATH.resize(200, ' ');
    InputFile in(kUnit, c.name, MessageUnits{kLog, kScreen, false});
    EXPECT_NE(in.open(), 0);
    in.write_open_error("** Error in routine READ_X **", -1);
    blocks += "\n     ** Error in routine READ_X **\n     File open Error\n"
              "     File name.....: " + c.name + "\n"
              "     Error code....:    -1\n     System reason.: " + c.reason + "\n"
              "     Folder searched: " + c.searched + "\n";
    EXPECT_EQ(log.text(), blocks);
    EXPECT_EQ(screen.text(), "");
  }
  // An open that did not fail searched nothing worth naming.
  EXPECT_EQ(opened("x\n").folder_searched_text(), "");
}

// A pasted no-break space (bytes C2 A0) separates nothing: the value it joins cannot be read,
// and the error names it at its column of the line as the file holds it (indent and tabs
// counted as a column each); a warned line names it as well, and so does a line whose words
// it joins, leaving too few values.
TEST_F(InputFileTest, ANoBreakSpaceIsNamedAtItsColumn) {
  InputFile& in = opened("  1\xC2\xA0" "2\n\tx y\xC2\xA0z\nHELIX\xC2\xA0LAYER\n0.1 0.001 1e9\xC2\xA0" "0.4\n");
  using Detail = std::vector<std::string>;
  int n = 0, m = 0;
  in.next();
  EXPECT_EQ(detail_of([&] { in.values(n, m); }),
            (Detail{"The value 1\xC2\xA0" "2 cannot be read as an integer",
                    "Column 4 of the line holds a no-break space (U+00A0), which separates nothing: "
                    "type a blank"}));
  in.next();
  const std::vector<std::string> words = in.words();
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(detail_of([&] { InputFile::word_values(words[1], n); }).back(),
            "Column 5 of the line holds a no-break space (U+00A0), which separates nothing: type a blank");
  // A text that is not part of the line: its own column.
  EXPECT_EQ(reader::unseen_character_note("ab\xC2\xA0"),
            "Column 3 of the line holds a no-break space (U+00A0), which separates nothing: type a blank");
  EXPECT_EQ(reader::unseen_character_note("a b"), "");
  in.next();
  in.write_unknown_line_warning("** Warning in routine READ_X **", in.upper_echo());
  EXPECT_NE(log.text().find("     Line number...:     3\n     Column 6 of the line holds a no-break space"),
            std::string::npos)
      << log.text();
  in.next();
  ASSERT_EQ(in.words().size(), 3u);
  EXPECT_EQ(detail_of([] { reader::check_value_count(3, 4, "Poisson's ratio"); }),
            (Detail{"The line gives 3 values; 4 are needed: the Poisson's ratio is missing",
                    "Column 14 of the line holds a no-break space (U+00A0), which separates nothing: "
                    "type a blank"}));
}

// A NUL (byte 0), which the log shows as a blank or not at all, separates nothing either: it is
// named as the no-break space is, and where a text holds both, the one that comes first; a file
// name that holds one is refused, since the system would take the name before it.
TEST_F(InputFileTest, ANulIsNamedAtItsColumnAsTheNoBreakSpaceIs) {
  const std::string nul(1, '\0');
  const auto note = [](int column, const char* what, const char* advice) {
    return "Column " + std::to_string(column) + " of the line holds " + what + ", which separates nothing: " + advice;
  };
  const std::string nul_note = "a NUL character (byte 0)", space_note = "a no-break space (U+00A0)";
  struct Case {
    std::string text;
    std::string note;
  };
  for (const Case& c : {Case{"1.0" + nul + "2.0", note(4, nul_note.c_str(), "remove it, or type a blank")},
                        Case{"a\xC2\xA0" "b" + nul, note(2, space_note.c_str(), "type a blank")},
                        Case{"\xC2\xA0" "a" + nul + "\xC2\xA0", note(1, space_note.c_str(), "type a blank")},
                        Case{nul + "a\xC2\xA0", note(1, nul_note.c_str(), "remove it, or type a blank")},
                        Case{"ab", ""}}) {
    EXPECT_EQ(reader::unseen_character_note(c.text), c.note) << c.text;
  }
  InputFile& in = opened("HELIX" + nul + "LAYER\n  pipe.csd" + nul + "x\n");
  in.next();
  in.write_unknown_line_warning("** Warning in routine READ_X **", in.upper_echo());
  EXPECT_NE(log.text().find("     Line number...:     1\n     Column 6 of the line holds a NUL character (byte 0)"),
            std::string::npos)
      << log.text();
  in.next();
  EXPECT_EQ(detail_of([&] { in.name_line(); }),
            (std::vector<std::string>{"A file name cannot hold a NUL character",
                                      note(11, nul_note.c_str(), "remove it, or type a blank")}));
}

// The note of a character a user cannot see or tell from another: what it is, what the reads
// make of it and what to type, at its column.
std::string unseen_note(int column, const std::string& what) {
  const std::string hyphen = "which is not read as \"-\": type the ASCII hyphen-minus \"-\"";
  const std::string blank = "which separates nothing: ";
  const std::string reads_and_advice =
      what.starts_with("a NUL")             ? blank + "remove it, or type a blank"
      : what.starts_with("a no-break")      ? blank + "type a blank"
      : what.starts_with("a byte-order")    ? std::string("which is passed over only at a file's start: remove it")
      : what.starts_with("a narrow")        ? blank + "remove it between the digits of a number, or type a blank"
      : what.starts_with("a zero-width")    ? blank + "remove it"
      : what.starts_with("the byte")        ? std::string("which is no UTF-8 (a text saved in another encoding): "
                                                          "save the file as UTF-8")
                                            : hyphen;
  return "Column " + std::to_string(column) + " of the line holds " + what + ", " + reads_and_advice;
}

const std::string kNulCharacter = "a NUL character (byte 0)";
const std::string kNoBreakSpace = "a no-break space (U+00A0)";
const std::string kMinusSign = "a minus sign (U+2212)";
const std::string kEnDash = "an en dash (U+2013)";
const std::string kEmDash = "an em dash (U+2014)";
const std::string kByteOrderMark = "a byte-order mark (U+FEFF)";
const std::string kNarrowNoBreakSpace = "a narrow no-break space (U+202F)";
const std::string kZeroWidthSpace = "a zero-width space (U+200B)";
const std::string kWindowsNoBreakSpace = "a no-break space of Windows-1252 (the byte A0, no UTF-8)";
const std::string kWindowsEnDash = "an en dash of Windows-1252 (the byte 96, no UTF-8)";

// A Unicode minus or dash, which a word processor writes for "-", is no hyphen-minus to the
// reads, and a byte-order mark past a file's start is text: each is named at its column,
// counted in characters (one of several bytes before it counts once), with what to type; the
// first such character of a text is the one named. Characters that merely share their first
// bytes are not.
TEST_F(InputFileTest, AMinusADashAndAByteOrderMarkAreNamedWithWhatToType) {
  struct Case {
    std::string text;
    std::string note;
  };
  const std::string nul(1, '\0');
  for (const Case& c : {Case{"\xE2\x88\x92" "35.0", unseen_note(1, kMinusSign)},
                        Case{"1.0e\xE2\x80\x93" "3", unseen_note(5, kEnDash)},
                        Case{"Wire\xE2\x80\x94" "1", unseen_note(5, kEmDash)},
                        Case{"\xC3\xA9t\xC3\xA9\xE2\x88\x92" "1", unseen_note(4, kMinusSign)},
                        Case{"x\xEF\xBB\xBF" "y", unseen_note(2, kByteOrderMark)},
                        Case{"a\xE2\x80\x93\xC2\xA0" + nul, unseen_note(2, kEnDash)},
                        Case{"a" + nul + "\xE2\x80\x93", unseen_note(2, kNulCharacter)},
                        // U+2213, U+2012 and a copyright sign.
                        Case{"\xE2\x88\x93" "1 \xE2\x80\x92" "2 \xC2\xA9", ""}}) {
    EXPECT_EQ(reader::unseen_character_note(c.text), c.note) << c.text;
  }
  // A value written with a Unicode minus: the error says what to type.
  InputFile& in = opened("  \xE2\x88\x92" "35.0 1.0\n");
  in.next();
  double a = 0.0, b = 0.0;
  EXPECT_EQ(detail_of([&] { in.values(a, b); }),
            (std::vector<std::string>{"The value \xE2\x88\x92" "35.0 cannot be read as a number",
                                      unseen_note(3, kMinusSign)}));
}

// A French sheet's thousands separator, a space of no width, and a byte that is no UTF-8 are
// named the same way, at their column, a byte that is no UTF-8 counted as a character of its own:
// Windows-1252's no-break space and dashes as what they show, any other by its value (a lone lead
// byte of UTF-8 or one without all its continuation bytes too).
TEST_F(InputFileTest, SpacesOfOtherWidthsAndBytesOfNoUtf8AreNamedWithWhatToType) {
  struct Case {
    std::string text;
    std::string note;
  };
  const std::string windows_em_dash =
      "Column 2 of the line holds an em dash of Windows-1252 (the byte 97, no UTF-8), which is not read as "
      "\"-\": type the ASCII hyphen-minus \"-\"";
  for (const Case& c : {Case{"31\xE2\x80\xAF" "536\xE2\x80\xAF" "000", unseen_note(3, kNarrowNoBreakSpace)},
                        Case{"1.0E6\xE2\x80\x8B", unseen_note(6, kZeroWidthSpace)},
                        Case{"3.0e8\xA0" "0.45", unseen_note(6, kWindowsNoBreakSpace)},
                        Case{"\xC3\xA9\x96" "35.0", unseen_note(2, kWindowsEnDash)},
                        Case{"a\x97", windows_em_dash},
                        Case{"\xA0\xE2\x88\x92", unseen_note(1, kWindowsNoBreakSpace)},
                        Case{"26\xE9" "0", unseen_note(3, "the byte E9")},
                        Case{"1 \xC2 2", unseen_note(3, "the byte C2")},
                        Case{"\xEF\xBBx", unseen_note(1, "the byte EF")}}) {
    EXPECT_EQ(reader::unseen_character_note(c.text), c.note) << c.text;
  }
}

// A name is refused for such a character as for a no-break space, but for a byte of another
// encoding's letter, which every file that names the name holds the same: a name of it passes,
// and one that holds both is refused for the character, named at its own column.
TEST_F(InputFileTest, ANameOfAnotherEncodingsLetterPassesAndOneOfAnUnseenCharacterDoesNot) {
  for (const std::string name : {"Armure tremp\xE9" "e", "\xC4nderung"})
    EXPECT_NO_THROW(reader::check_name_characters(name, "the name")) << name;
  EXPECT_EQ(detail_of([] { reader::check_name_characters("tremp\xE9\xA0" "1", "the name"); }),
            (std::vector<std::string>{"The name cannot hold a no-break space of Windows-1252 (the byte A0, no UTF-8)",
                                      unseen_note(7, kWindowsNoBreakSpace)}));
  for (const std::string name : {"Zeta\xE2\x80\xAFwire", "Zeta\xE2\x80\x8B", "Zeta\x96" "1"})
    EXPECT_EQ(detail_of([&] { reader::check_name_characters(name, "the name"); }).size(), 2u) << name;
}

// Every error of a line that holds such a character names it, once, whatever the error says (a
// type word that is no type, a name that matches none, a value the character joins to another);
// an error without a reason (behind a line reader's own message) stays without, and an error
// that the reader sets on another line names none.
TEST_F(InputFileTest, EveryErrorOfALineNamesItsUnseenCharacterOnce) {
  const std::string nul(1, '\0');
  InputFile& in = opened("RECTANGULAR" + nul + "0.025 0.007\n1.0\xC2\xA0" "2.0\nplain\n");
  using Detail = std::vector<std::string>;
  in.next();
  EXPECT_EQ(in.error_detail(ReadError{0, {"Uknown vererul layer type"}}),
            (Detail{"Uknown vererul layer type", unseen_note(12, kNulCharacter)}));
  EXPECT_EQ(in.error_detail(ReadError{}), Detail{});
  in.next();
  double a = 0.0, b = 0.0;
  try {
    in.values(a, b);
    ADD_FAILURE() << "a line a value short";
  } catch (const ReadError& e) {
    EXPECT_EQ(in.error_detail(e), (Detail{"The value 1.0\xC2\xA0" "2.0 cannot be read as a number",
                                          unseen_note(4, kNoBreakSpace)}));
  }
  in.next();
  EXPECT_EQ(in.error_detail(ReadError{0, {"why"}}), Detail{"why"});
  // The error of line 2 found once line 3 is read: the reads of line 3 met no such character.
  EXPECT_EQ(in.error_detail(ReadError{0, {"why"}, 2}), Detail{"why"});
}

// A name or identifier is refused at its line when it holds such a character, which would make
// it match no name typed as it shows; names of any other characters pass.
TEST_F(InputFileTest, ANameThatHoldsAnUnseenCharacterIsRefused) {
  const std::string nul(1, '\0');
  InputFile& in = opened("  3 Carcass" + nul + "strip\n");
  in.next();
  std::string_view identifier = in.whole();
  reader::take_word(identifier);
  EXPECT_EQ(detail_of([&] { reader::check_name_characters(identifier, "the component identifier"); }),
            (std::vector<std::string>{"The component identifier cannot hold a NUL character (byte 0)",
                                      unseen_note(12, kNulCharacter)}));
  for (const std::string name : {"Carcass strip", "Zugkraft \xC3\xA4u\xC3\x9F" "ere", "Wire-1", "", "\xC2\xA9 1"})
    EXPECT_NO_THROW(reader::check_name_characters(name, "the name")) << name;
  for (const std::string name : {"Wire\xE2\x80\x93" "1", "\xC2\xA0" "Wire", "Wire \xE2\x88\x92", "\xEF\xBB\xBF" "x"})
    EXPECT_EQ(detail_of([&] { reader::check_name_characters(name, "the name"); }).size(), 2u) << name;
}

// A file that cannot be opened, whose name holds such a character: the open error names it by
// its place in the name as the error shows it.
TEST_F(InputFileTest, AFileNameThatHoldsAnUnseenCharacterIsNamedWhereItCannotBeOpened) {
  EXPECT_EQ(reader::file_name_unseen_note("riser\xE2\x80\x93" "2.csd"),
            "Character 6 of the file name is an en dash (U+2013), which is not read as \"-\": type the "
            "ASCII hyphen-minus \"-\"");
  EXPECT_EQ(reader::file_name_unseen_note("riser-2.csd"), "");
  InputFile in(kUnit, "pipe.csd\xC2\xA0", MessageUnits{kLog, kScreen, false});
  EXPECT_NE(in.open(), 0);
  in.write_open_error("** Error in routine READ_X **", -1);
  EXPECT_NE(log.text().find("     Character 9 of the file name is a no-break space (U+00A0), which separates "
                            "nothing: type a blank\n"),
            std::string::npos)
      << log.text();
}

// A file saved as UTF-8 with a byte-order mark reads as the file without it: its first line (a
// keyword, or a comment) is what follows the mark, and the columns count from there. A
// byte-order mark at the start of a later line (files joined one after the other) is text that
// the warning of that line names.
TEST_F(InputFileTest, AByteOrderMarkAtTheFilesStartIsPassedOverAndNamedElsewhere) {
  const std::string bom = "\xEF\xBB\xBF";
  InputFile& in = opened(bom + "CROSS SECTION DATA\n" + bom + "END\n");
  in.next();
  EXPECT_TRUE(in.is("CROSS SECTION DATA")) << in.whole();
  in.next();
  EXPECT_FALSE(in.is("END"));
  in.write_unknown_line_warning("** Warning in routine READ_X **", in.upper_echo());
  EXPECT_NE(log.text().find("     Line number...:     2\n     " + unseen_note(1, kByteOrderMark)), std::string::npos)
      << log.text();
  double a = 0.0, b = 0.0;
  InputFile& values = opened(bom + "1.0\xC2\xA0" "2.0\n");
  values.next();
  EXPECT_EQ(detail_of([&] { values.values(a, b); }).back(), unseen_note(4, kNoBreakSpace));
  InputFile& commented = opened(bom + "** a comment first\n\t1.5\n");
  commented.next();
  EXPECT_EQ(commented.line_number(), 2);
  EXPECT_EQ(commented.whole(), "1.5");
}

// The warning names the file and the line, and says so of a blank line.
TEST_F(InputFileTest, TheUnknownLineWarningGoesToTheScreenFirst) {
  InputFile& in = opened("stray line\n\n", true);
  const std::string place = "     File name.....: " + folder.file("data.txt") + "\n     Line number...:     ";
  in.next();
  in.write_unknown_line_warning("** Warning in routine READ_X **", "STRAY LINE");
  in.next();
  in.write_unknown_line_warning("** Warning in routine READ_X **", "");
  const std::string block =
      "\n     ** Warning in routine READ_X **\n     Unkown data group Identifier: \n"
      "     Specified identifier: STRAY LINE\n" + place + "1\n\n"
      "\n     ** Warning in routine READ_X **\n     Unkown data group Identifier: \n"
      "     Specified identifier: \n" + place + "2 (a blank line)\n\n";
  EXPECT_EQ(screen.text(), block);
  EXPECT_EQ(log.text(), block);
  // A read that went on past them ends at the warning level.
  EXPECT_EQ(in.unknown_line_count(), 2);
  EXPECT_EQ(in.read_status(), reader::READ_WARNING);
  std::vector<int> order;
  MessageUnits{kLog, kScreen, true}.screen_first([&](int unit) { order.push_back(unit); });
  MessageUnits{kLog, kScreen, true}.listing_first([&](int unit) { order.push_back(unit); });
  MessageUnits{kLog, kScreen, false}.screen_first([&](int unit) { order.push_back(unit); });
  EXPECT_EQ(order, (std::vector<int>{kScreen, kLog, kLog, kScreen, kLog}));
}

// A file that such lines refuse keeps their numbers for its error: the first 20 of them.
TEST_F(InputFileTest, UnknownGroupLinesAreWarnedAndCounted) {
  std::string text = "FOO BAR\n";
  for (int i = 0; i < 21; ++i) text += "x\n";
  InputFile& in = opened(text);
  in.next();
  EXPECT_EQ(in.read_status(), reader::READ_OK);
  in.warn_unknown_group("** Warning in READ_X **", "FOO BAR");
  EXPECT_EQ(log.text(), "\n     ** Warning in READ_X **\n     Unknown data group identifier : FOO BAR\n"
                        "     File name.....: " + folder.file("data.txt") +
                            "\n     Line number...:     1\n");
  EXPECT_EQ(in.unknown_line_count(), 1);
  EXPECT_EQ(in.unknown_lines_text(), "Lines with an unknown data group identifier: 1");
  for (int i = 0; i < 21; ++i) {
    in.next();
    in.warn_unknown_group("** Warning in READ_X **", "X");
  }
  EXPECT_EQ(in.unknown_line_count(), 22);
  EXPECT_EQ(in.unknown_lines_text(),
            "Lines with an unknown data group identifier: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, "
            "13, 14, 15, 16, 17, 18, 19, 20, ...");
  // A failure after the end names the file, unless it is the heading alone.
  EXPECT_EQ(in.naming_the_file(AnalysisFailure{{"No cases"}}).detail,
            (std::vector<std::string>{"File name.....: " + folder.file("data.txt"), "No cases"}));
  EXPECT_TRUE(in.naming_the_file(AnalysisFailure{}).detail.empty());
}

}  // namespace
