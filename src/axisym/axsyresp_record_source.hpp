#pragma once
// Where the stress readers of an analysis (CYLINDER_ASTRESS, HELIX_ASTRESS) take the records
// of the axi-symmetric response from (layout axsyresp_records.hpp): record 1 the analysis's
// reference state, record k + 1 its state k. The response file that the writers filled, or
// records worked out in memory as the readers take them.
#include <memory>
#include <string>
#include <vector>

#include "axisym/axsyresp_file.hpp"

#include "axisym/axsyresp_interpolation.hpp"
#include "axisym/axsyresp_records.hpp"

class AxsyrespRecordSource {
 public:
  // What read() returns for a record that the source could not work out and whose reason it
  // has written itself (a failed solve): the reader adds no message of its own.
  static constexpr int kReported = -1;

  virtual ~AxsyrespRecordSource() = default;
  // Record rec: its first K + N values into rcf (K) and x (N), and where hcf is given the
  // layout's ring part into hcf too. Returns 0, a positive error number (a record not there
  // is one) or kReported; after an error rcf, x and hcf hold no result.
  virtual int read(int rec, const AxsyrespRecordLayout& layout, double* rcf, double* x, double* hcf) = 0;
};

// The records of the response file open on a unit (READ_AXSYRESP_RECORD).
class AxsyrespFileRecords final : public AxsyrespRecordSource {
 public:
  explicit AxsyrespFileRecords(int unit) : unit_(unit) {}
  int read(int rec, const AxsyrespRecordLayout& layout, double* rcf, double* x, double* hcf) override;

 private:
  int unit_;
  std::vector<double> buffer_;
};

// The records of an interpolated response (AxsyrespInterpolation, solved by the caller) and,
// where the caller set one, of a reference state (AXSYRESP_STATE_RECORD), worked out as they
// are read: what AXSYRESP_IP_FILE would write after the reference record, value for value.
// Record 1 without a reference, or beyond the states, is not there (error number 1). Each
// read answers a stop request, as a read of a unit does.
class AxsyrespInterpolatedRecords final : public AxsyrespRecordSource {
 public:
  AxsyrespInterpolation& interpolation() { return interpolation_; }
  std::vector<double>& reference() { return reference_; }  // empty: none
  int read(int rec, const AxsyrespRecordLayout& layout, double* rcf, double* x, double* hcf) override;

 private:
  AxsyrespInterpolation interpolation_;
  std::vector<double> reference_;
};

// The records of the states of a series solved as they are read (AxsyrespStates: the axial
// forces fa, nlc of them, and for AXSYRESP_OCP_FILE's states the outer contact pressures po,
// read until the object goes) and, where the caller set one, of a reference state
// (AXSYRESP_STATE_RECORD): what AXSYRESP_FILE (or AXSYRESP_OCP_FILE) would write after the
// reference record, value for value, without a record held beyond the one read. States read
// in ascending order are solved once each (as the writer solves them); an earlier one is solved
// again from the first state. A failed solve writes the solver's lines and the writer's error
// groups to listing_unit and reads as kReported. Record 1 without a reference, or beyond the
// states, is not there (error number 1). Each read answers a stop request, as a read of a unit
// does.
class AxsyrespSolvedRecords final : public AxsyrespRecordSource {
 public:
  AxsyrespSolvedRecords(int nlc, const double* fa, const double* po, int listing_unit);
  std::vector<double>& reference() { return reference_; }  // empty: none
  int read(int rec, const AxsyrespRecordLayout& layout, double* rcf, double* x, double* hcf) override;
  // After a read that failed in the solve of its state: the reason's lines written (none
  // before any state was solved), with value_named where they name the value behind it.
  const AnalysisFailure& failure() const { return failure_; }

 private:
  int nlc_;
  const double* fa_;
  const double* po_;
  int listing_unit_;
  std::unique_ptr<AxsyrespStates> states_;
  std::vector<double> reference_;
  AnalysisFailure failure_;
};
