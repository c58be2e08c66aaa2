#pragma once
// The most bytes that the process held from the heap at once while a HeapPeak lived, beyond
// those it held when the HeapPeak was made: what a reader took for one input, so that a fuzz
// target can tell a file that makes its reader take far more memory than the file holds (a
// header announcing a count that nothing in the file backs). The address sanitizer's
// allocator counts every block through its hooks (every large block comes from the heap in
// that build); elsewhere nothing is counted, and counted() says so.
#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                              void (*free_hook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

class HeapPeak {
 public:
  HeapPeak() {
    install();
    from_ = held_.load();
    peak_.store(from_);
  }
  HeapPeak(const HeapPeak&) = delete;
  HeapPeak& operator=(const HeapPeak&) = delete;

  // Whether this build counts the heap.
  static constexpr bool counted() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#else
    return false;
#endif
  }
  // The most bytes held at once since the HeapPeak was made, beyond those held then (0 where
  // nothing is counted).
  int64_t bytes() const { return peak_.load() - from_; }

 private:
#if defined(__SANITIZE_ADDRESS__)
  static void on_malloc(const volatile void*, size_t size) {
    const int64_t now = held_.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
    for (int64_t peak = peak_.load(); now > peak && !peak_.compare_exchange_weak(peak, now);) {
    }
  }
  // Called before the block is given back, while its size is still known.
  static void on_free(const volatile void* p) {
    held_.fetch_sub(static_cast<int64_t>(__sanitizer_get_allocated_size(p)));
  }
  static void install() {
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    (void)installed;
  }
#else
  static void install() {}
#endif

  // Bytes held since the hooks were installed (blocks given back that were taken before count
  // against it, so only differences mean anything).
  static inline std::atomic<int64_t> held_{0};
  static inline std::atomic<int64_t> peak_{0};
  int64_t from_ = 0;
};
