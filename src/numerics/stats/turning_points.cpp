// Turning points, found in one pass without work arrays: repeat removal and the turning
// point test both look back at most two kept values.
#include "numerics/stats/descriptive_stats.hpp"
#include "numerics/stats/turning_points.hpp"

namespace {

// Takes a sequence value by value and appends its strict interior turning points to tp.
class TurningPointScan {
 public:
  explicit TurningPointScan(float* tp) : tp_(tp) {}
  void add(float v) {
    if (seen_ >= 2 && (prev1_ - prev2_) * (v - prev1_) < 0.0f) tp_[ntp_++] = prev1_;
    prev2_ = prev1_;
    prev1_ = v;
    ++seen_;
  }
  int count() const { return ntp_; }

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

 private:
  TurningPointScan scan_;
  float last_ = 0.0f;
  bool first_ = true;
};

}  // namespace

void TURNING_POINTS(const float* x, int n, float* tp, int& ntp) {
  ntp = 0;
  if (n <= 2) return;
  RepeatFreeScan scan(tp);
  for (int i = 0; i < n; ++i) scan.add(x[i]);
  ntp = scan.count();
}

void TURNING_POINTS_ABOUT_MEAN(const float* x, int n, float* tp, int& ntp) {
  ntp = 0;
  if (n <= 2) return;
  const float mean = MEAN_R(x, n);
  RepeatFreeScan scan(tp);
  for (int i = 0; i < n; ++i) scan.add(x[i] - mean);
  ntp = scan.count();
}

void TURNING_POINTS_RAW(const float* x, int n, float* tp, int& ntp) {
  ntp = 0;
  if (n <= 2) return;
  tp[0] = x[0];
  TurningPointScan scan(tp + 1);
  for (int i = 0; i < n; ++i) scan.add(x[i]);
  ntp = scan.count() + 1;
  tp[ntp++] = x[n - 1];
}
