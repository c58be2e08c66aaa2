#pragma once
// A work array reused across the calls of an analysis: it grows to the largest size asked
// for and never shrinks, and its values are left uninitialised. An analysis that holds one
// for its whole run neither zero-fills its work memory nor has the system supply fresh pages
// for every condition, case or step; every user writes the values it reads. A large array
// takes huge pages where the system has them (platform/large_block.hpp), so that even its
// first growth costs few page faults.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/large_block.hpp"

namespace recio {

template <class T>
class WorkArray {
  static_assert(std::is_trivially_default_constructible_v<T> && std::is_trivially_destructible_v<T>,
                "a work array holds plain values");

 public:
  // Room for at least n elements (n <= 0: none), first element returned. The values held
  // before are kept when no growth is needed, and lost when it is.
  T* room(std::ptrdiff_t n) {
    const std::size_t want = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (want > capacity_) {
      data_.reset();
      capacity_ = 0;
      data_.reset(LargeBlockAllocator<T>().allocate(want));
      data_.get_deleter().count = want;
      capacity_ = want;
    }
    return data_.get();
  }
  T* data() { return data_.get(); }
  const T* data() const { return data_.get(); }
  std::size_t capacity() const { return capacity_; }

 private:
  struct Release {
    std::size_t count = 0;
    void operator()(T* p) const noexcept { LargeBlockAllocator<T>().deallocate(p, count); }
  };
  std::unique_ptr<T, Release> data_;
  std::size_t capacity_ = 0;
};

}  // namespace recio
