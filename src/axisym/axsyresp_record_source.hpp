#pragma once
// Where the stress readers of an analysis (CYLINDER_ASTRESS, HELIX_ASTRESS) take the records
// of the axi-symmetric response from (layout axsyresp_records.hpp): record 1 the analysis's
// reference state, record k + 1 its state k. The response file that the writers filled, or
// records worked out in memory as the readers take them.
#include <vector>

#include "axisym/axsyresp_interpolation.hpp"
#include "axisym/axsyresp_records.hpp"

class AxsyrespRecordSource {
 public:
  virtual ~AxsyrespRecordSource() = default;
  // Record rec: its first K + N values into rcf (K) and x (N), and where hcf is given the
  // layout's ring part into hcf too. Returns 0 or a positive error number (a record not
  // there is one); after an error rcf, x and hcf hold no result.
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
