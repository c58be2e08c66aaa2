// The shuffled congruential generator RAN2 in 32-bit integer arithmetic. The congruence
// IA * x + IC overflows 32 bits for |x| above 1,571,985 (a caller's large seed); the
// two's-complement wrap of that arithmetic is part of the sequence, so it is computed in
// 64 bits and wrapped explicitly.
#include <cstdint>
#include "framework/failure_notice.hpp"
#include "numerics/stats/random_numbers.hpp"
#include "platform/units.hpp"

namespace {

constexpr int32_t kM = 714025;
constexpr int32_t kIA = 1366;
constexpr int32_t kIC = 150889;
constexpr float kRM = 1.4005112e-6f;  // 1/M as a REAL
constexpr int kSlots = 97;

struct Ran2State {
  int32_t ir[kSlots + 1] = {};  // slots 1..97
  int32_t iy = 0;
  bool initialised = false;
};
Ran2State ran2_state;

int32_t wrap32(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
// One step x -> (IA * x + IC) mod M; mod keeps the sign of the (wrapped) dividend.
int32_t step(int32_t x) { return wrap32(int64_t{kIA} * x + kIC) % kM; }

}  // namespace

float RAN2(int& idum) {
  if (idum < 0 || !ran2_state.initialised) {
    ran2_state.initialised = true;
    idum = wrap32(int64_t{kIC} - idum) % kM;
    for (int j = 1; j <= kSlots; ++j) {
      idum = step(idum);
      ran2_state.ir[j] = idum;
    }
    idum = step(idum);
    ran2_state.iy = idum;
  }
  const int j = 1 + (kSlots * ran2_state.iy) / kM;
  if (j < 1 || j > kSlots) {
    recio::write_free(6, "** Fatal error in routine RAN2 **");
    FATAL_STOP("fatal error in routine RAN2");
  }
  ran2_state.iy = ran2_state.ir[j];
  const float result = static_cast<float>(ran2_state.iy) * kRM;
  idum = step(idum);
  ran2_state.ir[j] = idum;
  return result;
}

void reset_ran2_state() { ran2_state = Ran2State{}; }
