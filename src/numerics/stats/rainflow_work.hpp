#pragma once
// Scratch storage of the rainflow routines: one block per call, sized from the input and
// left uninitialised (every value is written before it is read).
#include <cmath>
#include <cstddef>
#include <memory>

namespace rainflow_detail {

inline std::unique_ptr<float[]> scratch(std::size_t count) {
  return std::unique_ptr<float[]>(new float[count > 0 ? count : 1]);
}

// The three-point pass as a stack that takes one point at a time: after each push, while
// the range below the top (Y) is not larger than the top range (X), Y is counted and its
// two points leave the stack. s needs room for every point pushed.
class ThreePointStack {
 public:
  ThreePointStack(float* s, float* ranges) : s_(s), ranges_(ranges) {}
  void push(float p) {
    s_[h_++] = p;
    while (h_ >= 3) {
      const float y = std::abs(s_[h_ - 2] - s_[h_ - 3]);
      const float x = std::abs(s_[h_ - 1] - s_[h_ - 2]);
      if (y > x) return;
      ranges_[ncyc_++] = y;
      s_[h_ - 3] = s_[h_ - 1];
      h_ -= 2;
    }
  }
  int cycles() const { return ncyc_; }

 private:
  float* s_;
  float* ranges_;
  int h_ = 0;
  int ncyc_ = 0;
};

// One four-point pass over in[0..n-1] with w as the stack. Counts into ranges (and means,
// when given) from index ncyc on and returns the length of the residue, which is left in
// w[0..]. w needs room for the longest stack, at most n values; in may be w itself (the
// stack never runs ahead of the point being read), which makes the pass work in place.
// Restarting the scan at the first live value after each closed cycle, as the textbook
// form does, only repeats 4-tuples already found open; the stack skips them, so the pass
// is O(n) and closes the same cycles in the same order.
int four_point_stack(const float* in, int n, float* w, float* ranges, float* means, int& ncyc);

}  // namespace rainflow_detail
