#pragma once
// Scratch storage of the rainflow routines: one block per thread, kept for the process and
// grown to the largest count asked for, its values left uninitialised (every value is written
// before it is read). Series counted one after the other thus take no fresh memory.
#include <cmath>
#include <cstddef>

namespace rainflow_detail {

// Room for at least count values (at least one). A routine uses the block only while it
// counts and calls no other routine that uses it meanwhile.
float* scratch(std::size_t count);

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

// The four-point pass as a stack that takes one point at a time: after each push, while the
// inner range of the top four points is not smaller than either outer one, it is counted (with
// its mean, half the sum of its two points, when means is given) and its two points leave the
// stack. w needs room for every point pushed; ncyc counts on from its value.
class FourPointStack {
 public:
  FourPointStack(float* w, float* ranges, float* means, int& ncyc)
      : w_(w), ranges_(ranges), means_(means), ncyc_(ncyc) {}
  void push(float v) {
    w_[t_++] = v;
    while (t_ >= 4) {
      const float r = std::abs(w_[t_ - 2] - w_[t_ - 3]);
      if (std::abs(w_[t_ - 3] - w_[t_ - 4]) < r || std::abs(w_[t_ - 1] - w_[t_ - 2]) < r) return;
      ranges_[ncyc_] = r;
      if (means_) means_[ncyc_] = (w_[t_ - 3] + w_[t_ - 2]) * 0.5f;
      ++ncyc_;
      w_[t_ - 3] = w_[t_ - 1];
      t_ -= 2;
    }
  }
  // Points on the stack: after the last push, the residue in w[0..].
  int height() const { return t_; }

 private:
  float* w_;
  float* ranges_;
  float* means_;
  int& ncyc_;
  int t_ = 0;
};

// One four-point pass over in[0..n-1] with w as the stack. Counts into ranges (and means,
// when given) from index ncyc on and returns the length of the residue, which is left in
// w[0..]. w needs room for the longest stack, at most n values; in may be w itself (the
// stack never runs ahead of the point being read), which makes the pass work in place.
// Restarting the scan at the first live value after each closed cycle, as the textbook
// form does, only repeats 4-tuples already found open; the stack skips them, so the pass
// is O(n) and closes the same cycles in the same order.
int four_point_stack(const float* in, int n, float* w, float* ranges, float* means, int& ncyc);

// The second part of the four-point count: the residue w[0..r-1] of a first pass (r >= 2)
// closed on itself and counted again (two points make one cycle); what remains is dropped.
// w needs room for 2r values.
void count_closed_residue(float* w, int r, float* ranges, float* means, int& ncyc);

}  // namespace rainflow_detail
