// Four-point rainflow counting (method 3): one pass over the sequence, then one over the
// residue doubled on itself; what remains after the second pass is dropped.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <algorithm>

#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/rainflow_work.hpp"
#include "numerics/stats/turning_point_scan.hpp"
#include "platform/stop_request.hpp"

int rainflow_detail::four_point_stack(const float* in, int n, float* w, float* ranges,
                                      float* means, int& ncyc) {
  FourPointStack stack(w, ranges, means, ncyc);
  for (int j = 0; j < n; ++j) stack.push(in[j]);
  return stack.height();
}

void rainflow_detail::count_closed_residue(float* w, int r, float* ranges, float* means,
                                           int& ncyc) {
  if (r == 2) {
    ranges[ncyc] = std::abs(w[0] - w[1]);
    if (means) means[ncyc] = (w[0] + w[1]) * 0.5f;
    ++ncyc;
    return;
  }
  // Doubled residue by the first and last slopes and the test T (w[0..r-1] is the residue).
  const float s1 = w[1] - w[0];
  const float s2 = w[r - 1] - w[r - 2];
  const bool t = (s1 > 0.0f && w[r - 1] > w[0]) || (s1 < 0.0f && w[r - 1] < w[0]);
  const auto move = [w](int to, int from, int count) {
    std::memmove(w + to, w + from, static_cast<std::size_t>(count) * sizeof(float));
  };
  int len;
  if (s1 * s2 >= 0.0f) {
    if (t) {
      move(r, 0, r);  // w(1..r), w(1..r)
      len = 2 * r;
    } else {
      move(r - 1, 1, r - 1);  // w(1..r-1), w(2..r)
      len = 2 * r - 2;
    }
  } else {
    if (t) {
      move(r - 1, 0, r);  // w(1..r-1), w(1..r)
    } else {
      move(r, 1, r - 1);  // w(1..r), w(2..r)
    }
    len = 2 * r - 1;
  }
  four_point_stack(w, len, w, ranges, means, ncyc);
}

void FOUR_POINT_PASS(float* w, int& n, float* ranges, int& ncyc) {
  ncyc = 0;
  if (n <= 3) return;
  n = rainflow_detail::four_point_stack(w, n, w, ranges, nullptr, ncyc);
}

void rainflow_four_point_means(const float* x, int n, float* ranges, float* means,
                               int& ncyc) {
  ncyc = 0;
  if (n <= 3) return;
  // One block holds the stack of the first pass and then the doubled residue (2r <= 2n).
  // The first pass reads x itself, so only as much of the block is touched as the stack
  // grows: a long series with a short residue costs no fresh memory of its own size.
  float* const w = rainflow_detail::scratch(2 * static_cast<std::size_t>(n));
  const int r = rainflow_detail::four_point_stack(x, n, w, ranges, means, ncyc);
  rainflow_detail::count_closed_residue(w, r, ranges, means, ncyc);
}

void RAINFLOW_FOUR_POINT_OF_SERIES(const float* x, int n, float level, float* ranges,
                                   float* means, int& ncyc) {
  ncyc = 0;
  if (n <= 2) return;
  // The stack holds at most the n - 2 turning points, the doubled residue twice as many; a
  // chunk of the series at a time gives its turning points to a small array first, so that
  // the scan runs without branches on its test.
  constexpr int kChunk = 1024;
  float tp[kChunk + 1];
  float* const block = rainflow_detail::scratch(2 * static_cast<std::size_t>(n));
  rainflow_detail::FourPointStack stack(block, ranges, means, ncyc);
  turning_point_detail::RepeatFreeScan scan(tp);
  int total = 0;
  for (int start = 0; start < n; start += kChunk) {
    recio::check_stop_request();
    const int end = std::min(n, start + kChunk);
    for (int i = start; i < end; ++i) scan.add(x[i] - level);
    for (int k = 0; k < scan.count(); ++k) stack.push(tp[k]);
    total += scan.count();
    scan.restart_output();
  }
  if (total <= 3) return;  // fewer than four turning points: no cycle, as with an array
  rainflow_detail::count_closed_residue(block, stack.height(), ranges, means, ncyc);
}

void RAINFLOW_FOUR_POINT(const float* x, int n, float* ranges, int& ncyc) {
  rainflow_four_point_means(x, n, ranges, nullptr, ncyc);
}
