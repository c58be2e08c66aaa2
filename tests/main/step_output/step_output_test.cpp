// A step whose output holds a field that does not hold its value ends as an error that names
// the file, the field and its line, whichever writer wrote it; a finite value too wide for a
// field of the log is written in full and passes. A data read before the analyses answers for
// what it wrote in the same way, and its messages are written as the log writes them. The fake
// services write what a faulty analysis or reader would.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "../main_run_fixture.hpp"
#include "framework/settings/unit_numbers.hpp"
#include "platform/units.hpp"

namespace {

class StepOutputTest : public MainRunTest {
 protected:
  // Runs a model whose reader (the first step) and axi-symmetric analysis (the second) do
  // `write` when they are called.
  int run_writing(const std::string& service, std::function<void()> write) {
    fakes.on_call = [service, write](const std::string& name) {
      if (name == service) write();
    };
    return run("CROSS SECTION DATA\ncross.dat\nEND\n");
  }
  std::string log() const { return file("quelta.log"); }
  const std::string kHistogramRun =
      "CROSS SECTION DATA\nNONE\nHISTOGRAM TIME SERIES CONVERTER\nhistogram.dat\nEND\n";
};

TEST_F(StepOutputTest, AValueThatIsNotANumberEndsItsStep) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(run_writing("RIZODO3", [nan] { recio::write(PLOT_UNIT, "(2X,F8.3,F10.2)", 1.5, nan); }), 1);
  EXPECT_EQ(status_lines(), (std::vector<std::string>{"NORMAL  :   Read main input file",
                                                      "NORMAL  :   Read cross-section data from file",
                                                      "ERROR   :   Axis-symmetrical analysis"}));
  EXPECT_NE(log().find("     ** Error: a value that its file cannot hold **\n"
                       "     A value written is not a finite number\n"
                       "     File................: quelta.plo\n"
                       "     Field...............: F10.2 from column 11\n"
                       "     Line................:      1.500       NaN\n"),
            std::string::npos)
      << log();
}

TEST_F(StepOutputTest, AValueTooWideForAPlotFileEndsItsStepAndALogWritesItInFull) {
  EXPECT_EQ(run_writing("READ_CROSS_SECTION",
                        [] {
                          recio::write(LISTING_UNIT, "(5X,'Radius....: ',F8.3)", 1.0e12);
                          recio::write(PLOT_UNIT, "(I3)", int32_t{1000});
                          recio::write(PLOT_UNIT, "(I3)", int32_t{2000});
                        }),
            1);
  EXPECT_EQ(status_lines(), (std::vector<std::string>{"NORMAL  :   Read main input file",
                                                      "ERROR   :   Read cross-section data from file"}));
  EXPECT_NE(log().find("     Radius....: 1000000000000.000\n"), std::string::npos);
  EXPECT_NE(log().find("     A value written is too wide for its field, whose columns a later program reads\n"
                       "     File................: quelta.plo\n"
                       "     Field...............: I3 from column 1\n"
                       "     Line................: ***\n"
                       "     Such fields.........: 2\n"),
            std::string::npos)
      << log();
}

TEST_F(StepOutputTest, AStepThatFailedKeepsItsOwnErrorAlone) {
  fakes.status["RIZODO3"] = -1;
  EXPECT_EQ(run_writing("RIZODO3", [] { recio::write(PLOT_UNIT, "(F3.1)", 1.0e10); }), 1);
  EXPECT_EQ(status_lines().back(), "ERROR   :   Axis-symmetrical analysis");
  EXPECT_EQ(log().find("its file cannot hold"), std::string::npos);
}

TEST_F(StepOutputTest, ALogOfWideValuesEndsNormally) {
  EXPECT_EQ(run_writing("RIZODO3",
                        [] { recio::write(LISTING_UNIT, "(5X,I2,2X,E7.2)", int32_t{123}, -1.5e-300); }),
            0);
  EXPECT_EQ(status_lines().back(), "NORMAL  :   Axis-symmetrical analysis");
  EXPECT_NE(log().find("\n     123  -0.15-299\n"), std::string::npos) << log();
}

// A data read writes its messages as the log does: a count too wide for its field is written in
// full, and the run ends normally.
TEST_F(StepOutputTest, AReadWritesItsMessagesAsTheLogDoes) {
  fakes.on_call = [](const std::string& name) {
    if (name == "READ_HISTOGRAM") recio::write(READ_MESSAGES_UNIT, "(5X,'Bins........: ',I4)", int32_t{123456});
  };
  EXPECT_EQ(run(kHistogramRun), 0) << log();
  EXPECT_EQ(status_lines().back(), "NORMAL  :   Time series generation from histogram");
  EXPECT_NE(log().find("\n     Bins........: 123456\n"), std::string::npos) << log();
}

// A value that a read wrote and no file can hold is that read's error, before the analyses; it is
// never found by a later step and blamed on it.
TEST_F(StepOutputTest, AValueThatIsNotANumberEndsTheReadThatWroteIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  fakes.on_call = [nan](const std::string& name) {
    if (name == "READ_HISTOGRAM") recio::write(READ_MESSAGES_UNIT, "(5X,'Mean........: ',F8.3)", nan);
  };
  EXPECT_EQ(run(kHistogramRun), 1);
  EXPECT_EQ(status_lines(), (std::vector<std::string>{"NORMAL  :   Read main input file",
                                                      "ERROR   :   Read histogram from file"}));
  EXPECT_EQ(fakes.find("CONVERT_HISTOGRAM"), nullptr);
  EXPECT_NE(log().find("     Mean........:      NaN\n"
                       "\n     ** Error: a value that its file cannot hold **\n"
                       "     A value written is not a finite number\n"),
            std::string::npos)
      << log();
}

}  // namespace
