// The records of the axi-symmetric response as the stress readers take them: from the
// response file, or worked out in memory from the interpolation or by a solve of each state as
// it is read (and a reference state solved alone). Those in memory are the file's value for
// value: the reference record that AXSYRESP_FILE writes, then the states that AXSYRESP_IP_FILE
// writes, for a series spread over a range, a constant one, an all-zero one and one whose
// range is too narrow for distinct tabulation points (solved run by run), or those that
// AXSYRESP_FILE and AXSYRESP_OCP_FILE write; whatever order they are read in; from a series of
// REAL values too. The cylinder's axial stress read from either is the same; each read from
// memory answers a stop request; a state that cannot be solved is reported once.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "axisym/axsyresp_file.hpp"
#include "axisym/axsyresp_ip_file.hpp"
#include "axisym/axsyresp_record_source.hpp"
#include "axisym/cylinder_astress.hpp"
#include "../support/stop_check_counter.hpp"
#include "../support/unit_capture.hpp"
#include "response_file_fixture.hpp"

namespace {

using AxsyrespRecordSourceTest = ResponseFileTest;

// The whole record rec of a source (the layout's values, ring part included); empty after an
// error.
std::vector<double> whole_record(AxsyrespRecordSource& records, int rec) {
  const AxsyrespRecordLayout layout = AXSYRESP_RECORD_LAYOUT();
  std::vector<double> rcf(static_cast<size_t>(layout.k)), x(static_cast<size_t>(layout.n)),
      hcf(static_cast<size_t>(layout.ring));
  if (records.read(rec, layout, rcf.data(), x.data(), hcf.data()) != 0) return {};
  rcf.insert(rcf.end(), x.begin(), x.end());
  rcf.insert(rcf.end(), hcf.begin(), hcf.end());
  return rcf;
}

// The reference state at t0 in record 1 of the file and of the records in memory, and the
// states of t interpolated over npts points after it.
void store_both(double t0, const std::vector<double>& t, int npts,
                AxsyrespInterpolatedRecords& in_memory) {
  int irec = 0, ierr = 9;
  AXSYRESP_FILE(1, &t0, kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  AXSYRESP_IP_FILE(npts, static_cast<int>(t.size()), t.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  ierr = 9;
  AXSYRESP_STATE_RECORD(t0, in_memory.reference(), ierr, kAxiLogUnit);
  ASSERT_EQ(ierr, 0);
  ASSERT_TRUE(in_memory.interpolation().solve(npts, static_cast<int>(t.size()), t.data(), kAxiLogUnit));
}

TEST_F(AxsyrespRecordSourceTest, RecordsInMemoryAreTheFilesValueForValue) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  struct Case {
    const char* what;
    std::vector<double> t;
  };
  const Case cases[] = {
      {"a spread series", {1.5e6, 2.1e6, 0.4e6, 1.5e6, 2.5e6, 0.9e6, 1.2e6}},
      {"a constant series", {7.0e5, 7.0e5, 7.0e5, 7.0e5}},
      {"an all-zero series", {0.0, 0.0, 0.0, 0.0, 0.0}},
      {"a range too narrow for distinct points: run by run", {0.0, tiny, tiny, -tiny, 0.0, 0.0, tiny}},
  };
  for (const char* example : {"flexible_pipe", "umbilical"}) {
    solved_example(example);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(example) + ", " + c.what);
      open_file();
      AxsyrespInterpolatedRecords in_memory;
      store_both(1.0e6, c.t, 12, in_memory);
      AxsyrespFileRecords file(kResponseUnit);
      const int n = static_cast<int>(c.t.size());
      for (int rec = 1; rec <= n + 1; ++rec) {
        const std::vector<double> expected = whole_record(file, rec);
        ASSERT_FALSE(expected.empty()) << rec;
        EXPECT_EQ(whole_record(in_memory, rec), expected) << rec;
      }
      // Backwards and skipping: the same records.
      for (int rec : {n + 1, 3, 2, n, 4}) EXPECT_EQ(whole_record(in_memory, rec), whole_record(file, rec)) << rec;
      recio::close_unit(kResponseUnit, true);
    }
  }
}

// A series of REAL values gives the records of its values widened, read in place.
TEST_F(AxsyrespRecordSourceTest, ARealSeriesGivesTheRecordsOfItsValuesWidened) {
  solved_example("umbilical");
  const std::vector<std::vector<float>> cases = {{1.5e6f, 2.1e6f, 0.4e6f, 1.5e6f, 2.5e6f, 0.9e6f},
                                                 {0.0f, 0.0f, 0.0f},
                                                 {-0.0f, 3.0e5f, -0.0f, 0.0f}};
  for (const std::vector<float>& real : cases) {
    SCOPED_TRACE(real.size());
    const std::vector<double> widened(real.begin(), real.end());
    open_file();
    AxsyrespInterpolatedRecords from_double;
    store_both(1.0e6, widened, 7, from_double);
    AxsyrespInterpolatedRecords from_real;
    from_real.reference() = from_double.reference();
    ASSERT_TRUE(from_real.interpolation().solve(7, static_cast<int>(real.size()), real.data(), kAxiLogUnit));
    AxsyrespFileRecords file(kResponseUnit);
    for (int rec = 2; rec <= static_cast<int>(real.size()) + 1; ++rec) {
      const std::vector<double> expected = whole_record(file, rec);
      ASSERT_FALSE(expected.empty()) << rec;
      EXPECT_EQ(whole_record(from_real, rec), expected) << rec;
    }
    recio::close_unit(kResponseUnit, true);
  }
}

// The records of a series solved as they are read are those that AXSYRESP_FILE and, with the
// outer contact pressures, AXSYRESP_OCP_FILE write after the reference record, value for value
// (a repeated state among them), in a model with ring layers too; read again backwards and
// skipping, they are solved again from the first state, to the same values.
TEST_F(AxsyrespRecordSourceTest, RecordsSolvedAsTheyAreReadAreTheWritersValueForValue) {
  const std::vector<double> fa = {1.5e6, 2.1e6, 2.1e6, 0.4e6, 1.5e6, 2.5e6};
  const std::vector<double> po = {0.0, 1.0e6, 1.0e6, 2.0e6, 0.0, 5.0e5};
  const int n = static_cast<int>(fa.size());
  const double t0 = 1.0e6;
  for (const char* example : {"flexible_pipe", "umbilical"}) {
    solved_example(example);
    for (const bool contact_pressure : {false, true}) {
      SCOPED_TRACE(std::string(example) + (contact_pressure ? ", with the contact pressure" : ""));
      open_file();
      int irec = 0, ierr = 9;
      AXSYRESP_FILE(1, &t0, kResponseUnit, irec, ierr, kAxiLogUnit);
      ASSERT_EQ(ierr, 0);
      if (contact_pressure) {
        AXSYRESP_OCP_FILE(n, fa.data(), po.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
      } else {
        AXSYRESP_FILE(n, fa.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
      }
      ASSERT_EQ(ierr, 0);
      AxsyrespSolvedRecords solved(n, fa.data(), contact_pressure ? po.data() : nullptr, kAxiLogUnit);
      AXSYRESP_STATE_RECORD(t0, solved.reference(), ierr, kAxiLogUnit);
      ASSERT_EQ(ierr, 0);
      AxsyrespFileRecords file(kResponseUnit);
      for (int rec = 1; rec <= n + 1; ++rec) {
        const std::vector<double> expected = whole_record(file, rec);
        ASSERT_FALSE(expected.empty()) << rec;
        EXPECT_EQ(whole_record(solved, rec), expected) << rec;
      }
      for (int rec : {n + 1, 3, 2, n, 4}) EXPECT_EQ(whole_record(solved, rec), whole_record(file, rec)) << rec;
      EXPECT_TRUE(whole_record(solved, n + 2).empty());
      EXPECT_TRUE(whole_record(solved, 0).empty());
      recio::close_unit(kResponseUnit, true);
    }
  }
}

// A state that cannot be solved (a non-finite force) is reported as the writer reports it,
// once: the stress reader that meets it adds no read error of its own.
TEST_F(AxsyrespRecordSourceTest, AStateThatCannotBeSolvedIsReportedOnce) {
  tube();
  const std::vector<double> fa = {1.0e5, 2.0e5, std::numeric_limits<double>::quiet_NaN(), 4.0e5};
  open_file();
  std::string written;
  {
    UnitCapture log(kAxiLogUnit);
    int irec = 0, ierr = 9;
    AXSYRESP_FILE(4, fa.data(), kResponseUnit, irec, ierr, kAxiLogUnit);
    EXPECT_EQ(ierr, -1);
    written = log.text();
  }
  recio::close_unit(kResponseUnit, true);
  AxsyrespSolvedRecords solved(4, fa.data(), nullptr, kAxiLogUnit);
  std::vector<double> s(4);
  UnitCapture log(kAxiLogUnit);
  int ierr = 9;
  CYLINDER_ASTRESS(4, 1, s.data(), solved, kAxiLogUnit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_NE(written.find("Load state 3 of 4"), std::string::npos) << written;
  EXPECT_EQ(log.text(), written);
}

// Each record read from memory answers a stop request, as a read of the file does: a reader's
// loop over a long series stops within a fraction of a second.
TEST_F(AxsyrespRecordSourceTest, EachReadInMemoryAnswersAStop) {
  tube();
  AxsyrespInterpolatedRecords in_memory;
  const std::vector<double> t = {1.0e5, 2.0e5, 3.0e5, 4.0e5, 5.0e5};
  ASSERT_TRUE(in_memory.interpolation().solve(4, 5, t.data(), kAxiLogUnit));
  AxsyrespSolvedRecords solved(5, t.data(), nullptr, kAxiLogUnit);
  for (AxsyrespRecordSource* records : {static_cast<AxsyrespRecordSource*>(&in_memory),
                                        static_cast<AxsyrespRecordSource*>(&solved)}) {
    const StopCheckCounter counter;
    for (int rec = 2; rec <= 6; ++rec) EXPECT_FALSE(whole_record(*records, rec).empty());
    EXPECT_EQ(counter.checks(), 5);
  }
}

// A record that is not there: the reference where none was solved, a state before the first
// or beyond the last.
TEST_F(AxsyrespRecordSourceTest, RecordsThatAreNotThere) {
  tube();
  AxsyrespInterpolatedRecords in_memory;
  const std::vector<double> t = {1.0e5, 2.0e5, 3.0e5};
  ASSERT_TRUE(in_memory.interpolation().solve(4, 3, t.data(), kAxiLogUnit));
  EXPECT_TRUE(whole_record(in_memory, 1).empty());
  EXPECT_TRUE(whole_record(in_memory, 0).empty());
  EXPECT_TRUE(whole_record(in_memory, 5).empty());
  EXPECT_FALSE(whole_record(in_memory, 4).empty());
}

// The axial stress of a cylinder from the records in memory is that from the file, bit for
// bit, with the reference record in front and repeated states among them.
TEST_F(AxsyrespRecordSourceTest, CylinderStressFromEitherSource) {
  tube();
  open_file();
  const std::vector<double> t = {4.0e5, 4.0e5, -2.0e5, -2.0e5, 4.0e5, 1.0e5};
  AxsyrespInterpolatedRecords in_memory;
  store_both(9.0e6, t, 3, in_memory);
  AxsyrespFileRecords file(kResponseUnit);
  std::vector<double> from_file(t.size(), -1.0), from_memory(t.size(), -2.0);
  int ierr = 9;
  CYLINDER_ASTRESS(static_cast<int>(t.size()), 1, from_file.data(), file, kAxiLogUnit, ierr);
  ASSERT_EQ(ierr, 0);
  ierr = 9;
  CYLINDER_ASTRESS(static_cast<int>(t.size()), 1, from_memory.data(), in_memory, kAxiLogUnit, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(from_memory, from_file);
}

}  // namespace
