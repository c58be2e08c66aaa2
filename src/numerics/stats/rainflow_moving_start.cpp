// Rainflow counting with a moving starting point (method 2): one pass over the sequence,
// then the residue counted as a repeating history from the starting point on.
#include <cstddef>

#include "numerics/stats/rainflow.hpp"
#include "numerics/stats/rainflow_work.hpp"
#include "platform/array1.hpp"
#include "platform/stop_request.hpp"

namespace {

// s(1..b-1): points the starting point has moved past; s(b): the starting point;
// s(b..h): the live stack. d is the direction of the last segment (+1 up, -1 down).
class MovingStart {
 public:
  MovingStart(float* s, float* ranges) : s_(s), ranges_(ranges) {}

  void start(float first, float second) {
    s_(1) = first;
    s_(2) = second;
    h_ = 2;
    b_ = 1;
    d_ = first > second ? -1.0f : 1.0f;
  }
  // A point of the sequence: the starting point may move on.
  void add(float p) {
    push(p);
    settle(true);
  }
  // Closing: the points the starting point passed are appended once more, b fixed.
  void close() {
    recio::for_each_checking_stops(1, b_ + 1, [&](int k) {
      push(s_(k));
      settle(false);
    });
  }
  int cycles() const { return ncyc_; }

 private:
  void push(float p) {
    ++h_;
    s_(h_) = p;
    d_ = -d_;
  }
  void settle(bool may_move_start) {
    for (;;) {
      if (h_ <= b_) return;
      const float x = (s_(h_) - s_(h_ - 1)) * d_;
      if (x <= 0.0f) {
        // No reversal (or a repeat): the new point takes the place of the previous one.
        --h_;
        d_ = -d_;
        s_(h_) = s_(h_ + 1);
        continue;
      }
      if (h_ < b_ + 2) return;
      const float y = (s_(h_ - 2) - s_(h_ - 1)) * d_;
      if (y > x) return;
      if (may_move_start && h_ - 2 == b_) {
        // The range from the starting point is a half cycle: not returned.
        if (x > y) ++b_;
        return;
      }
      ranges_(++ncyc_) = y;
      s_(h_ - 2) = s_(h_);
      h_ -= 2;
    }
  }

  recio::Vec1View<float> s_;
  recio::Vec1View<float> ranges_;
  int h_ = 0;
  int b_ = 1;
  int ncyc_ = 0;
  float d_ = 1.0f;
};

}  // namespace

void RAINFLOW_MOVING_START(const float* xp, int n, float* ranges, int& ncyc) {
  ncyc = 0;
  if (n <= 2) return;
  recio::Vec1View<const float> x(xp, n);
  int i = 2;
  while (i <= n && !(x(i) != x(1))) ++i;
  if (i > n) return;
  // The live stack holds at most n values and the closing appends at most n more.
  float* const stack = rainflow_detail::scratch(2 * static_cast<std::size_t>(n) + 1);
  MovingStart count(stack, ranges);
  count.start(x(1), x(i));
  recio::for_each_checking_stops(i + 1, n + 1, [&](int p) { count.add(x(p)); });
  count.close();
  ncyc = count.cycles();
}
