#pragma once
// Writers of the axi-symmetric response file (axsyresp_records.hpp) that solve every load
// state: the model of AXISYM_MODEL, with its stiffness, constraint rows and pressure,
// Poisson and thermal loads as the axi-symmetric analysis built them, under the axial force
// (and outer contact pressure) of each state, one record per state.
//
// Common arguments:
//   nlc   number of load states; below 1 nothing is solved or written, irec unchanged, ierr 0.
//   fa    (nlc) axial force of each state, added to the pressure vector's axial entry; the
//         torsional entry keeps the model's own loads (no torsional moment).
//   iunit unit on which the caller opened the file with the record length AXSYRESP_RECL.
//   irec  in: the last record written; out: the last record this call wrote. State k goes
//         to record irec + k.
//   ierr  out: 0, or -1 when a state could not be solved or its record not be written.
//   listing_unit print unit of the error lines and the solver's messages.
// A failure at state k leaves the records of states 1..k-1 written and counted in irec;
// states k.. have no record. A failed solve writes the solver's lines, then the routine's
// error groups (layout /, 5X, A), the first followed by the reason and the state; a failed
// write the write-error lines.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analysis_failure.hpp"

class AxiSeriesSolve;

// Where an input file gives the axial forces of a series of states, one a line from first_line
// on (0: no line known), named as the value behind a state whose solve fails under its force:
// "the effective tension 1e+38 in line 4 of riser.ts".
struct AxiStatePlaces {
  std::string_view name;  // "effective tension"
  std::string_view file;
  int first_line = 0;
};

// The states of a series solved one after another as the writers below solve them (one
// AxiSeriesSolve for the series; a state whose load vector equals the one before keeps its
// record without a further solve), for callers that take each state's record as it comes:
// the axial forces fa (nlc) and, for the states of AXSYRESP_OCP_FILE, the outer contact
// pressures po, both read until the object goes.
class AxsyrespStates {
 public:
  AxsyrespStates(int nlc, const double* fa, const double* po = nullptr, const AxiStatePlaces* places = nullptr);
  ~AxsyrespStates();
  AxsyrespStates(const AxsyrespStates&) = delete;
  AxsyrespStates& operator=(const AxsyrespStates&) = delete;

  // Solves the next state (the first at the first call; not beyond the last): its record in
  // rcf (K), the displacements (N) and hcf (nlay) until the next call. False after a failed
  // solve, with the solver's lines and the error groups of the writer of these states
  // (AXSYRESP_FILE or AXSYRESP_OCP_FILE) on listing_unit; no later state is to be asked for
  // then.
  bool next(int listing_unit);
  int count() const { return nlc_; }
  int state() const { return state_; }  // the state of the record held (1..nlc), 0 before the first
  const double* rcf() const { return rcf_.data(); }
  const double* displacements() const { return x_.data(); }
  const double* hcf() const { return hcf_.data(); }
  // After a next() that returned false: the reason's lines that it wrote (the solver's reason,
  // the value behind it, the state, with value_named where it names one), for a caller that
  // carries them on; else none.
  const AnalysisFailure& failure() const { return failure_; }

 private:
  void start();
  void set_state(int k);
  // The error groups of state k (0-based) whose solve failed with ifail, kept in failure_.
  void fail(int k, int ifail, std::string_view routine, bool analysis_group, int listing_unit);

  int nlc_;
  const double* fa_;
  const double* po_;
  const AxiStatePlaces* places_;
  int state_ = 0;
  std::vector<double> q_, x_, rcf_, hcf_;
  bool solved_ = false;
  double solved_axial_ = 0.0, solved_radial_ = 0.0;  // the entries of the state solved last
  std::unique_ptr<AxiSeriesSolve> solver_;
  AnalysisFailure failure_;
  int ia_ = 0, jr_ = 0;
  double qp_axial_ = 0.0, qp_radial_ = 0.0, line_load_ = 0.0;
};

// The states of axial forces fa. Error groups: "** Error in routine AXSYRESP_FILE **",
// "** Error in Axis-symmetrical analysis **". places, when given: where an input gives fa.
void AXSYRESP_FILE(int nlc, const double* fa, int iunit, int& irec, int& ierr, int listing_unit,
                   const AxiStatePlaces* places = nullptr);

// The record that AXSYRESP_FILE writes for the one state of axial force fa, into values (the
// layout's values in record order), without a file: solved, and a failure reported, as
// AXSYRESP_FILE does (ierr the same; values not to be used after a failure).
void AXSYRESP_STATE_RECORD(double fa, std::vector<double>& values, int& ierr, int listing_unit);

// The states of axial forces fa and outer contact pressures po (nlc): the pressure of each
// state acts on the outer face of the outermost layer as the radial line load
// -po 2 pi r_out (2 pi of single precision, r_out the layer's outer radius), set afresh
// from the pressure vector for every state. Error group: "** Error in routine
// AXSYRESP_OCP_FILE **" with the reason.
void AXSYRESP_OCP_FILE(int nlc, const double* fa, const double* po, int iunit, int& irec,
                       int& ierr, int listing_unit);
