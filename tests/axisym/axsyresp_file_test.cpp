// The response-file writers that solve every state: record length and layout read back
// through the direct-access unit, the records against Lame's tube and against the solve of
// each state by itself, the counter over two calls, the outer contact pressure, and the
// failures (a state that cannot be solved, a record that cannot be written).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "../support/unit_capture.hpp"
#include "axisym/axsyresp_file.hpp"
#include "framework/settings/run_settings.hpp"
#include "response_file_fixture.hpp"

namespace {

using AxsyrespFile = ResponseFileTest;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(AxsyrespFile, RecordLengthIsInFourByteWords) {
  struct Case {
    int n, nlay, ring, factor, words;
  };
  // 8-byte values: K = max(nlay - 1, 1) contact forces, N displacements, nlay ring forces.
  const Case cases[] = {{4, 1, 0, 1, 10}, {4, 1, 1, 1, 12}, {12, 8, 0, 1, 38},
                        {15, 7, 1, 1, 56}, {15, 7, 0, 1, 42}, {12, 8, 0, 4, 152}};
  for (const Case& c : cases) {
    RECL_FACTOR = c.factor;
    EXPECT_EQ(AXSYRESP_RECL(c.n, c.nlay, c.ring), c.words) << c.n << " " << c.nlay << " " << c.ring;
  }
}

// One layer: every record begins with a single 0, then the displacements, which are Lame's;
// a reference state and a series on one counter fill records 1..n+1 without a gap.
TEST_F(AxsyrespFile, ATubeFileHoldsLameStatesAfterALeadingZero) {
  tube();
  open_file();
  const double reference = 1.0e5;
  const std::vector<double> series = {2.0e5, 5.0e5, -1.0e5};
  int irec = 0, ierr = 9;
  AXSYRESP_FILE(1, &reference, kResponseUnit, irec, ierr, kAxiLogUnit);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(irec, 1);
  ierr = 9;
  AXSYRESP_FILE(3, series.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(irec, 4);

  const std::vector<double> tensions = {reference, series[0], series[1], series[2]};
  for (int rec = 1; rec <= 4; ++rec) {
    const std::vector<double> v = record(rec);
    ASSERT_EQ(v.size(), 5u) << rec;
    EXPECT_EQ(v[0], 0.0) << rec;
    const std::vector<double> lame = tube_lame(tensions[static_cast<size_t>(rec - 1)]);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(v[static_cast<size_t>(i + 1)], lame[static_cast<size_t>(i)], 1e-6 * std::fabs(lame[0])) << rec << " " << i;
    EXPECT_EQ(v[4], 0.0) << rec;  // twist held
  }
  EXPECT_TRUE(record(5).empty());
  // The record length counts 4-byte words: 10 words of 4 bytes per record.
  EXPECT_EQ(std::filesystem::file_size(file_name()), 4u * 10u * 4u);
}

// The torsional entry keeps the model's own load in every state (there is no moment):
// a torque in the pressure vector twists every state of a tube that is free to twist alike.
TEST_F(AxsyrespFile, TheTorsionalLoadIsTheModelsOwnInEveryState) {
  tube(true);
  const double torque = 2.0e4;
  AXISYM_MODEL.QP(AXISYM_MODEL.ITDOF) = torque;
  open_file();
  const std::vector<double> fa = {0.0, 3.0e5, 6.0e5};
  int irec = 0, ierr = 9;
  AXSYRESP_FILE(3, fa.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  const double a = kTubeA, b = kTubeB;
  const double gj = kTubeE / (2.0 * (1.0 + kTubeNu)) * 3.141592653589793 * (b * b * b * b - a * a * a * a) / 2.0;
  for (int rec = 1; rec <= 3; ++rec) EXPECT_NEAR(record(rec)[4], torque / gj, 1e-6 * torque / gj) << rec;
}

// Records of multi-layer models are the solutions of their states: the flexible riser (its
// contacts open in compression) and the umbilical, whose contact layer appends the ring part
// to the record and the record length.
TEST_F(AxsyrespFile, EachRecordIsTheSolutionOfItsState) {
  struct Case {
    const char* example;
    int values;  // K + N (+ nlay)
  };
  for (const Case c : {Case{"flexible_pipe", 7 + 12}, Case{"umbilical", 6 + 15 + 7}}) {
    solved_example(c.example);
    ASSERT_EQ(AXSYRESP_RECORD_LAYOUT().values(), c.values) << c.example;
    open_file();
    const std::vector<double> fa = {-8.0e5, -2.0e5, 0.0, 1.0e6, 2.5e6, 1.0e6};
    int irec = 0, ierr = 9;
    AXSYRESP_FILE(static_cast<int>(fa.size()), fa.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    ASSERT_EQ(ierr, 0) << c.example;
    bool ring_force = false;
    for (size_t k = 0; k < fa.size(); ++k) {
      const std::vector<double> v = record(static_cast<int>(k) + 1);
      ASSERT_EQ(v.size(), static_cast<size_t>(c.values)) << c.example;
      EXPECT_LE(scaled_difference(v, solved_record(fa[k])), 1e-12) << c.example << " state " << k;
      for (int i = 19; i < c.values; ++i) ring_force = ring_force || v[static_cast<size_t>(i)] != 0.0;
    }
    EXPECT_EQ(ring_force, c.values > 19) << c.example;
    EXPECT_EQ(std::filesystem::file_size(file_name()), fa.size() * 8u * static_cast<size_t>(c.values))
        << c.example;
  }
}

// Outer contact pressure on the outer face of the outermost layer: a tube under it is Lame's
// tube with that outer pressure and no end cap of it. (On its inner face, as a literal reading
// would put it, the pressure would squeeze the wall instead.)
TEST_F(AxsyrespFile, TheOuterContactPressureActsOnTheOuterFace) {
  tube();
  open_file();
  const std::vector<double> fa = {3.0e5, 3.0e5, 1.0e5};
  const std::vector<double> po = {5.0e6, 0.0, 1.0e7};
  int irec = 0, ierr = 9;
  AXSYRESP_OCP_FILE(3, fa.data(), po.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(irec, 3);
  for (int k = 0; k < 3; ++k) {
    const std::vector<double> v = record(k + 1);
    const std::vector<double> lame = tube_lame(fa[static_cast<size_t>(k)], po[static_cast<size_t>(k)]);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(v[static_cast<size_t>(i + 1)], lame[static_cast<size_t>(i)], 1e-6 * std::fabs(lame[0])) << k << " " << i;
  }
}

// Without outer pressure the contact-pressure writer writes the records of the axial
// forces alone, bit for bit; a pressure does not carry over to the next state.
TEST_F(AxsyrespFile, ZeroOuterPressureWritesTheRecordsOfTheAxialForces) {
  solved_example("umbilical");
  open_file();
  const std::vector<double> fa = {-2.0e5, 4.0e5, 1.2e6, 4.0e5};
  const std::vector<double> zero(4, 0.0), once = {0.0, 3.0e6, 0.0, 0.0};
  int irec = 0, ierr = 9;
  AXSYRESP_FILE(4, fa.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  AXSYRESP_OCP_FILE(4, fa.data(), zero.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  AXSYRESP_OCP_FILE(4, fa.data(), once.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  ASSERT_EQ(irec, 12);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(record(k + 4), record(k)) << k;
    if (k != 2) { EXPECT_LE(scaled_difference(record(k + 8), record(k)), 1e-12) << k; }
  }
  EXPECT_GT(scaled_difference(record(10), record(2)), 1e-3);
}

// A state that cannot be solved (a non-finite force) ends the call: the states before it
// keep their records and the counter counts them; the solver's lines come first, then the
// writer's groups with the reason, the load that is no number, and the state.
TEST_F(AxsyrespFile, AFailedStateKeepsTheRecordsBeforeIt) {
  struct Case {
    bool contact_pressure;
    std::vector<std::string> tail;
  };
  const std::string reason =
      "     The solver of the axi-symmetric model found no solution: the accuracy of the numbers "
      "does not suffice";
  const std::string load =
      "     The load on the axial strain is not a finite number: the model's own load there, 0.62832E+06, "
      "and the load state's axial force or torsional moment added to it";
  const Case cases[] = {
      {false, {"", "     ** Error in routine AXSYRESP_FILE **", reason, load, "     Load state 3 of 5", "",
               "     ** Error in Axis-symmetrical analysis **"}},
      {true, {"", "     ** Error in routine AXSYRESP_OCP_FILE **", reason, load, "     Load state 3 of 5"}}};
  for (const Case& c : cases) {
    tube();
    open_file();
    const std::vector<double> fa = {1.0e5, 2.0e5, kNaN, 4.0e5, 5.0e5};
    const std::vector<double> po(5, 1.0e6);
    int irec = 1, ierr = 9;
    UnitCapture log(kAxiLogUnit);
    if (c.contact_pressure)
      AXSYRESP_OCP_FILE(5, fa.data(), po.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    else
      AXSYRESP_FILE(5, fa.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, -1);
    EXPECT_EQ(irec, 3);
    EXPECT_EQ(record(3).size(), 5u);
    EXPECT_TRUE(record(4).empty());
    const std::vector<std::string> lines = log.lines();
    ASSERT_GT(lines.size(), c.tail.size());
    EXPECT_NE(log.text().find("***QL:"), std::string::npos);
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.tail.size()), lines.end()), c.tail);
  }
}

// No states: nothing solved or written, the counter as it was, status 0. A record that does
// not fit the file's record length (a file opened too short) cannot be written: an error
// naming the record, with the counter at the last record written.
TEST_F(AxsyrespFile, NoStatesAndUnwritableRecords) {
  tube();
  open_file();
  const double fa[2] = {1.0e5, 2.0e5};
  for (const int nlc : {0, -3}) {
    int irec = 7, ierr = 9;
    AXSYRESP_FILE(nlc, fa, kResponseUnit, irec, ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(irec, 7);
  }
  EXPECT_EQ(std::filesystem::file_size(file_name()), 0u);

  open_file(8);  // 10 words needed
  int irec = 0, ierr = 9;
  UnitCapture log(kAxiLogUnit);
  AXSYRESP_FILE(2, fa, kResponseUnit, irec, ierr, kAxiLogUnit);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(irec, 0);
  const std::string text = log.text();
  EXPECT_NE(text.find("** Error in routine AXSYRESP_FILE **"), std::string::npos) << text;
  EXPECT_NE(text.find("Record number................... :        1"), std::string::npos) << text;
}

// A cross section read but never analysed (RIZODO3 not run): both writers report their
// solve error and write nothing, instead of reading a model that does not exist.
TEST_F(AxsyrespFile, WithoutAnAnalysedModelNothingIsWritten) {
  ModelBuilder m;
  m.cylinder(layer_type::THICK_CYLINDER, kTubeA, kTubeB, kTubeE, kTubeNu, kTubeP);
  m.finish();
  open_file(10);
  const double fa[1] = {1.0e5}, po[1] = {1.0e6};
  for (const bool contact_pressure : {false, true}) {
    int irec = 0, ierr = 9;
    UnitCapture log(kAxiLogUnit);
    if (contact_pressure)
      AXSYRESP_OCP_FILE(1, fa, po, kResponseUnit, irec, ierr, kAxiLogUnit);
    else
      AXSYRESP_FILE(1, fa, kResponseUnit, irec, ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, -1) << contact_pressure;
    EXPECT_EQ(irec, 0) << contact_pressure;
    const std::string routine = contact_pressure ? "AXSYRESP_OCP_FILE" : "AXSYRESP_FILE";
    EXPECT_NE(log.text().find("** Error in routine " + routine + " **"), std::string::npos)
        << log.text();
  }
  EXPECT_EQ(std::filesystem::file_size(file_name()), 0u);
}

}  // namespace
