// A valid count whose echo in a data file's read is wider than its field (condition number
// 10000 in the four columns of the extreme conditions' list, 10000 interpolation levels) is
// written in full in the log, as every listing writes it, and the run ends normally: the echo
// is no field of a file that a later program reads by position, and nothing the read wrote is
// found later and blamed on an analysis. The series are three steps long, so that the 10,000
// conditions take a few seconds.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/gallery_files.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A list of n names taken from `names` in turn, one to a line.
std::string repeated(const std::vector<std::string>& names, int n) {
  std::string lines;
  for (int k = 0; k < n; ++k) lines += names[k % names.size()] + "\n";
  return lines;
}

TEST(WideCountEchoes, ACountWiderThanItsEchoFieldIsWrittenInFullAndTheRunEndsNormally) {
  struct Case {
    const char* what;
    const char* entry;
    const char* main_input;
    const char* data;  // the data file changed
    std::function<std::string(const std::string&)> change;
    const char* echo;  // a line of the log
    std::vector<std::string> status;
  };
  const std::vector<Case> cases = {
      {"10,000 extreme conditions", "extreme_analysis", "riser_extreme.inp", "extreme.dat",
       [](const std::string& data) {
         const std::string d = replaced(data, "EXTREME CONDITIONS\nsea_1\nsea_2\nsea_3\n",
                                        "EXTREME CONDITIONS\n" + repeated({"sea_1", "sea_2", "sea_3"}, 10000));
         // No utilisation series a condition: 10,000 exports would be the run's time.
         return replaced(d, "UTILISATION TIMESERIES EXPORT\n", "");
       },
       "      10000       sea_1",
       {"NORMAL  :   Read main input file", "NORMAL  :   Read extreme analysis data from file",
        "NORMAL  :   Extreme analysis"}},
      {"10,000 interpolation levels of the composite pipe", "composite_pipe", "composite_pipe_extreme.inp",
       "composite_pipe_extreme.dat",
       [](const std::string& data) {
         return replaced(data, "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10\n",
                         "AXIS-SYMMETRICAL RESPONSE INTERPOLATION\n10000\n");
       },
       "     No of interpolation levels...............: 10000",
       {"NORMAL  :   Read main input file", "NORMAL  :   Read cross-section data from file",
        "NORMAL  :   Axis-symmetrical analysis", "NORMAL  :   Read TCP LRFD extreme analysis data from file",
        "NORMAL  :   TCP LRFD Extreme analysis"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("wide_count");
    const fs::path entry = gallery_folder() / c.entry;
    for (const auto& f : fs::directory_iterator(entry))
      if (f.is_regular_file()) write_file(folder.path() / f.path().filename(), file_text(f.path()));
    // The entry's series, three steps each: the steps stand after the store's name and seed,
    // or after the store, identifier and seed of a SERIES line.
    std::string series;
    for (const std::string& line : file_lines(entry / "global_response_series.txt")) {
      std::istringstream in(line);
      std::vector<std::string> words{std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
      const size_t steps = words.empty() || line.starts_with("**") ? 0 : words[0] == "SERIES" ? 4 : 2;
      if (steps == 0 || steps >= words.size()) {
        series += line + "\n";
        continue;
      }
      words[steps] = "3";
      for (const std::string& w : words) series += w + " ";
      series += "\n";
    }
    write_file(folder.path() / "global_response_series.txt", series);
    write_gallery_series(folder.path(), folder.path());
    write_file(folder.path() / c.data, c.change(file_text(entry / c.data)));

    const QueltaRun r = run_quelta(folder.path(), {"-b", c.main_input});
    const std::string log = file_text(folder.path() / "quelta.log");
    EXPECT_EQ(r.exit_status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_NE(log.find("\n" + std::string(c.echo) + "\n"), std::string::npos);
    EXPECT_EQ(log.find("** Error"), std::string::npos) << log;
    std::vector<std::string> status;
    for (const std::string& line : text_lines(log))
      for (const char* level : {"     NORMAL  :", "     WARNING :", "     ERROR   :"})
        if (line.starts_with(level)) status.push_back(line.substr(5));
    EXPECT_EQ(status, c.status);
  }
}

}  // namespace
