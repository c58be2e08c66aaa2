#pragma once
// Refusals of the C++ allocations of a test program, as a machine whose memory is used up
// would make them: linked into the program (refused_operator_new.cc replaces its operator new
// and operator delete), it refuses, while a RefusedNew lives, every operator new of at least
// `bytes` bytes with std::bad_alloc. The memory comes from malloc and goes back to free, so the
// address sanitizer of the Debug build watches every block as it does without it.
#include <cstddef>

namespace refused_new {

// Refuses every operator new of at least `bytes` bytes from its construction to its end; counts
// the refusals.
class RefusedNew {
 public:
  explicit RefusedNew(std::size_t bytes);
  ~RefusedNew();
  RefusedNew(const RefusedNew&) = delete;
  RefusedNew& operator=(const RefusedNew&) = delete;
  long refusals() const;
};

}  // namespace refused_new
