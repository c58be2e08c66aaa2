/*
 * Checks how options given to a run are looked up by full or abbreviated name, how their values
 * are copied into fixed-width text, and how options and settings decide whether the run is batch.
 * Most lookups go through the fixture's `value_of`, after `add_given_option` has filled the shared
 * framework state; the matching, search and string helpers are called directly. That state
 * outlives a single call, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/framework_run.hpp"
#include "framework/named_settings.hpp"
#include "framework/run_options.hpp"

namespace {

struct RunOptions : ::testing::Test {
  // Clearing before as well as after keeps given options, built definitions and the remembered
  // batch answer of one test from reaching another.
  void SetUp() override { reset_framework_state(); }
  void TearDown() override { reset_framework_state(); }
  struct Answer {
    std::string value;
    int status;
  };
  static Answer value_of(const std::string& name, size_t length = 20) {
    // The question marks and 99 are marks that the lookup must overwrite, so an answer left
    // unwritten shows up. The string's length sets the width that the value is cut or blank-filled
    // to.
    Answer a{std::string(length, '?'), 99};
    OPTION_VALUE(name, a.value, a.status);
    return a;
  }
};

TEST_F(RunOptions, WithNoGivenOptionsEveryLookupIsNotFound) {
  for (const char* name : {"BATCH", "RUN-MODE", "", "PLOT-FORMAT"}) {
    const Answer a = value_of(name, 10);
    EXPECT_EQ(a.status, 1) << name;
    EXPECT_EQ(a.value, std::string(10, ' '));
  }
  EXPECT_TRUE(option_definition_names().empty()) << "definitions are built only on demand";
}

// Status 0 is found, 1 not found and 2 ambiguous: PL fits both given names, while P-P-S fits
// PLOT-PAGE-SIZE word by word.
TEST_F(RunOptions, AbbreviationsSelectWordByWord) {
  add_given_option("PLOT-FORMAT", std::string("POSTSCRIPT"));
  add_given_option("PLOT-PAGE-SIZE", std::string("A4"));
  const struct {
    const char* key;
    int status;
    const char* value;
  } cases[] = {
      {"PL-F", 0, "POSTSCRIPT"},  {"plot-p", 0, "A4"},   {"PL", 2, ""},
      {"PLOT-FORMAT", 0, "POSTSCRIPT"}, {"P-P-S", 0, "A4"}, {"PLOT-FORMATX", 1, ""},
      {"PLOT-X", 1, ""},          {"PLOTFORMAT", 1, ""},
  };
  for (const auto& c : cases) {
    const Answer a = value_of(c.key, 12);
    EXPECT_EQ(a.status, c.status) << c.key;
    // For an all-blank value the search gives npos, and npos + 1 wraps to 0, so the text compared
    // is empty.
    EXPECT_EQ(a.value.substr(0, a.value.find_last_not_of(' ') + 1), c.value) << c.key;
  }
}

TEST_F(RunOptions, AnExactMatchWinsOverAnAbbreviation) {
  add_given_option("PLOT", std::string("first"));
  add_given_option("PLOT-FORMAT", std::string("second"));
  // PLOT also abbreviates PLOT-FORMAT, yet the exact name is taken instead of an ambiguous answer.
  EXPECT_EQ(value_of("PLOT", 6).value, "first ");
  EXPECT_EQ(value_of("plot", 6).status, 0);
}

// A match is -1 when exact in either case, the name's full length when abbreviated (11 for
// PLOT-FORMAT) and 0 when there is none. Trailing words may be left out, but not a middle one, and
// the one-word EXIT is not matched by EX.
TEST_F(RunOptions, MatchRules) {
  const struct {
    const char* name;
    const char* key;
    int match;
  } cases[] = {
      {"PLOT-FORMAT", "PL-F", 11},  {"PLOT-FORMAT", "plot-format", -1},
      {"EXIT", "EXIT", -1},         {"EXIT", "exit", -1},
      {"EXIT", "EX", 0},            {"-ABC", "-A", 4},
      {"X-ABC", "-A", 0},           {"PLOT FORMAT", "PL-F", 0},
      {"PLOT", "", 0},              {"PLOT", "PLOTS", 0},
      {"A-B-C", "A-C", 0},      {"A-B-C", "a-b", 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MATCH_OPTION_NAME(std::string_view(c.name), std::string_view(c.key)), c.match)
        << c.name << " / " << c.key;
  EXPECT_EQ(MATCH_OPTION_NAME(std::nullopt, std::string_view("A")), 0);
  EXPECT_EQ(MATCH_OPTION_NAME(std::string_view("A"), std::nullopt), 0);
}

TEST_F(RunOptions, FindOptionAnswers) {
  const std::string names[] = {"PLOT", "PLOT-FORMAT", "PLOT-PAGE-SIZE", "PLOT"};
  EXPECT_EQ(FIND_OPTION(names, 3, std::string_view("PLOT")), 0);
  EXPECT_EQ(FIND_OPTION(names, 4, std::string_view("PLOT")), -1) << "two exact matches";
  // The index counts from the pointer passed, so 1 here is PLOT-PAGE-SIZE, `names[2]`.
  EXPECT_EQ(FIND_OPTION(names + 1, 2, std::string_view("P-P")), 1);
  EXPECT_EQ(FIND_OPTION(names + 1, 2, std::string_view("X")), -2);
  EXPECT_EQ(FIND_OPTION(nullptr, 2, std::string_view("X")), -2);
  EXPECT_EQ(FIND_OPTION(names, 2, std::nullopt), -2);
}

TEST_F(RunOptions, GivenOptionWithoutValueOrTooLongValue) {
  add_given_option("NETDEBUG", std::nullopt);
  add_given_option("NAME", std::string(30, 'n'));
  const Answer none = value_of("NETDEBUG", 5);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.value, "     ");
  // Of the 30 characters the first 10 are still delivered, with -4 telling of the cut.
  const Answer cut = value_of("NAME", 10);
  EXPECT_EQ(cut.status, -4);
  EXPECT_EQ(cut.value, std::string(10, 'n'));
}

TEST_F(RunOptions, DefinitionsAreBuiltOnceWithTheNegatedNamesAfterThe34) {
  EXPECT_TRUE(BUILD_OPTION_DEFINITIONS());
  const auto& names = option_definition_names();
  // 34 definitions plus 15 negated names, at indexes 34 to 48; a second build must not append them
  // again.
  ASSERT_EQ(names.size(), 49u);
  EXPECT_EQ(names[0], "EXECUTABLE");
  EXPECT_EQ(names[33], "INPUT-FILE");
  EXPECT_EQ(names[34], "NOHEADER");
  EXPECT_EQ(names[35], "NOARGFILE");
  EXPECT_EQ(names[48], "NOINPUT-FILE");
  EXPECT_TRUE(BUILD_OPTION_DEFINITIONS());
  EXPECT_EQ(option_definition_names().size(), 49u);
}

TEST_F(RunOptions, StringHelpers) {
  EXPECT_EQ(TRIMMED_STRING_COPY("ab  "), "ab");
  // Text of blanks alone keeps one blank rather than becoming empty.
  EXPECT_EQ(TRIMMED_STRING_COPY("   "), " ");
  std::string text(4, '?');
  EXPECT_FALSE(COPY_TO_FIXED_TEXT(std::string("ab"), text));
  EXPECT_EQ(text, "ab  ");
  // True reports that the text was cut to fit; a missing source merely blanks the target.
  EXPECT_TRUE(COPY_TO_FIXED_TEXT(std::string("abcdef"), text));
  EXPECT_EQ(text, "abcd");
  EXPECT_FALSE(COPY_TO_FIXED_TEXT(std::nullopt, text));
  EXPECT_EQ(text, "    ");
  EXPECT_EQ(STRING_CONCAT_NEW(std::string("NO"), std::string("HEADER")), "NOHEADER");
  EXPECT_EQ(STRING_CONCAT_NEW(std::nullopt, std::string("B")), "B");
  EXPECT_EQ(STRING_CONCAT_NEW(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(STRING_UPPER_DUP(std::string("a-b\xe4")), "A-B\xe4");
  EXPECT_EQ(STRING_UPPER_DUP(std::nullopt), std::nullopt);
}

TEST_F(RunOptions, BatchRunFollowsTheSettingAndKeepsItsFirstAnswer) {
  std::string on = "on";
  PUTGET_SETTING("PUT", "BATCH", on);
  EXPECT_TRUE(IS_BATCH_RUN()) << "the setting is upper-cased before it is compared";
  std::string off = "OFF";
  PUTGET_SETTING("PUT", "BATCH", off);
  // The first answer stands until the framework state is reset, so OFF comes too late.
  EXPECT_TRUE(IS_BATCH_RUN());
}

TEST_F(RunOptions, WithoutTheSettingTheRunIsInteractive) { EXPECT_FALSE(IS_BATCH_RUN()); }

TEST_F(RunOptions, AGivenOptionCanMakeABatchRun) {
  add_given_option("INTERFACE", std::string("line"));
  EXPECT_TRUE(IS_BATCH_RUN());
}

}  // namespace
