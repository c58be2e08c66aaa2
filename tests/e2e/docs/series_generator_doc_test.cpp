// The README's section on the series generator: its usage with -h and on wrong arguments,
// and the stores it writes from the README's example description, with the series, steps
// and statistics that the README's table gives.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"
#include "../../support/series_store_reading.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the built generator in scratch folders and holds its exit status, printed text and stored
// series against README.md. The example description, the table and its figures are read from the
// README at run time, so an edit there changes what is required here. run_generator starts the
// program, and mean and deviation reduce the stored series to the figures that the table states.
const fs::path kReadme = fs::path(QUELTA_SOURCE_DIR) / "README.md";

struct GeneratorRun {
  int exit_status = -1;
  std::string screen, errors;
};

// The arguments go to the shell unquoted, so "sea.txt series" arrives as two; a name with a blank
// would need quoting by the caller. A later run in the same folder overwrites .screen and .errors,
// hence both are read into the result at once.
GeneratorRun run_generator(const fs::path& folder, const std::string& arguments) {
  const std::string command = "cd " + shell_quoted(folder.string()) + " && " +
                              shell_quoted(QUELTA_BINARY_DIR "/global_response_series") + " " +
                              arguments + " >.screen 2>.errors";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit status, and WEXITSTATUS is meaningful only
  // after a normal exit; otherwise the result is -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_text(folder / ".screen"),
          file_text(folder / ".errors")};
}

// The start value 0.0 makes the sum run in double; 0.0f would round it to float at each step. An
// empty series gives 0/0, a NaN.
double mean(const std::vector<float>& x) {
  return std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
}

// The standard deviation with the divisor n.
double deviation(const std::vector<float>& x) {
  // For 1 and 3 the mean is 2 and the squares sum to 2, giving 1; a divisor of n - 1 would give
  // 1.41.
  const double m = mean(x);
  double sum = 0.0;
  for (const float v : x) sum += (v - m) * (v - m);
  return std::sqrt(sum / static_cast<double>(x.size()));
}

TEST(SeriesGeneratorDoc, UsageWithHelpAndOnWrongArguments) {
  ScratchFolder folder("generator_usage");
  const GeneratorRun help = run_generator(folder.path(), "-h");
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_TRUE(help.screen.starts_with("Usage: global_response_series <description file>"));
  // The two forms of a line, as the README gives them.
  for (const char* form :
       {"name seed steps time_step mean_tension tension_std curvature_std peak_period",
        "SERIES name identifier seed steps time_step mean amplitude period_low period_high"})
    EXPECT_NE(help.screen.find(form), std::string::npos) << form;
  const GeneratorRun wrong = run_generator(folder.path(), "only_one_argument");
  EXPECT_EQ(wrong.exit_status, 2);
  EXPECT_EQ(wrong.errors, help.screen);
  // The "**" line counts too, so the faulty line is number 2. Status 1 is for a bad description, 2
  // for wrong arguments.
  write_file(folder.path() / "bad.txt", "** a sea state short of its peak period\nsea 1 10 0.5 1 1 1\n");
  const GeneratorRun bad = run_generator(folder.path(), "bad.txt out");
  EXPECT_EQ(bad.exit_status, 1);
  EXPECT_NE(bad.errors.find("line 2 of bad.txt"), std::string::npos) << bad.errors;
}

TEST(SeriesGeneratorDoc, TheExampleDescriptionGivesTheTableOfTheReadme) {
  const std::string readme = file_text(kReadme);
  const std::vector<std::vector<std::string>> table =
      table_rows(readme, {"store", "series", "steps", "last time (s)"});
  ASSERT_EQ(table.size(), 5u) << "the table of the series generator in README.md";
  ScratchFolder folder("generator_example");
  write_markdown_examples(kReadme, folder.path());
  ASSERT_EQ(run_generator(folder.path(), "sea.txt series").exit_status, 0);

  std::map<std::string, std::vector<std::string>> identifiers;  // of each store, time first
  for (const std::vector<std::string>& row : table) {
    ASSERT_EQ(row.size(), 6u);
    SCOPED_TRACE(row[0] + " " + row[1]);
    const std::string store = folder.file("series/" + row[0]);
    // Identifiers gather in row order after a single "time", so the comparison below also checks
    // their order in the store.
    if (!identifiers.contains(row[0])) identifiers[row[0]] = {"time"};
    identifiers[row[0]].push_back(row[1]);
    const std::vector<float> time = stored_series(store, "time");
    const std::vector<float> x = stored_series(store, row[1]);
    // These size checks must stop the test, since front() and back() need a series that is not
    // empty.
    ASSERT_EQ(x.size(), std::stoul(row[2]));
    ASSERT_EQ(time.size(), x.size());
    EXPECT_EQ(time.front(), 0.0f);
    EXPECT_EQ(time.back(), std::stof(row[3]));
    // The tolerance comes from the cell's text, so a figure printed with more digits is checked
    // more tightly.
    EXPECT_NEAR(mean(x), std::stod(row[4]), last_digit_tolerance(row[4]));
    EXPECT_NEAR(deviation(x), std::stod(row[5]), last_digit_tolerance(row[5]));
  }
  for (const auto& [store, ids] : identifiers)
    EXPECT_EQ(store_identifiers(folder.file("series/" + store)), ids) << store;

  // ky follows te with the correlation the README gives.
  const std::vector<float> ky = stored_series(folder.file("series/sea_1"), "ky");
  const std::vector<float> te = stored_series(folder.file("series/sea_1"), "te");
  const double ky_mean = mean(ky), te_mean = mean(te);
  double covariance = 0.0;
  // te is indexed up to ky's length, so both need the same number of steps.
  for (size_t k = 0; k < ky.size(); ++k) covariance += (ky[k] - ky_mean) * (te[k] - te_mean);
  // The divisor n matches that of deviation, so it cancels in the correlation.
  covariance /= static_cast<double>(ky.size());
  EXPECT_NE(readme.find("have a correlation of 0.80"), std::string::npos);
  // Accepts 0.795 to 0.805; the figure is written here and in the sentence sought above, so both
  // change together.
  EXPECT_NEAR(covariance / (deviation(ky) * deviation(te)), 0.80, 0.005);
}

// The README's example description with the line ends of other editors (CR LF, lone CR, no
// line end after its last line) writes the same stores, byte for byte, as with LF.
TEST(SeriesGeneratorDoc, EveryLineEndDescribesTheSameSeries) {
  ScratchFolder folder("generator_line_ends");
  write_markdown_examples(kReadme, folder.path());
  ASSERT_EQ(run_generator(folder.path(), "sea.txt lf").exit_status, 0);
  const std::string lf = file_text(folder.path() / "sea.txt");
  ASSERT_TRUE(lf.ends_with("\n"));
  // "a\nb\n" becomes "a\r\nb\r\n" with CR LF. Without the last end, the cut relies on the text
  // ending in a line end, as asserted above.
  const auto with_ends = [&lf](const std::string& end, bool last) {
    std::string text;
    for (const char c : lf) text += c == '\n' ? end : std::string(1, c);
    return last ? text : text.substr(0, text.size() - end.size());
  };
  const struct {
    const char* name;
    std::string text;
  } layouts[] = {{"crlf", with_ends("\r\n", true)}, {"cr", with_ends("\r", true)}, {"open", with_ends("\n", false)}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    write_file(folder.path() / (std::string(layout.name) + ".txt"), layout.text);
    ASSERT_EQ(run_generator(folder.path(), std::string(layout.name) + ".txt " + layout.name).exit_status, 0);
    size_t files = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(folder.path() / "lf")) {
      ++files;
      EXPECT_EQ(file_text(folder.path() / layout.name / e.path().filename()), file_text(e.path()))
          << e.path().filename();
    }
    // The loop finds files that are missing or differ; equal counts also rule out extra ones.
    EXPECT_EQ(files, static_cast<size_t>(std::distance(fs::directory_iterator(folder.path() / layout.name),
                                                       fs::directory_iterator())));
    // Two empty folders would otherwise pass.
    EXPECT_GT(files, 0u);
  }
}

}  // namespace
