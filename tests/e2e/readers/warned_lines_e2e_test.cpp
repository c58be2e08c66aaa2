// What a line warned of for the text after its values costs: its checks look at the line's
// shape (a comma, digits grouped by blanks, a leading empty cell) before they read anything of
// that text, so a number there costs what a word costs. The bound is a count (callgrind's
// instructions, where valgrind is installed): the gallery's modal damping over an eigenmode
// file of 2,000 levels, each level line with a value too many, against the same lines with a
// word too many.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../../support/counted_run.hpp"
#include "../../support/file_text.hpp"
#include "../../support/finished_gallery_run.hpp"
#include "../../support/quelta_process.hpp"
#include "../../support/sanitizer_build.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// An eigenmode file of three modes over `levels` levels, each level line ending in `after`.
std::string eigenmodes(int levels, const std::string& after) {
  std::string text = "3 " + std::to_string(levels) + " 1 1\n";
  char line[80];
  for (int i = 0; i < levels; ++i) {
    const double x = 100.0 * i / (levels - 1);
    std::snprintf(line, sizeof line, "  %10.5f  %12.3f", x, 200000.0 + 1000.0 * x);
    text += line + after + "\n";
  }
  for (int mode = 1; mode <= 3; ++mode) {
    text += "4.0\n";
    for (int i = 0; i < levels; ++i) {
      std::snprintf(line, sizeof line, "  %.6e\n", std::sin(mode * M_PI * i / (levels - 1)));
      text += line;
    }
  }
  return text;
}

// Instructions of the gallery's modal damping run over the eigenmodes, counted by callgrind; 0
// when the run does not end with exit status 0 (a test failure).
long long damping_instructions(const std::string& modes, const std::string& valgrind) {
  ScratchFolder folder("warned_lines");
  write_file(folder.path() / "riser_damping.inp", file_text(gallery_folder() / "modal_damping" / "riser_damping.inp"));
  write_file(folder.path() / "riser_modes.dat", modes);
  const long long instructions = counted_run_instructions(folder.path(), "riser_damping.inp", valgrind);
  EXPECT_NE(file_text(folder.path() / "quelta.log").find("WARNING :   Modal damping assessment"), std::string::npos);
  return instructions;
}

// A value too many on each of 2,000 lines costs at most 100 instructions a line more than a
// word too many (the text of its warning aside, about 60 both ways); reading that text as a list
// and walking the line for groups of digits cost about 1,000.
TEST(WarnedLines, ANumberAfterTheValuesCostsWhatAWordCosts) {
  const std::string valgrind = "/usr/bin/valgrind";
  if (kSanitizerBuild || !fs::exists(valgrind)) GTEST_SKIP() << "no valgrind to count this build's runs";
  constexpr int kLevels = 2000;
  const long long number = damping_instructions(eigenmodes(kLevels, " 1.0"), valgrind);
  const long long word = damping_instructions(eigenmodes(kLevels, " x"), valgrind);
  ASSERT_GT(word, 0);
  EXPECT_LE(number - word, 100LL * kLevels) << number << " and " << word << " instructions";
}

}  // namespace
