// The input reference's figures of the up-crossing count: the ranges that the steel pipe of
// pipe.csd counts at its hot-spots 3 and 7 under the sines its tables describe, with and
// without its bore pressure; and a tension series in kN that the fatigue takes in N unless
// the fatigue data convert it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/global_response_files.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";
constexpr double kPi = 3.141592653589793;
constexpr double kAmplitude = 0.01;  // 1/m

// How the sine's samples are computed.
enum class Samples {
  OnTheMean,  // 0, A, 0, -A from 0 degrees: exactly on the mean at 0 and 180 degrees
  Rounded,    // A sin(k pi/2) in double precision: a rounding error off 0 there
  Degrees,    // A sin((first + 90 k) degrees)
};

// The store "sine": n steps of 0.5 s of ky, no kz and the constant tension te.
void write_sine(const fs::path& folder, Samples samples, double first_degrees, int n,
                float tension) {
  GlobalResponse r;
  r.identifiers = {"time", "ky", "kz", "te"};
  r.series = {time_axis(static_cast<size_t>(n), 0.5f), {}, std::vector<float>(n, 0.0f),
              std::vector<float>(n, tension)};
  for (int k = 0; k < n; ++k) {
    double ky = 0.0;
    switch (samples) {
      case Samples::OnTheMean: ky = k % 2 == 0 ? 0.0 : (k % 4 == 1 ? kAmplitude : -kAmplitude); break;
      case Samples::Rounded: ky = kAmplitude * std::sin(k * (kPi / 2.0)); break;
      case Samples::Degrees: ky = kAmplitude * std::sin((first_degrees + 90.0 * k) * kPi / 180.0); break;
    }
    r.series[1].push_back(static_cast<float>(ky));
  }
  write_global_response(folder / "sine", r);
}

// The folder with the reference's examples, the pipe with and without its bore pressure, and
// the fatigue of pipe_sine.fat over the store "sine" for either.
class UpCrossingDoc : public ::testing::Test {
 protected:
  void SetUp() override {
    examples_ = write_markdown_examples(kReference, folder_.path());
    // The model without bore pressure, as the reference makes it from pipe.csd.
    std::string dry = examples_.at("pipe.csd");
    const size_t at = dry.find("\n1.0e7 0.0\n");
    ASSERT_NE(at, std::string::npos);
    dry.replace(at, 11, "\n0.0 0.0\n");
    write_file(folder_.path() / "pipe_dry.csd", dry);
  }

  // The number of ranges of each hot-spot (1-based; 0 for a result without damage).
  std::map<int, int> ranges(bool bore_pressure, const std::string& fatigue_data = "pipe_sine.fat") {
    write_file(folder_.path() / "sine.inp",
               std::string("CROSS SECTION DATA\n") + (bore_pressure ? "pipe.csd" : "pipe_dry.csd") +
                   "\nFATIGUE ANALYSIS\n" + fatigue_data +
                   "\npipe_sn.lib\nGLOBAL RESPONSE FILE = sine\nEND\n");
    const QueltaRun run = run_quelta(folder_.path(), {"-b", "sine.inp"});
    EXPECT_EQ(run.exit_status, 0) << run.errors;
    // Each result's block, from its identifier line to the next one.
    std::map<int, int> counts;
    const std::string log = file_text(folder_.path() / "quelta.log");
    const std::string id = "ID : case1_layer1_hotspot";
    for (size_t at = log.find(id); at != std::string::npos; at = log.find(id, at + 1)) {
      const int hotspot = std::stoi(log.substr(at + id.size()));
      const size_t cycles = log.find("Number of cycles", at);
      const size_t colon = log.find(':', cycles);
      counts[hotspot] = cycles == std::string::npos ? -1 : std::stoi(log.substr(colon + 1));
    }
    return counts;
  }

  std::string listing() const { return file_text(folder_.path() / "quelta.log"); }

  ScratchFolder folder_{"up_crossing_doc"};
  std::map<std::string, std::string> examples_;
};

TEST_F(UpCrossingDoc, RangesOfTheSamplingsAtTheSineAndItsMirror) {
  const std::vector<std::vector<std::string>> table =
      table_rows(file_text(kReference), {"counting method", "samples (degrees of the period)"});
  ASSERT_EQ(table.size(), 5u) << "the table of samplings in " << kReference;
  const std::string method10 = examples_.at("pipe_sine.fat");
  ASSERT_NE(method10.find("CYCLE COUNTING METHOD\n10\n"), std::string::npos);
  for (const std::vector<std::string>& row : table) {
    ASSERT_EQ(row.size(), 5u);
    SCOPED_TRACE("method " + row[0] + ", samples " + row[1] + ", " + row[2] + " points");
    std::string data = method10;
    data.replace(data.find("METHOD\n10\n"), 10, "METHOD\n" + row[0] + "\n");
    write_file(folder_.path() / "method.fat", data);
    const double first = std::stod(row[1]);
    write_sine(folder_.path(), first == 0.0 ? Samples::OnTheMean : Samples::Degrees, first,
               std::stoi(row[2]), 0.0f);
    const std::map<int, int> counts = ranges(false, "method.fat");
    EXPECT_EQ(counts.at(3), std::stoi(row[3]));
    EXPECT_EQ(counts.at(7), std::stoi(row[4]));
  }
}

TEST_F(UpCrossingDoc, RangesOnTheMeanAndARoundingErrorOffItAtEachTension) {
  const std::vector<std::vector<std::string>> table =
      table_rows(file_text(kReference), {"model", "curvature series", "no tension"});
  ASSERT_EQ(table.size(), 4u) << "the table of tensions in " << kReference;
  const float tensions[] = {0.0f, 1.0e3f, 3.0e5f, 1.0e6f};  // the columns
  for (const std::vector<std::string>& row : table) {
    ASSERT_EQ(row.size(), 6u);
    const bool bore_pressure = row[0].find("bore pressure") != std::string::npos &&
                               row[0].find("without") == std::string::npos;
    const Samples samples =
        row[1] == "exactly on the mean" ? Samples::OnTheMean : Samples::Rounded;
    for (int column = 0; column < 4; ++column) {
      SCOPED_TRACE(row[0] + ", " + row[1] + ", tension " + std::to_string(tensions[column]));
      write_sine(folder_.path(), samples, 0.0, 160, tensions[column]);
      EXPECT_EQ(ranges(bore_pressure).at(3), std::stoi(row[2 + column]));
    }
  }
}

// The mean of the fatigue stress at hot-spot 3, as the listing gives it.
double mean_stress(const std::string& log) {
  const size_t block = log.find("ID : case1_layer1_hotspot3");
  const size_t mean = log.find("Mean value....................:", block);
  return std::stod(log.substr(log.find(':', mean) + 1));
}

TEST_F(UpCrossingDoc, ATensionSeriesIsInNewtonsUnlessTheDataConvertIt) {
  std::string converted = examples_.at("pipe_sine.fat");
  converted.replace(converted.rfind("END\n"), 4, "TENSION CONVERSION FACTOR\n1000.0\nEND\n");
  write_file(folder_.path() / "kilonewtons.fat", converted);
  write_sine(folder_.path(), Samples::Degrees, 10.0, 160, 300.0f);
  ranges(false, "kilonewtons.fat");
  const double kilonewtons = mean_stress(listing());
  ranges(false);
  const double unconverted = mean_stress(listing());
  write_sine(folder_.path(), Samples::Degrees, 10.0, 160, 3.0e5f);
  ranges(false);
  const double newtons = mean_stress(listing());
  // The pipe of 0.0080 m2 carries most of the 300 kN: some 30 MPa of mean stress, the
  // sine's samples adding none.
  EXPECT_GT(newtons, 20.0);
  EXPECT_DOUBLE_EQ(kilonewtons, newtons);
  EXPECT_NEAR(unconverted, newtons / 1000.0, 0.1 * newtons / 1000.0);
}

}  // namespace
