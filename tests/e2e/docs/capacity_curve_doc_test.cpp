// The input reference on the true tensions of a capacity-curve file, against runs: the stress
// tabulation of a pipe under a larger outside pressure than bore pressure writes negative true
// tensions into the cross section's curve, which the extreme analysis of a later run reads,
// while a helix element's curve with a negative true tension is a read error of its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../../support/file_text.hpp"
#include "../../support/markdown_text.hpp"
#include "../../support/quelta_program.hpp"
#include "../../support/scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kReference = fs::path(QUELTA_SOURCE_DIR) / "docs" / "input-reference.md";

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The true tensions of the rows of a capacity-curve file as the stress tabulation writes it.
std::vector<double> true_tensions(const fs::path& curve) {
  std::vector<double> tensions;
  int data_line = 0;
  for (const std::string& line : file_lines(curve)) {
    if (line.starts_with("**")) continue;
    if (++data_line <= 3) continue;  // the counts and the usage factors
    std::istringstream row(line);
    double effective = 0.0, true_tension = 0.0;
    if (row >> effective >> true_tension) tensions.push_back(true_tension);
  }
  return tensions;
}

TEST(CapacityCurveDoc, TheCrossSectionCurveTakesANegativeTrueTensionAHelixElementCurveNot) {
  ScratchFolder folder("capacity_true_tension");
  const std::map<std::string, std::string> examples =
      write_markdown_examples(kReference, folder.path());
  // pipe.csd without its bore pressure and with 10 MPa outside: an end cap of -2.2 MN.
  const std::string outside = replaced(
      replaced(examples.at("pipe.csd"), "1.0e7 0.0\n", "0.0 0.0\n"),
      "0.118 0.008 3.5e8 0.45\n0.0 0.0\n", "0.118 0.008 3.5e8 0.45\n0.0 1.0e7\n");
  write_file(folder.path() / "outside.csd", outside);
  write_file(folder.path() / "tabulation.inp",
             replaced(examples.at("pipe_tabulation.inp"), "pipe.csd\n", "outside.csd\n"));
  const QueltaRun tabulation = run_quelta(folder.path(), {"-b", "tabulation.inp"});
  ASSERT_EQ(tabulation.exit_status, 0) << tabulation.errors;
  const std::vector<double> tensions =
      true_tensions(folder.path() / "cross_section_capacity_curve.dat");
  ASSERT_EQ(tensions.size(), 11u);
  EXPECT_LT(tensions.front(), 0.0);

  // The extreme analysis of a later run reads that curve as it stands.
  fs::copy_file(folder.path() / "cross_section_capacity_curve.dat", folder.path() / "outside_curve.dat");
  write_file(folder.path() / "extreme.dat",
             replaced(examples.at("pipe_extreme.dat"), "pipe_capacity.dat\n", "outside_curve.dat\n"));
  write_file(folder.path() / "extreme.inp",
             "CROSS SECTION DATA\noutside.csd\nHISTOGRAM TIME SERIES CONVERTER\npipe_histogram.dat\n"
             "EXTREME ANALYSIS\nextreme.dat\nEND\n");
  const QueltaRun extreme = run_quelta(folder.path(), {"-b", "extreme.inp"});
  EXPECT_EQ(extreme.exit_status, 0) << extreme.errors;
  EXPECT_TRUE(file_text(folder.path() / "quelta.log").ends_with("     NORMAL  :   Extreme analysis\n"));

  // A helix element's curve with a negative true tension is refused at its line.
  write_file(folder.path() / "wire_curve.dat",
             "3\n2\n0.67 1.0\n0.0 -1.0E3 0.30 0.45\n2.0E4 2.0E4 0.20 0.30\n4.0E4 4.0E4 0.0 0.15\n");
  write_file(folder.path() / "wire.csd",
             replaced(examples.at("pipe.csd"), "RECTANGULAR 0.010 0.003 2.07e11 7.96e10 9.0e8\n",
                      "RECTANGULAR 0.010 0.003 2.07e11 7.96e10 CAPACITY-CURVE\nwire_curve.dat\n"));
  write_file(folder.path() / "wire.inp",
             replaced(examples.at("pipe_tabulation.inp"), "pipe.csd\n", "wire.csd\n"));
  const QueltaRun wire = run_quelta(folder.path(), {"-b", "wire.inp"});
  EXPECT_EQ(wire.exit_status, 1);
  const std::string log = file_text(folder.path() / "quelta.log");
  EXPECT_NE(log.find("Negative true tension"), std::string::npos);
  EXPECT_NE(log.find("Read error in line     4 on helix element capacity file"), std::string::npos)
      << log.substr(log.size() > 1200 ? log.size() - 1200 : 0);
}

}  // namespace
