#pragma once
// The turning-point scan behind TURNING_POINTS and the counts that find turning points as
// they go: values are taken one at a time and the strict interior turning points appended to
// an output array.
namespace turning_point_detail {

// Takes a sequence value by value and appends its strict interior turning points to tp, which
// needs room for one value more than the values taken (a candidate is written before it is
// known to be one).
class TurningPointScan {
 public:
  explicit TurningPointScan(float* tp) : tp_(tp) {}
  // The candidate is stored every time and kept by the count alone: on noisy series two
  // points in three are turning points, and a branch on the test would mostly be mispredicted.
  void add(float v) {
    const bool turn = seen_ >= 2 && (prev1_ - prev2_) * (v - prev1_) < 0.0f;
    tp_[ntp_] = prev1_;
    ntp_ += turn;
    prev2_ = prev1_;
    prev1_ = v;
    ++seen_;
  }
  int count() const { return ntp_; }
  // The next turning points go to the start of the output again (a chunk has been taken).
  void restart_output() { ntp_ = 0; }

 private:
  float* tp_;
  float prev1_ = 0.0f;
  float prev2_ = 0.0f;
  int seen_ = 0;
  int ntp_ = 0;
};

// Feeds the values to the scan with successive repeats reduced to one (a NaN is never
// equal to the last value kept, so it always counts as different).
class RepeatFreeScan {
 public:
  explicit RepeatFreeScan(float* tp) : scan_(tp) {}
  void add(float v) {
    if (first_ || !(v == last_)) {
      scan_.add(v);
      last_ = v;
      first_ = false;
    }
  }
  int count() const { return scan_.count(); }
  void restart_output() { scan_.restart_output(); }

 private:
  TurningPointScan scan_;
  float last_ = 0.0f;
  bool first_ = true;
};

}  // namespace turning_point_detail
