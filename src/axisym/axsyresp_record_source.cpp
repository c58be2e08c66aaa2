/*
 * Hands out response records one at a time from a file, an interpolation or solves made on demand.
 * The in-memory sources number records as the file does and split each into the caller's arrays.
 * The solving source keeps its solver between reads, so its cost depends on the order in which
 * records are asked for.
 */
#include "axisym/axsyresp_record_source.hpp"

#include <algorithm>

#include "platform/stop_request.hpp"

int AxsyrespFileRecords::read(int rec, const AxsyrespRecordLayout& layout, double* rcf, double* x,
                              double* hcf) {
  // Without hcf the shorter read is used, which leaves the ring part in the file.
  return hcf != nullptr ? READ_AXSYRESP_RECORD(unit_, rec, layout, rcf, x, hcf, buffer_)
                        : READ_AXSYRESP_RECORD(unit_, rec, layout, rcf, x, buffer_);
}

int AxsyrespInterpolatedRecords::read(int rec, const AxsyrespRecordLayout& layout, double* rcf,
                                      double* x, double* hcf) {
  // A reader's loop over the records answers a stop request as its reads of a file would.
  recio::check_stop_request();
  const double* values = nullptr;
  if (rec == 1) {
    if (reference_.empty()) return 1;
    values = reference_.data();
  } else {
    // State 1 is record 2, so with 5 states the last valid record is 6.
    if (rec < 2 || rec - 1 > interpolation_.states()) return 1;
    values = interpolation_.record(rec - 1);
  }
  std::copy_n(values, layout.k, rcf);
  std::copy_n(values + layout.k, layout.n, x);
  if (hcf != nullptr) std::copy_n(values + layout.k + layout.n, layout.ring, hcf);
  return 0;
}

AxsyrespSolvedRecords::AxsyrespSolvedRecords(int nlc, const double* fa, const double* po, int listing_unit)
    : nlc_(nlc), fa_(fa), po_(po), listing_unit_(listing_unit) {}

int AxsyrespSolvedRecords::read(int rec, const AxsyrespRecordLayout& layout, double* rcf, double* x,
                                double* hcf) {
  recio::check_stop_request();
  if (rec == 1) {
    if (reference_.empty()) return 1;
    std::copy_n(reference_.data(), layout.k, rcf);
    std::copy_n(reference_.data() + layout.k, layout.n, x);
    if (hcf != nullptr) std::copy_n(reference_.data() + layout.k + layout.n, layout.ring, hcf);
    return 0;
  }
  const int state = rec - 1;
  if (state < 1 || state > nlc_) return 1;
  // The solver only steps forward: an earlier state needs a new one, while the state it already
  // stands at is copied without another solve.
  if (states_ == nullptr || state < states_->state()) states_ = std::make_unique<AxsyrespStates>(nlc_, fa_, po_);
  while (states_->state() < state)
    if (!states_->next(listing_unit_)) {
      // The reason is copied out before reset destroys the solver that holds it. The next read
      // then starts again from the first state.
      failure_ = states_->failure();
      states_.reset();
      return kReported;
    }
  std::copy_n(states_->rcf(), layout.k, rcf);
  std::copy_n(states_->displacements(), layout.n, x);
  if (hcf != nullptr) std::copy_n(states_->hcf(), layout.ring, hcf);
  return 0;
}
